#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;

namespace quorvel {

class SplitLayout;

// The head of every content screen: an eyebrow line in the accent colour, the
// page title, and the subtitle (muted, at most 720 wide). From a width of 720
// the texts fill the row and the action stands at the right end, bottom-aligned
// with the texts, 24 apart; narrower, the action stands under the texts, 20 below.
class PageHeader : public QWidget {
    Q_OBJECT
public:
    static constexpr int sideBySideWidth = 720;
    static constexpr int subtitleMaxWidth = 720;
    static constexpr int actionGap = 24;
    static constexpr int stackedActionGap = 20;

    PageHeader(const QString &eyebrow, const QString &title, const QString &subtitle, QWidget *action,
               QWidget *parent = nullptr);

    void setEyebrow(const QString &text);
    void setTitle(const QString &text);
    void setSubtitle(const QString &text);
    // Replaces the action (the old one is deleted).
    void setAction(QWidget *action);

    QWidget *action() const { return _action; }
    QLabel *eyebrowLabel() const { return _eyebrow; }
    QLabel *titleLabel() const { return _title; }
    QLabel *subtitleLabel() const { return _subtitle; }
    QWidget *textBlock() const { return _texts; }
    // True when the action stands beside the texts (at the last layout).
    bool actionBesideTexts() const;

private:
    SplitLayout *_split;
    QWidget *_texts;
    QLabel *_eyebrow;
    QLabel *_title;
    QLabel *_subtitle;
    QPointer<QWidget> _action;
};

} // namespace quorvel
