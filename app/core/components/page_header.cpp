/*
 * Builds a screen's heading from three wrapped labels in a column and hands that column, with an
 * optional action widget, to a SplitLayout that decides whether they stand side by side or
 * stacked. The text setters only forward to the labels, while setAction() swaps the second widget
 * of the split.
 */
#include "core/components/page_header.h"

#include "core/components/split_layout.h"
#include "core/components/text_label.h"
#include "core/theme/app_theme.h"

#include <QLabel>
#include <QVBoxLayout>

namespace quorvel {

namespace {

// A wrapped label, measured at the width it really gets (the subtitle's is capped at 720).
QLabel *headerLabel(const QString &text, TextRole role, const QString &tone, const QString &name,
                    QWidget *parent) {
    auto *label = new TextLabel(role, tone, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    // Titles and subtitles are taken literally, so markup in them is not interpreted.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

} // namespace

PageHeader::PageHeader(const QString &eyebrow, const QString &title, const QString &subtitle, QWidget *action,
                       QWidget *parent)
    : QWidget(parent), _split(new SplitLayout(sideBySideWidth, this)), _texts(new QWidget(this)) {
    setObjectName(QStringLiteral("page-header"));
    _eyebrow =
        headerLabel(eyebrow, TextRole::eyebrow, QString(), QStringLiteral("page-header-eyebrow"), _texts);
    _title =
        headerLabel(title, TextRole::displaySmall, QString(), QStringLiteral("page-header-title"), _texts);
    _subtitle = headerLabel(subtitle, TextRole::bodyLarge, QStringLiteral("muted"),
                            QStringLiteral("page-header-subtitle"), _texts);
    _subtitle->setMaximumWidth(subtitleMaxWidth);

    auto *column = new QVBoxLayout(_texts);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(_eyebrow);
    column->addSpacing(8);
    column->addWidget(_title);
    column->addSpacing(10);
    column->addWidget(_subtitle);

    _split->setRowSpacing(actionGap);
    _split->setStackSpacing(stackedActionGap);
    _split->setRowAlignment(Qt::AlignBottom);
    _split->setSecondStackedAlignment(Qt::AlignLeft);
    // The texts go in before the action, which makes them the first widget of the split and the
    // action the second, the one the stacked alignment applies to.
    _split->addWidget(_texts);
    setAction(action);
}

void PageHeader::setEyebrow(const QString &text) {
    _eyebrow->setText(text);
}

void PageHeader::setTitle(const QString &text) {
    _title->setText(text);
}

void PageHeader::setSubtitle(const QString &text) {
    _subtitle->setText(text);
}

// Takes over the action and deletes the former one. The check for the same pointer is essential:
// without it, the widget would be deleted and then added back.
void PageHeader::setAction(QWidget *action) {
    if (action == _action)
        return;
    // The guarded pointer turns null if the action was destroyed elsewhere, so it is never deleted
    // twice. A null action leaves the texts alone in the header.
    if (_action) {
        _split->removeWidget(_action);
        delete _action;
    }
    _action = action;
    if (_action)
        _split->addWidget(_action);
}

bool PageHeader::actionBesideTexts() const {
    return _split->isSideBySide();
}

} // namespace quorvel
