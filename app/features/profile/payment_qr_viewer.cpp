/*
 * Shows one payment QR code from a download that the caller has already obtained as a task. The
 * constructor builds the spinner, the image and the failure box in one place and hands the task to
 * follow, which ends in showImage or fail. The state goes from loading to image or failed once and
 * does not change again. Closing the dialog early does not stop follow; the lifetime watch keeps
 * it from touching a destroyed viewer.
 */
#include "features/profile/payment_qr_viewer.h"

#include "core/components/busy_button.h"
#include "core/components/busy_spinner.h"
#include "core/components/icon_view.h"
#include "core/components/text_label.h"
#include "core/localization/app_strings.h"
#include "core/media/bounded_image.h"
#include "core/screen_kit/shown.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "features/platform/platform_controller.h"

#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace quorvel {

PaymentQrViewer::PaymentQrViewer(const AppStrings &s, QCoro::Task<QByteArray> download, QWidget *parent)
    : AppDialog(areaSize + 2 * padding, parent),
      _undecodableText(s.t(QStringLiteral("paymentCodeUnavailable"))) {
    setObjectName(QStringLiteral("payment-qr-viewer"));
    setTitle(s.t(QStringLiteral("personalQrCode")));
    setDismissibleByTappingOutside(true);

    _area = new QWidget;
    _area->setObjectName(QStringLiteral("payment-qr-viewer-area"));
    _area->setFixedSize(areaSize, areaSize);
    // Spinner, image and failure box share cell 0, 0, so they replace one another without moving
    // the dialog; the last two start hidden.
    auto *grid = new QGridLayout(_area);
    grid->setContentsMargins(0, 0, 0, 0);
    _spinner = new BusySpinner(36);
    _spinner->setObjectName(QStringLiteral("payment-qr-viewer-progress"));
    grid->addWidget(_spinner, 0, 0, Qt::AlignCenter);
    _image = new TextLabel;
    _image->setObjectName(QStringLiteral("payment-qr-viewer-image"));
    _image->setAlignment(Qt::AlignCenter);
    _image->hide();
    grid->addWidget(_image, 0, 0);
    _failure = new QWidget;
    _failure->setObjectName(QStringLiteral("payment-qr-viewer-failure"));
    auto *failure = new QVBoxLayout(_failure);
    failure->setContentsMargins(24, 0, 24, 0);
    failure->setSpacing(12);
    failure->addStretch(1);
    failure->addWidget(
        new IconView(QLatin1String(icons::error), AppTheme::current().color(ColorRole::error), 40), 0,
        Qt::AlignHCenter);
    _message = new TextLabel;
    _message->setObjectName(QStringLiteral("payment-qr-viewer-message"));
    _message->setWordWrap(true);
    _message->setAlignment(Qt::AlignCenter);
    _message->setTextFormat(Qt::PlainText);
    AppTheme::current().applyTextStyle(_message, TextRole::bodyMedium);
    failure->addWidget(_message);
    failure->addStretch(1);
    _failure->hide();
    grid->addWidget(_failure, 0, 0);
    bodyLayout()->addWidget(_area, 0, Qt::AlignHCenter);

    BusyButton *close = addButton(QStringLiteral("filled"));
    close->setObjectName(QStringLiteral("payment-qr-viewer-close"));
    close->setLabel(s.t(QStringLiteral("close")));
    setCancelButton(close);
    setDefaultButton(close);
    connect(close, &QPushButton::clicked, this, [this] { reject(); });

    // Has to stay last: a download that is already finished lets follow run straight through to
    // showImage or fail, which need the widgets above.
    [[maybe_unused]] QCoro::Task<void> running = follow(std::move(download));
}

// Turns the watch in follow false before the members go.
PaymentQrViewer::~PaymentQrViewer() {
    _lifetime.end();
}

QCoro::Task<void> PaymentQrViewer::follow(QCoro::Task<QByteArray> download) {
    const Lifetime::Watch alive = _lifetime.watch();
    QByteArray bytes;
    try {
        bytes = co_await std::move(download);
    } catch (...) {
        // The watch is asked on this path too, since a download can fail after the dialog was
        // closed.
        if (alive)
            fail(PlatformController::messageFor(std::current_exception()));
        co_return;
    }
    if (alive)
        showImage(bytes);
}

void PaymentQrViewer::showImage(const QByteArray &bytes) {
    const qreal ratio = std::max<qreal>(1.0, devicePixelRatioF());
    // The area in device pixels: at a ratio of 1.5 the box is 570 by 570.
    const QSize box = QSize(areaSize, areaSize) * ratio;
    const BoundedImage decoded = decodeBoundedImage(bytes, box);
    if (!decoded.ok()) {
        fail(_undecodableText);
        return;
    }
    // Both sides must be smaller than the box for enlarging, so an image that already fills one
    // side is left as it is. At a ratio of 2 a 100 by 100 code grows to 760 by 760 pixels.
    QPixmap pixmap = QPixmap::fromImage(decoded.image);
    // A small code is enlarged to the area with hard pixel edges, so its modules stay sharp.
    if (pixmap.width() < box.width() && pixmap.height() < box.height())
        pixmap = pixmap.scaled(box, Qt::KeepAspectRatio, Qt::FastTransformation);
    // Set after the scaling, which counts in device pixels; those 760 pixels are then drawn 380
    // wide.
    pixmap.setDevicePixelRatio(ratio);
    _image->setPixmap(pixmap);
    _image->setAccessibleName(title());
    _state = State::image;
    _spinner->hide();
    _image->show();
}

// Leaves _image alone, because both callers come here before an image was shown.
void PaymentQrViewer::fail(const QString &message) {
    _state = State::failed;
    _message->setText(message);
    _spinner->hide();
    _failure->show();
}

} // namespace quorvel
