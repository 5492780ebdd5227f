#pragma once

#include "core/components/app_dialog.h"
#include "core/media/qr_image_picker.h"
#include "data/models/member_models.h"
#include "features/platform/lifetime.h"

#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;

namespace quorvel {

class AppStrings;
class BusyButton;
class ClampedLabel;
class CurrencyBox;
class FormField;
class IconView;

// What the QR dialog returns: the channel trimmed and upper-cased, the currency, the image already
// stored (when there is one) and the newly chosen image (when one was chosen); at least one of the
// two images is present.
struct PaymentQrInput {
    QString channel;
    QString currency;
    std::optional<qint64> qrAssetId;
    std::optional<QrImageSelection> selection;

    bool operator==(const PaymentQrInput &) const = default;
};

// The payment QR code, 520 wide: a description, a framed preview (the chosen image with its file
// name and size, or an icon with a hint: that the stored code is kept, or that an image is needed),
// the error of the last pick or save, the button that picks an image through the file dialog
// (a spinner while picking), the channel ("WECHAT_PAY" to start with) and the currency ("CNY"),
// started from the member's stored QR destination when there is one. While an image is picked
// and read every button is disabled, so one pick runs at a time; a failed pick keeps the image
// chosen before.
class PaymentQrDialog : public AppDialog {
    Q_OBJECT
public:
    static constexpr int dialogWidth = 520;
    static constexpr int previewMinHeight = 190;
    static constexpr int previewImageHeight = 150;
    using Picker =
        std::function<QCoro::Task<std::optional<QrImageSelection>>(QWidget *parent, QString title)>;

    // `picker` asks for an image (the platform file dialog unless a test gives another).
    PaymentQrDialog(const AppStrings &strings, const std::optional<PaymentCollectionMethod> &existing,
                    Picker picker = {}, QWidget *parent = nullptr);
    ~PaymentQrDialog() override;

    // Picks an image (the pick button's work).
    QCoro::Task<void> pickImage();
    // Judges the form and, when it can be saved, closes with the PaymentQrInput.
    void submit();

    bool hasExistingQr() const { return _existingAssetId.has_value(); }
    bool isPicking() const { return _picking; }
    std::optional<QrImageSelection> selection() const { return _selection; }
    QString errorText() const { return _errorText; }

    QWidget *preview() const { return _preview; }
    QLabel *previewImage() const { return _image; }
    ClampedLabel *previewFileLine() const { return _fileLine; }
    QLabel *previewHint() const { return _hint; }
    IconView *previewIcon() const { return _icon; }
    QLabel *errorLabel() const { return _error; }
    BusyButton *pickButton() const { return _pick; }
    QLineEdit *channelField() const { return _channel; }
    FormField *channel() const { return _channelField; }
    CurrencyBox *currencyBox() const { return _currency; }
    BusyButton *cancelButtonWidget() const { return _cancel; }
    BusyButton *saveButton() const { return _save; }

    // "<name> · <kilobytes rounded up> KB".
    static QString fileLine(const QrImageSelection &selection);

private:
    void syncState();
    void setErrorText(const QString &text);

    Lifetime _lifetime;
    Picker _picker;
    std::optional<qint64> _existingAssetId;
    std::optional<QrImageSelection> _selection;
    QString _errorText;
    bool _picking = false;

    QString _selectText;
    QString _replaceText;
    QString _keptText;
    QString _requiredImageText;
    QString _tooLargeText;
    QString _invalidText;
    QString _readFailedText;
    QString _requiredText;
    QString _pickTitle;

    QWidget *_preview;
    IconView *_icon;
    QLabel *_hint;
    QLabel *_image;
    ClampedLabel *_fileLine;
    QLabel *_error;
    BusyButton *_pick;
    QLineEdit *_channel;
    FormField *_channelField;
    CurrencyBox *_currency;
    BusyButton *_cancel;
    BusyButton *_save;
};

} // namespace quorvel
