/*
 * Lays out and paints a strip that is clickable as a whole: its own press and release handling and
 * its button both end in the activated signal. The text labels let the mouse through, so a click
 * on them counts as one on the strip. The constructor sets no texts, so retranslate has to be
 * called before the strip can be read. Each resize decides anew whether the description has room.
 */
#include "features/shell/payment_qr_reminder.h"

#include "core/components/busy_button.h"
#include "core/components/icon_view.h"
#include "core/components/tinted_label.h"
#include "core/localization/app_strings.h"
#include "core/screen_kit/shown.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace quorvel {

namespace {
const QColor stripBackground(0xFF, 0xF7, 0xE8);
const QColor stripBorder(0xFB, 0xDF, 0xB0);
const QColor stripText(0x7A, 0x4B, 0x00);
constexpr int horizontalPadding = 24;

QLabel *amberLabel(QWidget *parent, int pixelSize, int weight) {
    QLabel *label = tintedLabel(parent, pixelSize, weight, stripText);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}
} // namespace

PaymentQrReminder::PaymentQrReminder(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("payment-qr-global-reminder"));
    setCursor(Qt::PointingHandCursor);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(horizontalPadding, 10, horizontalPadding, 10);
    layout->setSpacing(14);
    layout->addWidget(new IconView(icons::warning, AppTheme::light().color(ColorRole::warning), 22, this), 0,
                      Qt::AlignVCenter);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    _title = amberLabel(this, 14, 600);
    _title->setObjectName(QStringLiteral("payment-qr-reminder-title"));
    _description = amberLabel(this, 13, 400);
    _description->setObjectName(QStringLiteral("payment-qr-reminder-description"));
    _description->setWordWrap(true);
    texts->addWidget(_title);
    texts->addWidget(_description);
    layout->addLayout(texts, 1);
    _action = new BusyButton(QStringLiteral("filled"), icons::qrCode, this);
    _action->setObjectName(QStringLiteral("payment-qr-reminder-action"));
    _action->setMinimumHeight(38);
    _action->setMaximumHeight(38);
    layout->addWidget(_action, 0, Qt::AlignVCenter);
    connect(_action, &QAbstractButton::clicked, this, &PaymentQrReminder::activated);
}

QPushButton *PaymentQrReminder::actionButton() const {
    return _action;
}

void PaymentQrReminder::retranslate(const AppStrings &strings) {
    const QString title = strings.t(QStringLiteral("paymentQrMissingTitle"));
    // The accessible name is set together with the title, so an unchanged title touches neither.
    if (_title->text() != title) {
        _title->setText(title);
        setAccessibleName(title);
    }
    _description->setText(strings.t(QStringLiteral("paymentQrMissingDescription")));
    _action->setLabel(strings.t(QStringLiteral("configureNow")));
}

int PaymentQrReminder::contentWidth() const {
    // Both side paddings come off: a strip 668 wide leaves 668 - 2 * 24 = 620, the narrowest
    // content that still shows the description.
    return width() - 2 * horizontalPadding;
}

bool PaymentQrReminder::descriptionShown() const {
    // isHidden reflects the label's own flag, so the answer holds even while the strip itself is
    // not on screen; isVisible would be false then.
    return !_description->isHidden();
}

void PaymentQrReminder::updateDescription() {
    setShown(_description, contentWidth() >= descriptionMinWidth);
}

void PaymentQrReminder::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    updateDescription();
}

void PaymentQrReminder::mousePressEvent(QMouseEvent *event) {
    // A press of another button clears the flag, so a right press in the middle of a left click
    // cancels that click.
    _pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void PaymentQrReminder::mouseReleaseEvent(QMouseEvent *event) {
    // Counts as a click only if the left press began on the strip and the release is still inside
    // it; moving off before letting go cancels it.
    const bool activate =
        _pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    _pressed = false;
    event->accept();
    // Emitted last, after the press state is reset, so a slot finds the strip ready for the next
    // click.
    if (activate)
        Q_EMIT activated();
}

void PaymentQrReminder::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), stripBackground);
    painter.fillRect(QRect(0, height() - 1, width(), 1), stripBorder);
}

} // namespace quorvel
