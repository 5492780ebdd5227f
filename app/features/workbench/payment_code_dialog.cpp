/*
 * Decodes the bytes once, in the constructor, and lays out one of two bodies: the picture, or an
 * error icon with a message. The decoding bounds and the pixmap both work in device pixels, while
 * the dialog measures in logical ones, so the same ratio has to be used throughout.
 */
#include "features/workbench/payment_code_dialog.h"

#include "core/components/busy_button.h"
#include "core/components/icon_view.h"
#include "core/components/text_label.h"
#include "core/localization/app_strings.h"
#include "core/media/bounded_image.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace quorvel {

PaymentCodeDialog::PaymentCodeDialog(const AppStrings &s, const QByteArray &bytes, qreal devicePixelRatio,
                                     QWidget *parent)
    : AppDialog(maxImageWidth + 2 * padding, parent) {
    setObjectName(QStringLiteral("payment-code-dialog"));
    setTitle(s.t(QStringLiteral("personalQrCode")));
    setDismissibleByTappingOutside(true);
    const AppTheme &theme = AppTheme::current();

    // A ratio below 1 is raised to 1, which also keeps the division further down away from zero.
    // At ratio 2 the picture is decoded within 840 x 1040 pixels.
    const qreal ratio = std::max<qreal>(1.0, devicePixelRatio);
    const BoundedImage decoded =
        decodeBoundedImage(bytes, QSize(qRound(maxImageWidth * ratio), qRound(maxImageHeight * ratio)));
    // Both labels are created whichever body is shown, so the accessors have a widget to return;
    // the one left out of the layout is hidden.
    _image = new QLabel(body());
    _image->setObjectName(QStringLiteral("payment-code-image"));
    _image->setAlignment(Qt::AlignCenter);
    _message = new TextLabel(body());
    _message->setObjectName(QStringLiteral("payment-code-message"));
    _message->setWordWrap(true);
    _message->setTextFormat(Qt::PlainText);
    theme.applyTextStyle(_message, TextRole::bodyMedium);
    if (decoded.ok()) {
        _showsImage = true;
        QPixmap pixmap = QPixmap::fromImage(decoded.image);
        pixmap.setDevicePixelRatio(ratio);
        // The decoded picture fits the box in device pixels; shown at most 420 x 520 logical.
        const QSize logical = (QSizeF(pixmap.size()) / ratio).toSize();
        // A second limit on the shown size; the target is multiplied by the ratio because scaling
        // counts device pixels.
        if (logical.width() > maxImageWidth || logical.height() > maxImageHeight)
            pixmap = pixmap.scaled(QSize(maxImageWidth, maxImageHeight) * ratio, Qt::KeepAspectRatio,
                                   Qt::SmoothTransformation);
        // Scaling may have replaced the pixmap, so the ratio is set on the final one; without it
        // the picture would show at its device size.
        pixmap.setDevicePixelRatio(ratio);
        _image->setPixmap(pixmap);
        _image->setAccessibleName(title());
        bodyLayout()->addWidget(_image, 0, Qt::AlignHCenter);
        _message->hide();
    } else {
        auto *row = new QHBoxLayout;
        row->setSpacing(10);
        row->addWidget(new IconView(QLatin1String(icons::error), theme.color(ColorRole::error), 20), 0,
                       Qt::AlignTop);
        _message->setText(s.t(QStringLiteral("paymentCodeUnavailable")));
        row->addWidget(_message, 1);
        bodyLayout()->addLayout(row);
        _image->hide();
    }

    BusyButton *close = addButton(QStringLiteral("filled"));
    close->setObjectName(QStringLiteral("payment-code-close"));
    close->setLabel(s.t(QStringLiteral("close")));
    // One button serves as both cancel and default, and it rejects, as the dialog has no result to
    // hand back.
    setCancelButton(close);
    setDefaultButton(close);
    connect(close, &QPushButton::clicked, this, [this] { reject(); });
}

} // namespace quorvel
