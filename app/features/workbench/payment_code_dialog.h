#pragma once

#include "core/components/app_dialog.h"

#include <QByteArray>

class QLabel;

namespace quorvel {

class AppStrings;

// The seller's payment code of a trade: the picture decoded from the service's bytes within
// bounds (never the full bitmap of a huge picture), scaled down to fit 420 x 520, and a close
// button; tapping outside closes it too. Bytes that are empty, not a PNG, JPEG or WebP picture, or
// too large to decode safely show a message in place of the picture.
class PaymentCodeDialog : public AppDialog {
    Q_OBJECT
public:
    static constexpr int maxImageWidth = 420;
    static constexpr int maxImageHeight = 520;

    PaymentCodeDialog(const AppStrings &strings, const QByteArray &bytes, qreal devicePixelRatio,
                      QWidget *parent = nullptr);

    // Whether the bytes were shown as a picture.
    bool showsImage() const { return _showsImage; }
    QLabel *imageLabel() const { return _image; }
    QLabel *messageLabel() const { return _message; }

private:
    bool _showsImage = false;
    QLabel *_image;
    QLabel *_message;
};

} // namespace quorvel
