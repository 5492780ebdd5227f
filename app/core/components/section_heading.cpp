/*
 * Builds a row with a stretching column of title and subtitle and, when given, a badge after it.
 * The constructor lays out the row first and then fills the optional pieces through the public
 * setters, which hold the rules for empty text and a null badge.
 */
#include "core/components/section_heading.h"

#include "core/components/app_badge.h"
#include "core/components/text_label.h"
#include "core/theme/app_theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace quorvel {

SectionHeading::SectionHeading(const QString &title, const QString &subtitle, AppBadge *badge,
                               QWidget *parent)
    : QWidget(parent), _title(new TextLabel(TextRole::titleLarge)),
      _subtitle(new TextLabel(TextRole::bodyMedium)), _row(new QHBoxLayout(this)) {
    setObjectName(QStringLiteral("section-heading"));
    _title->setObjectName(QStringLiteral("section-heading-title"));
    _title->setWordWrap(true);
    _title->setTextFormat(Qt::PlainText);
    _title->setText(title);
    _subtitle->setObjectName(QStringLiteral("section-heading-subtitle"));
    _subtitle->setWordWrap(true);
    _subtitle->setTextFormat(Qt::PlainText);

    auto *texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(subtitleGap);
    texts->addWidget(_title);
    texts->addWidget(_subtitle);

    _row->setContentsMargins(0, 0, 0, 0);
    _row->setSpacing(12);
    _row->addLayout(texts, 1);
    setSubtitle(subtitle);
    setBadge(badge);
}

void SectionHeading::setTitle(const QString &text) {
    _title->setText(text);
}

void SectionHeading::setSubtitle(const QString &text) {
    _subtitle->setText(text);
    _subtitle->setVisible(!text.isEmpty());
}

void SectionHeading::setBadge(AppBadge *badge) {
    // Without this check, passing the current badge again would delete it and then add a dangling
    // pointer.
    if (badge == _badge)
        return;
    // The guarded pointer is null if the badge was destroyed elsewhere, and deleting null does
    // nothing. Adding a badge to the row makes this widget its parent.
    delete _badge;
    _badge = badge;
    if (_badge)
        _row->addWidget(_badge, 0, Qt::AlignVCenter);
}

} // namespace quorvel
