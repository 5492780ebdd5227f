/*
 * Collects a category, a title and a content for a new post, starting from a given draft. The
 * constructor builds the fields in reading order and wires the two buttons. publish() gathers the
 * input into a fresh draft, marks the fields left blank, and closes the dialog with the draft once
 * both texts are filled.
 */
#include "features/community/post_dialog.h"

#include "core/components/busy_button.h"
#include "core/components/form_field.h"
#include "core/components/multi_line_field.h"
#include "core/localization/app_strings.h"
#include "core/theme/app_icons.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace quorvel {

namespace {

constexpr int minContentLines = 4;
constexpr int maxContentLines = 8;

} // namespace

// The order matters: it is the order in the selector, and the first entry is the fallback both for
// an unknown draft category and for an item without a value.
QStringList PostDialog::categories() {
    return {QStringLiteral("SHOWCASE"), QStringLiteral("WORKFLOW"), QStringLiteral("HELP")};
}

PostDialog::PostDialog(const AppStrings &s, const PostDraft &draft, QWidget *parent)
    : AppDialog(dialogWidth, parent) {
    setObjectName(QStringLiteral("post-dialog"));
    setTitle(s.t(QStringLiteral("createPost")));

    _categoryBox = new QComboBox;
    _categoryBox->setObjectName(QStringLiteral("post-category-field"));
    for (const QString &category : categories())
        _categoryBox->addItem(category, category);
    // indexOf() gives -1 for a category not in the list, which max() turns into 0: "HELP" selects
    // index 2, an unknown word selects "SHOWCASE".
    _categoryBox->setCurrentIndex(std::max(0, int(categories().indexOf(draft.category))));
    auto *category = new FormField(_categoryBox);
    category->setLabel(s.t(QStringLiteral("postCategory")));
    bodyLayout()->addWidget(category);

    _titleField = new QLineEdit;
    _titleField->setObjectName(QStringLiteral("post-title-field"));
    _titleField->setMaxLength(titleMaxLength);
    // The length limit applies to this text too, so a draft title beyond 160 characters is cut.
    _titleField->setText(draft.title);
    _title = new FormField(_titleField);
    _title->setLabel(s.t(QStringLiteral("postTitle")));
    _title->setCharacterCounter(titleMaxLength);
    bodyLayout()->addWidget(_title);

    _contentField = new MultiLineField(minContentLines, maxContentLines);
    _contentField->setObjectName(QStringLiteral("post-content-field"));
    _contentField->setMaxLength(contentMaxLength);
    _contentField->setPlainText(draft.content);
    _content = new FormField(_contentField);
    _content->setLabel(s.t(QStringLiteral("postContent")));
    _content->setCharacterCounter(contentMaxLength);
    bodyLayout()->addWidget(_content);

    _cancel = addButton(QStringLiteral("outlined"));
    _cancel->setObjectName(QStringLiteral("post-cancel"));
    _cancel->setLabel(s.t(QStringLiteral("cancel")));
    _publish = addButton(QStringLiteral("filled"), QLatin1String(icons::publish));
    _publish->setObjectName(QStringLiteral("post-publish"));
    _publish->setLabel(s.t(QStringLiteral("publish")));
    setCancelButton(_cancel);
    setDefaultButton(_publish);
    setInitialFocus(_titleField);
    connect(_cancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(_publish, &QPushButton::clicked, this, [this] { publish(); });
}

// Runs on a click of the publish button and can also be called directly, since it reads everything
// from the fields.
void PostDialog::publish() {
    PostDraft draft;
    // Every item has a value; an item without one stands for the first category.
    draft.category = _categoryBox->currentData().toString();
    if (draft.category.isEmpty())
        draft.category = categories().constFirst();
    // The length limits act on the raw input, before trimming, so spaces at the ends count towards
    // them. A title of spaces alone becomes empty here and is treated as missing.
    draft.title = _titleField->text().trimmed();
    draft.content = _contentField->toPlainText().trimmed();
    // Both fields are judged before the return, so two blank fields are marked in one attempt. A
    // filled field gets an empty message, which replaces the one from an earlier attempt.
    _title->setError(draft.title.isEmpty() ? _title->label()->text() : QString());
    _content->setError(draft.content.isEmpty() ? _content->label()->text() : QString());
    if (draft.title.isEmpty() || draft.content.isEmpty())
        return;
    accept(draft);
}

} // namespace quorvel
