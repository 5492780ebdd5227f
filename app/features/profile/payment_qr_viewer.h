#pragma once

#include "core/components/app_dialog.h"
#include "features/platform/lifetime.h"

#include <QByteArray>

#include <QCoro/QCoroTask>

class QLabel;

namespace quorvel {

class AppStrings;
class BusySpinner;

// The stored payment QR code, downloaded anew each time it opens: a 380 x 380 area with a spinner
// until the download ends, then the image (decoded within bounded size and pixel count, scaled down
// to fit), or, when the download failed, the error's text, or, when the bytes are no image it can
// draw (broken, not PNG/JPEG/WebP, too large), a short explanation. Closed by its button, Esc or
// a tap outside.
class PaymentQrViewer : public AppDialog {
    Q_OBJECT
public:
    static constexpr int areaSize = 380;
    enum class State { loading, image, failed };

    // `download` is the pending download of the image's bytes; the viewer awaits it.
    PaymentQrViewer(const AppStrings &strings, QCoro::Task<QByteArray> download, QWidget *parent = nullptr);
    ~PaymentQrViewer() override;

    State state() const { return _state; }
    QLabel *imageLabel() const { return _image; }
    QLabel *messageLabel() const { return _message; }
    BusySpinner *spinner() const { return _spinner; }

private:
    QCoro::Task<void> follow(QCoro::Task<QByteArray> download);
    void showImage(const QByteArray &bytes);
    void fail(const QString &message);

    Lifetime _lifetime;
    State _state = State::loading;
    QString _undecodableText;
    QWidget *_area;
    BusySpinner *_spinner;
    QLabel *_image;
    QWidget *_failure;
    QLabel *_message;
};

} // namespace quorvel
