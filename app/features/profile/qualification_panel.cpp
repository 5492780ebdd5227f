/*
 * Builds the panel's widgets once and refills them from an optional record. The constructor sets
 * icons, names, styles and layout but no wording; every text and number comes from sync, so the
 * panel has nothing to say until its first call. The strings are passed in on each call, so a
 * change of language and a change of data take the same path.
 */
#include "features/profile/qualification_panel.h"

#include "core/components/app_badge.h"
#include "core/components/panel_heading.h"
#include "core/components/text_label.h"
#include "core/localization/app_strings.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "features/profile/score_row.h"

#include <QLabel>
#include <QVBoxLayout>

namespace quorvel {

QualificationPanel::QualificationPanel(QWidget *parent)
    : AppPanel(nullptr, defaultPadding, QColor(), parent) {
    setObjectName(QStringLiteral("profile-qualification-panel"));
    _heading = new PanelHeading(QLatin1String(icons::verified), AppTheme::current().color(ColorRole::accent));
    _tier = new AppBadge;
    _tier->setObjectName(QStringLiteral("seller-tier-badge"));
    // The badge sits in the heading, which is why it is not added to the column below.
    _heading->setTrailing(_tier);
    _credit = new ScoreRow;
    _credit->setObjectName(QStringLiteral("credit-score-row"));
    _stability = new ScoreRow;
    _stability->setObjectName(QStringLiteral("device-stability-row"));
    _counts = new TextLabel;
    _counts->setObjectName(QStringLiteral("qualification-counts"));
    _counts->setWordWrap(true);
    // Plain text stops Qt from detecting markup in the translated words and rendering it as rich
    // text.
    _counts->setTextFormat(Qt::PlainText);
    AppTheme::current().applyTextStyle(_counts, TextRole::bodySmall);

    QVBoxLayout *column = contentLayout();
    column->setSpacing(16);
    column->addWidget(_heading);
    column->addWidget(_credit);
    column->addWidget(_stability);
    column->addWidget(_counts);
    // The stretch takes any spare height, so the rows stay together at the top when the panel is
    // taller than its content.
    column->addStretch(1);
}

// Can be repeated freely. Without a record each value falls back separately and no row is hidden,
// so the panel keeps its shape when the data arrives.
void QualificationPanel::sync(const AppStrings &s, const std::optional<SellerQualification> &qualification) {
    _heading->setTexts(s.t(QStringLiteral("sellerQualification")));
    _tier->setText(qualification ? qualification->sellerTier : QStringLiteral("STANDARD"));
    _credit->sync(s.t(QStringLiteral("creditScore")), qualification ? qualification->creditScore : 0);
    _stability->sync(s.t(QStringLiteral("deviceStability")),
                     qualification ? qualification->deviceStabilityScore : 0);
    // With 12 tasks and 3 skill runs the line is the completedTasks text, ": 12", a spaced middle
    // dot, the skillRuns text and ": 3".
    const QString counts = s.t(QStringLiteral("completedTasks")) + QStringLiteral(": ") +
                           QString::number(qualification ? qualification->completedTaskCount : 0) +
                           QStringLiteral("  \u00B7  ") + s.t(QStringLiteral("skillRuns")) +
                           QStringLiteral(": ") +
                           QString::number(qualification ? qualification->skillSuccessCount : 0);
    // An unchanged line is left alone, so a repeated sync does not touch the label.
    if (_counts->text() != counts)
        _counts->setText(counts);
}

} // namespace quorvel
