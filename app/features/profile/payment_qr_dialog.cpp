/*
 * Lets the member choose a payment QR image with its channel and currency, and closes with a
 * PaymentQrInput unless it is cancelled. The stored image's id, the new selection, the error text
 * and the picking flag make up its state; syncState derives the preview, the error line and the
 * buttons from them and has to run after a change to any. pickImage is a coroutine that fills the
 * selection or the error, while submit checks the form and accepts it. Nothing is uploaded here:
 * the caller gets the input and does the saving.
 */
#include "features/profile/payment_qr_dialog.h"

#include "core/components/busy_button.h"
#include "core/components/clamped_label.h"
#include "core/components/currency_box.h"
#include "core/components/form_field.h"
#include "core/components/icon_view.h"
#include "core/components/text_label.h"
#include "core/localization/app_strings.h"
#include "core/media/bounded_image.h"
#include "core/screen_kit/shown.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "features/platform/scope_guard.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QVBoxLayout>

namespace quorvel {

namespace {

// The framed area of the preview: the page background inside a thin border.
class PreviewFrame : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // The path is inset by half a pixel because a 1-pixel pen is centred on it: in a widget 100
    // wide it runs from 0.5 to 99.5, so the stroke covers 0 to 100 and is not cut off at the edge.
    void paintEvent(QPaintEvent *) override {
        const AppTheme &theme = AppTheme::current();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
        // Filled before the border is drawn, or the fill would cover the inner half of the line.
        painter.fillPath(path, theme.color(ColorRole::pageBackground));
        painter.setPen(QPen(theme.color(ColorRole::border), 1));
        painter.drawPath(path);
    }
};

} // namespace

// All texts that change later are looked up here and kept, so the dialog does not need the
// AppStrings after construction. An empty picker is replaced by pickQrImage. A stored method
// without an asset id still provides its channel and currency, but the dialog then asks for an
// image as if none were stored.
PaymentQrDialog::PaymentQrDialog(const AppStrings &s, const std::optional<PaymentCollectionMethod> &existing,
                                 Picker picker, QWidget *parent)
    : AppDialog(dialogWidth, parent), _picker(picker ? std::move(picker) : Picker(pickQrImage)),
      _existingAssetId(existing ? existing->qrAssetId : std::nullopt),
      _selectText(s.t(QStringLiteral("selectQrImage"))), _replaceText(s.t(QStringLiteral("replaceQrImage"))),
      _keptText(s.t(QStringLiteral("existingPaymentQrKept"))),
      _requiredImageText(s.t(QStringLiteral("qrImageRequired"))),
      _tooLargeText(s.t(QStringLiteral("qrImageTooLarge"))),
      _invalidText(s.t(QStringLiteral("qrImageInvalid"))),
      _readFailedText(s.t(QStringLiteral("qrImageReadFailed"))),
      _requiredText(s.t(QStringLiteral("requiredField"))), _pickTitle(s.t(QStringLiteral("selectQrImage"))) {
    setObjectName(QStringLiteral("payment-qr-dialog"));
    setTitle(s.t(QStringLiteral("uploadPaymentQr")));
    const AppTheme &theme = AppTheme::current();

    auto *description = new TextLabel(s.t(QStringLiteral("paymentQrDescription")));
    description->setObjectName(QStringLiteral("payment-qr-description"));
    description->setWordWrap(true);
    description->setTextFormat(Qt::PlainText);
    theme.applyTextStyle(description, TextRole::bodyMedium);
    bodyLayout()->addWidget(description);

    // The frame holds two alternatives in one column: icon with hint, and image with file line.
    // syncState shows one pair at a time, and the stretches above and below keep it centred.
    _preview = new PreviewFrame;
    _preview->setObjectName(QStringLiteral("payment-qr-preview"));
    _preview->setMinimumHeight(previewMinHeight);
    auto *previewColumn = new QVBoxLayout(_preview);
    previewColumn->setContentsMargins(20, 18, 20, 18);
    previewColumn->setSpacing(10);
    previewColumn->addStretch(1);
    _icon = new IconView(QLatin1String(icons::addPhoto), theme.color(ColorRole::mutedText), 56);
    previewColumn->addWidget(_icon, 0, Qt::AlignHCenter);
    _hint = new TextLabel;
    _hint->setObjectName(QStringLiteral("payment-qr-preview-hint"));
    _hint->setWordWrap(true);
    _hint->setAlignment(Qt::AlignCenter);
    _hint->setTextFormat(Qt::PlainText);
    theme.applyTextStyle(_hint, TextRole::bodyMedium);
    previewColumn->addWidget(_hint);
    _image = new TextLabel;
    _image->setObjectName(QStringLiteral("payment-qr-preview-image"));
    _image->setAlignment(Qt::AlignCenter);
    // A fixed height keeps the dialog from changing size with the proportions of the chosen image;
    // syncState decodes to the same height.
    _image->setFixedHeight(previewImageHeight);
    previewColumn->addWidget(_image);
    _fileLine = new ClampedLabel(1);
    _fileLine->setObjectName(QStringLiteral("payment-qr-preview-file"));
    _fileLine->setTextStyle(TextRole::bodySmall);
    previewColumn->addWidget(_fileLine, 0, Qt::AlignHCenter);
    previewColumn->addStretch(1);
    bodyLayout()->addWidget(_preview);

    _error = new TextLabel;
    _error->setObjectName(QStringLiteral("payment-qr-error"));
    _error->setWordWrap(true);
    _error->setTextFormat(Qt::PlainText);
    theme.applyTextStyle(_error, TextRole::bodySmall, QStringLiteral("error"));
    _error->hide();
    bodyLayout()->addWidget(_error);

    _pick = new BusyButton(QStringLiteral("outlined"), QLatin1String(icons::upload));
    _pick->setObjectName(QStringLiteral("select-payment-qr-image"));
    bodyLayout()->addWidget(_pick);

    _channel = new QLineEdit(existing ? existing->paymentChannel : QStringLiteral("WECHAT_PAY"));
    _channel->setObjectName(QStringLiteral("payment-qr-channel"));
    QAction *channelIcon =
        _channel->addAction(AppIcons::icon(QLatin1String(icons::payments), theme.color(ColorRole::mutedText)),
                            QLineEdit::LeadingPosition);
    _channelField = new FormField(_channel);
    _channelField->setLabel(s.t(QStringLiteral("paymentChannel")));
    // The toolkit draws the icon as a small button; screen readers read it by the field's name.
    channelIcon->setText(_channelField->label()->text());
    bodyLayout()->addWidget(_channelField);
    _currency = new CurrencyBox(existing ? existing->currency : QStringLiteral("CNY"));
    _currency->setObjectName(QStringLiteral("payment-qr-currency"));
    auto *currencyField = new FormField(_currency);
    currencyField->setLabel(s.t(QStringLiteral("currency")));
    bodyLayout()->addWidget(currencyField);

    _cancel = addButton(QStringLiteral("outlined"));
    _cancel->setObjectName(QStringLiteral("payment-qr-cancel"));
    _cancel->setLabel(s.t(QStringLiteral("cancel")));
    _save = addButton(QStringLiteral("filled"), QLatin1String(icons::save));
    _save->setObjectName(QStringLiteral("payment-qr-save"));
    _save->setLabel(s.t(QStringLiteral("save")));
    setCancelButton(_cancel);
    setDefaultButton(_save);
    setInitialFocus(_pick);
    connect(_cancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(_save, &QPushButton::clicked, this, [this] { submit(); });
    connect(_pick, &QPushButton::clicked, this, [this] {
        // The pick runs on by itself; it reports into the dialog.
        [[maybe_unused]] QCoro::Task<void> running = pickImage();
    });
    // Comes last because syncState touches the preview, the error line and all three buttons,
    // which must exist by then.
    syncState();
}

// A pick may still be waiting when the dialog goes. Ending the lifetime here, before the members
// are destroyed, makes its watch false, so it leaves them alone when it resumes.
PaymentQrDialog::~PaymentQrDialog() {
    _lifetime.end();
}

QString PaymentQrDialog::fileLine(const QrImageSelection &selection) {
    // Adding 1023 before the division rounds up: 1 byte gives 1 KB, 1024 bytes still give 1 and
    // 1025 give 2. No bytes give 0.
    const qint64 kilobytes = (qint64(selection.bytes.size()) + 1023) / 1024;
    return selection.fileName + QStringLiteral(" \u00B7 ") + QString::number(kilobytes) +
           QStringLiteral(" KB");
}

// Used by submit. pickImage writes _errorText directly, because its scope guard calls syncState
// anyway.
void PaymentQrDialog::setErrorText(const QString &text) {
    _errorText = text;
    syncState();
}

// Brings every changing widget in line with the state. It reads the state and never alters it, so
// calling it once too often costs a decode of the chosen image and nothing more.
void PaymentQrDialog::syncState() {
    const AppTheme &theme = AppTheme::current();
    const bool chosen = _selection.has_value();
    setShown(_icon, !chosen);
    setShown(_hint, !chosen);
    setShown(_image, chosen);
    setShown(_fileLine, chosen);
    if (chosen) {
        // The image is decoded in device pixels and tagged with the ratio below. At a ratio of 2
        // the 150 high area asks for 300 pixels, which are then drawn 150 high and stay sharp.
        const qreal ratio = std::max<qreal>(1.0, devicePixelRatioF());
        // The 40 is the preview column's left and right margin of 20 each; it has to follow those
        // margins.
        const int maxWidth = dialogWidth - 2 * padding - 40;
        const BoundedImage decoded = decodeBoundedImage(
            _selection->bytes, QSize(qRound(maxWidth * ratio), qRound(previewImageHeight * ratio)));
        if (decoded.ok()) {
            QPixmap pixmap = QPixmap::fromImage(decoded.image);
            pixmap.setDevicePixelRatio(ratio);
            _image->setPixmap(pixmap);
        } else {
            // The bytes begin like an image but cannot be drawn; the service judges the upload.
            _image->setPixmap(
                AppIcons::pixmap(QLatin1String(icons::qrCode), theme.color(ColorRole::mutedText), 72, ratio));
        }
        _image->setAccessibleName(_selection->fileName);
        _fileLine->setText(fileLine(*_selection));
    } else {
        _image->clear();
        // Without a new choice the stored code decides: it gives the QR icon in the success colour
        // and the hint that it is kept, otherwise the photo icon and the hint that an image is
        // needed.
        _icon->setIcon(QLatin1String(hasExistingQr() ? icons::qrCode : icons::addPhoto));
        _icon->setColor(theme.color(hasExistingQr() ? ColorRole::success : ColorRole::mutedText));
        const QString hint = hasExistingQr() ? _keptText : _requiredImageText;
        if (_hint->text() != hint)
            _hint->setText(hint);
    }
    if (_error->text() != _errorText)
        _error->setText(_errorText);
    setShown(_error, !_errorText.isEmpty());
    // Either image, new or stored, turns the button from selecting into replacing.
    _pick->setLabel(chosen || hasExistingQr() ? _replaceText : _selectText);
    _pick->setBusy(_picking);
    _cancel->setEnabled(!_picking);
    _save->setEnabled(!_picking);
}

QCoro::Task<void> PaymentQrDialog::pickImage() {
    // Disabled buttons do not stop a direct call of this public method, so a second pick is turned
    // away here.
    if (_picking)
        co_return;
    const Lifetime::Watch alive = _lifetime.watch();
    _picking = true;
    // The error of the last attempt goes at once, but _selection stays, so a cancelled or failed
    // pick leaves the earlier image in place.
    _errorText.clear();
    syncState();
    // Declared before the try block, so it runs after the result or the error was stored,
    // whichever way the pick ends. Its syncState therefore shows that outcome and enables the
    // buttons again.
    ScopeGuard done([this, alive] {
        if (!alive)
            return;
        _picking = false;
        syncState();
    });
    try {
        std::optional<QrImageSelection> chosen = co_await _picker(this, _pickTitle);
        // An empty result means that no image was chosen and changes nothing.
        if (alive && chosen)
            _selection = std::move(chosen);
    } catch (const QrImageValidationException &invalid) {
        // Any outcome other than tooLarge is told as an invalid image.
        if (alive)
            _errorText = invalid.outcome() == QrImageValidation::tooLarge ? _tooLargeText : _invalidText;
    } catch (...) {
        if (alive)
            _errorText = _readFailedText;
    }
}

void PaymentQrDialog::submit() {
    if (_picking)
        return;
    const QString channel = _channel->text().trimmed();
    // Sets the field's error or clears an earlier one, so it runs before the return.
    _channelField->setError(channel.isEmpty() ? _requiredText : QString());
    if (channel.isEmpty())
        return;
    // Reached only with a channel filled in, so of two omissions the channel is told first.
    if (!_selection && !_existingAssetId) {
        setErrorText(_requiredImageText);
        return;
    }
    // " wechat_pay " becomes "WECHAT_PAY". The stored id is passed on even when a new image was
    // chosen, so the receiver may get both.
    accept(PaymentQrInput{channel.toUpper(), _currency->currency(), _existingAssetId, _selection});
}

} // namespace quorvel
