/*
 * Lays out the figures of one claim requirement and asks for a yes or no. Everything is decided in
 * the constructor from the requirement, which is not kept: the amounts are formatted into labels,
 * the warnings are shown or hidden and the confirm button is enabled or not. Changed figures
 * therefore need a new dialog. Both buttons close through accept, so a caller has to look at the
 * result's value and not just at whether there is one.
 */
#include "features/marketplace/claim_dialog.h"

#include "core/components/busy_button.h"
#include "core/components/text_label.h"
#include "core/format/money_format.h"
#include "core/format/rate_format.h"
#include "core/localization/app_strings.h"
#include "core/theme/app_theme.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace quorvel {

namespace {

// The pale box that holds the three amount rows.
class AmountBox : public QWidget {
public:
    AmountBox() {}

protected:
    // The colours are looked up on each paint and not stored in the box.
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(AppTheme::current().color(ColorRole::border), 1));
        painter.setBrush(AppTheme::current().color(ColorRole::pageBackground));
        // The 1-wide pen is centred on the outline, so the half-pixel inset puts it on whole
        // pixels and inside the widget: a box 100 wide has its outline from 0.5 to 99.5.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    }
};

// Makes a wrapping label in the error style. The caller adds it to a layout and decides whether it
// is visible.
QLabel *warning(const QString &text, const char *name) {
    auto *label = new TextLabel(text);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    AppTheme::current().applyTextStyle(label, TextRole::labelLarge, QStringLiteral("error"));
    return label;
}

} // namespace

// The rate is in basis points, hundredths of a percent: 1000 is 10 percent.
QString ClaimDialog::depositLabel(const AppStrings &s, qint64 depositBps) {
    return s.t(QStringLiteral("claimDeposit")) + QStringLiteral(" (") +
           formatBasisPointsAsPercent(depositBps) + QStringLiteral("%)");
}

ClaimDialog::ClaimDialog(const AppStrings &s, const ClaimRequirement &requirement, QWidget *parent)
    : AppDialog(dialogWidth, parent) {
    setObjectName(QStringLiteral("claim-dialog"));
    setTitle(s.t(QStringLiteral("claimTask")));
    setDismissibleByTappingOutside(true);
    const AppTheme &theme = AppTheme::current();

    auto *notice = new TextLabel(s.t(QStringLiteral("claimDepositNotice")));
    notice->setWordWrap(true);
    theme.applyTextStyle(notice, TextRole::bodyMedium);
    bodyLayout()->addWidget(notice);

    auto *box = new AmountBox;
    box->setObjectName(QStringLiteral("claim-amounts"));
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(16, 14, 16, 14);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(12);
    grid->setColumnStretch(0, 1);
    // The labels and amounts are paired by index, and rowLabel and rowValue use the same
    // numbering. A reordering has to change both arrays and the row that is coloured below.
    const QString labels[] = {s.t(QStringLiteral("budget")), depositLabel(s, requirement.depositBps),
                              s.t(QStringLiteral("availableBalance"))};
    const qint64 amounts[] = {requirement.taskAmountMinor, requirement.depositAmountMinor,
                              requirement.availableBalanceMinor};
    for (int row = 0; row < 3; ++row) {
        auto *label = new TextLabel(labels[row]);
        label->setWordWrap(true);
        // The muted grey reaches only 4.4:1 on the pale box; the labels take the text colour.
        theme.applyTextStyle(label, TextRole::bodyMedium, QStringLiteral("text"));
        auto *value = new QLabel(formatMoney(amounts[row], requirement.currency));
        value->setObjectName(QStringLiteral("claim-amount-%1").arg(row));
        value->setTextFormat(Qt::PlainText);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Row 1, the deposit, is the one amount that takes the warning colour.
        theme.applyTextStyle(value, TextRole::labelLarge, row == 1 ? QStringLiteral("warning") : QString());
        grid->addWidget(label, row, 0);
        grid->addWidget(value, row, 1);
        _labels.append(label);
        _values.append(value);
    }
    bodyLayout()->addWidget(box);

    auto *direct = new TextLabel(s.t(QStringLiteral("directPaymentNotice")));
    direct->setWordWrap(true);
    theme.applyTextStyle(direct, TextRole::bodySmall);
    bodyLayout()->addWidget(direct);

    _insufficient = warning(s.t(QStringLiteral("insufficientDepositBalance")), "claim-insufficient");
    bodyLayout()->addWidget(_insufficient);
    // Set after the label has joined the layout: setHidden(false) on a widget that still had no
    // parent would open it as a window of its own.
    _insufficient->setHidden(requirement.sufficientBalance);
    _restricted = warning(s.t(QStringLiteral("unfundedTaskRestricted")), "claim-restricted");
    bodyLayout()->addWidget(_restricted);
    // Independent of the balance warning, so both, either or neither can be visible.
    _restricted->setHidden(requirement.manualClaimAllowed);

    BusyButton *cancel = addButton(QStringLiteral("outlined"));
    cancel->setObjectName(QStringLiteral("claim-cancel"));
    cancel->setLabel(s.t(QStringLiteral("cancel")));
    _confirm = addButton(QStringLiteral("filled"));
    _confirm->setObjectName(QStringLiteral("claim-confirm"));
    _confirm->setLabel(s.t(QStringLiteral("confirm")));
    _confirm->setEnabled(requirement.sufficientBalance);
    setCancelButton(cancel);
    setDefaultButton(_confirm);
    // Cancel delivers false as a result instead of using reject, which keeps it distinct from a
    // dismissal without an answer.
    connect(cancel, &QPushButton::clicked, this, [this] { accept(false); });
    connect(_confirm, &QPushButton::clicked, this, [this] { accept(true); });
}

// The row must be 0 to 2, because QList::at requires a valid index.
QString ClaimDialog::rowLabel(int row) const {
    return _labels.at(row)->text();
}

QString ClaimDialog::rowValue(int row) const {
    return _values.at(row)->text();
}

} // namespace quorvel
