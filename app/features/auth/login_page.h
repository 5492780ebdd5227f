#pragma once

#include <QLocale>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <QCoro/QCoroTask>

#include "core/screen_kit/coalesced_call.h"

#include <functional>
#include <optional>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace quorvel {

class AppBadge;
class AppPanel;
class AppStrings;
class BusyButton;
class DesktopWindow;
class FormField;
class LoginShowcase;
class LoginTitleBar;
class PlatformController;

// The screen shown whenever no member is signed in. Sign-in and registration are one flow: the
// member enters an e-mail address, asks for a one-time code and enters the six digits; the first
// successful verification creates the account. The screen draws its own title bar, and from 900
// logical pixels wide shows the product showcase beside the form.
//
// objectNames: "login-email", "login-code", "send-email-otp", "login-submit", "login-error",
// "login-email-error", "login-code-error", "login-showcase", "login-form-panel".
class LoginPage : public QWidget {
    Q_OBJECT
public:
    using LocaleCallback = std::function<void(const QLocale &)>;

    static constexpr int wideLayoutWidth = 900;
    static constexpr int formMaxWidth = 430;
    static constexpr int resendWaitSeconds = 60;
    static constexpr int codeMaxLength = 6;

    LoginPage(PlatformController *controller, const QLocale &locale, LocaleCallback onLocaleChanged,
              DesktopWindow *window, QWidget *parent = nullptr);
    ~LoginPage() override;

    // True when the text, trimmed, is an e-mail address of the accepted form.
    static bool _isValidEmail(const QString &text);
    // The field validators: the catalogue key of the message to show, or nothing when valid.
    static std::optional<QString> emailValidationKey(const QString &text);
    static std::optional<QString> codeValidationKey(const QString &text);

    // Requests a one-time code for the entered address.
    QCoro::Task<void> _sendCode();
    // Validates the form and signs in.
    QCoro::Task<void> _submit();

    int resendSeconds() const { return _resendSeconds; }
    bool sendingCode() const { return _sendingCode; }
    // The error text under the form, in the current language; empty when there is none.
    QString errorText() const;
    bool showcaseShown() const;
    LoginTitleBar *titleBar() const { return _titleBar; }
    // One step of the resend countdown (what the timer runs every tick).
    void tick();
    // The countdown's tick (one second; tests shorten it).
    void setResendTickInterval(int milliseconds) { _resendTimer.setInterval(milliseconds); }

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // An error shown under the form: a catalogue key (translated at every sync) or a fixed text.
    struct ErrorText {
        QString key;
        QString text;
    };

    AppStrings strings() const;
    void sync();
    void updateLayoutForWidth(int width);
    void startCountdown();
    void placeSendButton();

    QPointer<PlatformController> _controller;
    QLocale _locale;
    LocaleCallback _onLocaleChanged;
    DesktopWindow *_window;

    LoginTitleBar *_titleBar;
    QWidget *_body;
    LoginShowcase *_showcase;
    QWidget *_showcaseColumn;
    QScrollArea *_formScroll;
    AppPanel *_panel;
    AppBadge *_badge;
    QLabel *_welcome;
    QLabel *_subtitle;
    FormField *_email;
    QLineEdit *_emailField;
    QAction *_emailIcon;
    FormField *_code;
    QLineEdit *_codeField;
    QAction *_codeIcon;
    QPushButton *_sendButton;
    QLabel *_notice;
    QLabel *_errorLabel;
    BusyButton *_submitButton;

    QTimer _resendTimer;
    int _resendSeconds = 0;
    bool _sendingCode = false;
    std::optional<ErrorText> _error;
    std::optional<QString> _emailErrorKey;
    std::optional<QString> _codeErrorKey;
    CoalescedCall _sync{this, [this] { sync(); }};
};

} // namespace quorvel
