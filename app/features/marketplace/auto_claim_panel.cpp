/*
 * Shows the state of automatic claiming and passes a click on the configure button out as a
 * signal; it changes no settings itself. The constructor builds the widgets and layout once, and
 * sync then sets texts, colours and the button's state from the settings and the saving flag.
 * Missing settings look the same as switched-off ones, except that the deposit line is hidden.
 */
#include "features/marketplace/auto_claim_panel.h"

#include "core/components/app_badge.h"
#include "core/components/app_panel.h"
#include "core/components/busy_button.h"
#include "core/components/icon_view.h"
#include "core/components/split_layout.h"
#include "core/components/text_label.h"
#include "core/format/money_format.h"
#include "core/localization/app_strings.h"
#include "core/screen_kit/label_text.h"
#include "core/screen_kit/shown.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace quorvel {

namespace {

const QColor green(0xFF17A673);
const QColor greenSoft(0xE9, 0xF8, 0xF2);
const QColor greySoft(0xF0, 0xF2, 0xF6);

// Sets the dynamic property that selects the label's colour in the style sheet. Qt does not
// re-evaluate style rules when a property changes, so the label has to be repolished; an unchanged
// tone returns early to spare that work on repeated syncs.
void setTone(QLabel *label, const char *tone) {
    if (label->property("tone").toString() == QLatin1String(tone))
        return;
    label->setProperty("tone", QLatin1String(tone));
    AppTheme::repolish(label);
}

} // namespace

AutoClaimPanel::AutoClaimPanel(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("auto-claim-panel"));
    const AppTheme &theme = AppTheme::current();
    _panel = new AppPanel(nullptr, padding, QColor(), this);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(_panel);

    auto *body = new QWidget;
    // The split measures the body, which lies inside the panel's padding, so the limit is reduced
    // by both sides: 700 - 2 * 20 = 660.
    _split = new SplitLayout(sideBySideWidth - 2 * padding, body);
    _split->setRowSpacing(20);
    _split->setStackSpacing(14);
    _split->setRowAlignment(Qt::AlignVCenter);

    auto *texts = new QWidget;
    auto *column = new QVBoxLayout(texts);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(8);
    _icon = new IconView(QLatin1String(icons::bolt), theme.color(ColorRole::mutedText), 20);
    _title = new QLabel;
    _title->setTextFormat(Qt::PlainText);
    _title->setObjectName(QStringLiteral("auto-claim-title"));
    theme.applyTextStyle(_title, TextRole::titleMedium);
    _badge = new AppBadge;
    _badge->setObjectName(QStringLiteral("auto-claim-state"));
    titleRow->addWidget(_icon);
    titleRow->addWidget(_title);
    titleRow->addWidget(_badge);
    titleRow->addStretch(1);
    column->addLayout(titleRow);
    _description = new TextLabel;
    _description->setWordWrap(true);
    theme.applyTextStyle(_description, TextRole::bodyMedium);
    column->addWidget(_description);
    _deposit = new TextLabel;
    _deposit->setObjectName(QStringLiteral("auto-claim-deposit"));
    _deposit->setWordWrap(true);
    _deposit->setTextFormat(Qt::PlainText);
    theme.applyTextStyle(_deposit, TextRole::labelLarge);
    column->addWidget(_deposit);

    _configure = new BusyButton(QStringLiteral("outlined"), QLatin1String(icons::tune));
    _configure->setObjectName(QStringLiteral("auto-claim-configure"));
    // The signal is forwarded directly; whoever listens decides what opens.
    connect(_configure, &QPushButton::clicked, this, &AutoClaimPanel::configureRequested);

    _split->addWidget(texts);
    _split->addWidget(_configure);
    _panel->contentLayout()->addWidget(body);
}

// Reports the arrangement the split layout currently has, so the answer follows the panel's width.
bool AutoClaimPanel::buttonBesideTexts() const {
    return _split->isSideBySide();
}

void AutoClaimPanel::sync(const AppStrings &s, const std::optional<AutoClaimSettings> &settings,
                          bool saving) {
    const AppTheme &theme = AppTheme::current();
    // False both for missing settings and for settings that are switched off; icon, badge text and
    // badge colours all follow this one value.
    const bool on = settings && settings->enabled;
    _icon->setColor(on ? green : theme.color(ColorRole::mutedText));
    setTextIfChanged(_title, s.t(QStringLiteral("autoClaim")));
    _badge->setText(s.t(on ? QStringLiteral("autoClaimOn") : QStringLiteral("autoClaimOff")));
    _badge->setColors(on ? green : theme.color(ColorRole::mutedText), on ? greenSoft : greySoft);
    setTextIfChanged(_description, s.t(QStringLiteral("autoClaimDescription")));

    // Without settings the line keeps its previous text and tone, which cannot be seen while it is
    // hidden.
    setShown(_deposit, settings.has_value());
    if (settings) {
        // The deposit is independent of the on/off state: a panel that is off can still show a
        // ready deposit, and one that is on can show it as required.
        if (settings->prepaidDeposit) {
            setTextIfChanged(_deposit, s.t(QStringLiteral("prepaidDepositReady")) + QStringLiteral(": ") +
                                           formatMoney(settings->requiredDepositMinor, settings->currency));
            setTone(_deposit, "success");
        } else {
            setTextIfChanged(_deposit, s.t(QStringLiteral("prepaidDepositRequired")));
            setTone(_deposit, "error");
        }
    }
    _configure->setLabel(s.t(QStringLiteral("configureAutoClaim")));
    // The first argument stays true, so saving is the only state sync passes that can hold the
    // button back.
    _configure->setActionState(true, saving);
}

} // namespace quorvel
