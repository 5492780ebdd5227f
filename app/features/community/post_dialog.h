#pragma once

#include "core/components/app_dialog.h"

#include <QString>
#include <QStringList>

class QComboBox;
class QLineEdit;

namespace quorvel {

class AppStrings;
class BusyButton;
class FormField;
class MultiLineField;

// What the new-post dialog returns: the category and the trimmed title and content.
struct PostDraft {
    QString category = QStringLiteral("SHOWCASE");
    QString title;
    QString content;
    bool operator==(const PostDraft &) const = default;
};

// A new community post, 560 wide: the category ("SHOWCASE", "WORKFLOW" or "HELP", shown as these
// words), the title (160 characters at most) and the content (4 to 8 lines high, 5000 characters at
// most), each with its character counter. Publishing judges the fields: a title or content that is
// blank after trimming keeps the dialog open with the field's label as its message under it.
class PostDialog : public AppDialog {
    Q_OBJECT
public:
    static constexpr int dialogWidth = 560;
    static constexpr int titleMaxLength = 160;
    static constexpr int contentMaxLength = 5000;

    static QStringList categories();

    // `draft`: what the fields start with (a post that could not be published); empty fields and
    // "SHOWCASE" otherwise.
    explicit PostDialog(const AppStrings &strings, const PostDraft &draft = PostDraft(),
                        QWidget *parent = nullptr);

    QComboBox *categorySelector() const { return _categoryBox; }
    QLineEdit *titleField() const { return _titleField; }
    MultiLineField *contentField() const { return _contentField; }
    FormField *title() const { return _title; }
    FormField *content() const { return _content; }
    BusyButton *publishButton() const { return _publish; }
    BusyButton *cancelButton() const { return _cancel; }

    // Validates and, when valid, closes with the PostDraft.
    void publish();

private:
    QComboBox *_categoryBox;
    QLineEdit *_titleField;
    MultiLineField *_contentField;
    FormField *_title;
    FormField *_content;
    BusyButton *_publish;
    BusyButton *_cancel;
};

} // namespace quorvel
