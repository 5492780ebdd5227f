/*
 * Builds the sign-in form in code and keeps its widgets in step with a small set of state fields.
 * User actions, timer ticks and controller signals change those fields or the controller, and
 * sync() then writes texts, errors and button states out to the widgets. The two coroutines,
 * _sendCode() and _submit(), check input, wait for the controller and store any failure in _error.
 * Each watches the page through a QPointer, because the page may be destroyed during the wait.
 * Widgets must exist before sync() runs, since it dereferences them without checks.
 */
#include "features/auth/login_page.h"

#include "core/components/app_badge.h"
#include "core/components/app_locale_menu.h"
#include "core/components/app_panel.h"
#include "core/components/busy_button.h"
#include "core/components/form_field.h"
#include "core/components/icon_view.h"
#include "core/components/notice_host.h"
#include "core/components/text_label.h"
#include "core/components/tinted_label.h"
#include "core/localization/app_localization.h"
#include "core/localization/app_strings.h"
#include "core/screen_kit/coalesced_call.h"
#include "core/screen_kit/label_text.h"
#include "core/screen_kit/shown.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "features/auth/login_showcase.h"
#include "features/auth/login_title_bar.h"
#include "features/platform/platform_controller.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace quorvel {

namespace {

const QColor amberBackground(0xFF, 0xF7, 0xE8);
const QColor amberBorder(0xFB, 0xDF, 0xB0);
const QColor amberText(0x7A, 0x4B, 0x00);
const QColor successBadgeBackground(0xE9, 0xF8, 0xF2);

// The amber box with an information icon that explains how the code works.
class AmberNotice : public QWidget {
public:
    explicit AmberNotice(QWidget *parent) : QWidget(parent) {
        auto *layout = new QHBoxLayout(this);
        layout->setContentsMargins(14, 12, 14, 12);
        layout->setSpacing(10);
        layout->addWidget(new IconView(icons::info, AppTheme::light().color(ColorRole::warning), 18, this), 0,
                          Qt::AlignTop);
        label = tintedLabel(this, 13, 400, amberText);
        label->setObjectName(QStringLiteral("login-notice"));
        label->setWordWrap(true);
        layout->addWidget(label, 1);
    }

    // Public so that LoginPage can keep the pointer and translate the text in sync(); the notice
    // owns the label as its child.
    QLabel *label;

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(amberBorder, 1));
        painter.setBrush(amberBackground);
        // A pen one pixel wide is centred on the outline, so the half-pixel inset keeps the whole
        // stroke inside the widget. At a width of 100 the outline runs from 0.5 to 99.5; without
        // the inset the outer half of the border would be clipped.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    }
};

// The resend text with its first "{seconds}" replaced by the seconds left.
QString resendLabel(QString text, int seconds) {
    static const QLatin1String placeholder("{seconds}");
    const qsizetype at = text.indexOf(placeholder);
    // A translation without the placeholder comes back unchanged. With 42 seconds left, "Again in
    // {seconds} s" becomes "Again in 42 s".
    if (at >= 0)
        text.replace(at, placeholder.size(), QString::number(seconds));
    return text;
}

} // namespace

// The order matters: widgets first, then tab order and connections, then the first layout choice
// and sync(). A null controller is accepted; the form is still shown, but no request is sent.
LoginPage::LoginPage(PlatformController *controller, const QLocale &locale, LocaleCallback onLocaleChanged,
                     DesktopWindow *window, QWidget *parent)
    : QWidget(parent), _controller(controller), _locale(locale), _onLocaleChanged(std::move(onLocaleChanged)),
      _window(window) {
    setObjectName(QStringLiteral("login-page"));
    const AppTheme theme = AppTheme::light();

    _titleBar = new LoginTitleBar(locale, window, this);
    _body = new QWidget(this);
    _body->setObjectName(QStringLiteral("login-body"));
    AppTheme::setSurface(_body, QStringLiteral("page"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(_titleBar);
    layout->addWidget(_body, 1);

    // Showcase column (wide layout only).
    _showcaseColumn = new QWidget(_body);
    auto *showcaseLayout = new QVBoxLayout(_showcaseColumn);
    showcaseLayout->setContentsMargins(24, 24, 12, 24);
    _showcase = new LoginShowcase(_showcaseColumn);
    showcaseLayout->addWidget(_showcase);

    // Form area: centred, scrollable, the panel at most 430 wide.
    _formScroll = new QScrollArea(_body);
    _formScroll->setObjectName(QStringLiteral("login-form-scroll"));
    // The form area follows the viewport's size, so the stretches can centre the panel when there
    // is room, and the area scrolls vertically when there is not.
    _formScroll->setWidgetResizable(true);
    _formScroll->setFrameShape(QFrame::NoFrame);
    _formScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *formArea = new QWidget;
    formArea->setObjectName(QStringLiteral("login-form-area"));
    auto *formLayout = new QVBoxLayout(formArea);
    formLayout->setContentsMargins(24, 32, 24, 32);
    formLayout->addStretch(1);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    _panel = new AppPanel(nullptr, 32, theme.color(ColorRole::surface));
    _panel->setObjectName(QStringLiteral("login-form-panel"));
    _panel->setMaximumWidth(formMaxWidth);
    _panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The stretch of 100 against 1 on each side gives the panel nearly all the width until it
    // reaches its maximum. In a form area 600 wide, the margins leave 552; the panel takes 430 and
    // the other 122 is split into 61 on each side.
    row->addWidget(_panel, 100);
    row->addStretch(1);
    formLayout->addLayout(row);
    formLayout->addStretch(1);
    // The scroll area takes ownership of the form area, which was created without a parent.
    _formScroll->setWidget(formArea);

    auto *bodyLayout = new QHBoxLayout(_body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->setSpacing(0);
    // Equal stretch gives each column half the body. The layout skips a hidden showcase column,
    // and the form then gets the full width.
    bodyLayout->addWidget(_showcaseColumn, 1);
    bodyLayout->addWidget(_formScroll, 1);

    // Panel content.
    QVBoxLayout *content = _panel->contentLayout();
    content->setSpacing(0);
    _badge = new AppBadge(QString(), theme.color(ColorRole::success), successBadgeBackground, icons::mail);
    _badge->setObjectName(QStringLiteral("login-badge"));
    content->addWidget(_badge, 0, Qt::AlignLeft);
    content->addSpacing(18);
    _welcome = new TextLabel(TextRole::headlineSmall);
    _welcome->setObjectName(QStringLiteral("login-welcome"));
    _welcome->setWordWrap(true);
    content->addWidget(_welcome);
    content->addSpacing(8);
    _subtitle = new TextLabel(TextRole::bodyMedium);
    _subtitle->setObjectName(QStringLiteral("login-subtitle"));
    _subtitle->setWordWrap(true);
    content->addWidget(_subtitle);
    content->addSpacing(26);

    _emailField = new QLineEdit;
    _emailField->setObjectName(QStringLiteral("login-email"));
    _emailField->setInputMethodHints(Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase);
    _emailIcon = _emailField->addAction(AppIcons::icon(icons::atSign, theme.color(ColorRole::mutedText)),
                                        QLineEdit::LeadingPosition);
    _email = new FormField(_emailField, _panel);
    content->addWidget(_email);
    content->addSpacing(14);

    _codeField = new QLineEdit;
    _codeField->setObjectName(QStringLiteral("login-code"));
    _codeField->setMaxLength(codeMaxLength);
    _codeField->setInputMethodHints(Qt::ImhPreferNumbers);
    _codeIcon = _codeField->addAction(AppIcons::icon(icons::lock, theme.color(ColorRole::mutedText)),
                                      QLineEdit::LeadingPosition);
    _code = new FormField(_codeField, _panel);
    content->addWidget(_code);
    // The button is a child of the code field and lies on top of it. No layout manages it, so
    // placeSendButton() has to set its geometry.
    _sendButton = new QPushButton(_codeField);
    _sendButton->setObjectName(QStringLiteral("send-email-otp"));
    _sendButton->setProperty("variant", QStringLiteral("text"));
    _sendButton->setCursor(Qt::PointingHandCursor);
    // The field's resize events reach eventFilter() this way; without them the button would stay
    // at its old place when the field changes width.
    _codeField->installEventFilter(this);
    content->addSpacing(14);

    auto *notice = new AmberNotice(_panel);
    _notice = notice->label;
    content->addWidget(notice);
    content->addSpacing(12);
    _errorLabel = new TextLabel(TextRole::bodySmall, QStringLiteral("error"));
    _errorLabel->setObjectName(QStringLiteral("login-error"));
    _errorLabel->setWordWrap(true);
    _errorLabel->hide();
    content->addWidget(_errorLabel);
    content->addSpacing(8);
    _submitButton = new BusyButton(QStringLiteral("filled"), icons::arrowForward);
    _submitButton->setObjectName(QStringLiteral("login-submit"));
    content->addWidget(_submitButton);

    // Keyboard: the language menu, then the form in reading order; Enter in the address moves on
    // to the code, Enter in the code signs in.
    setTabOrder(_titleBar->localeMenu(), _emailField);
    // Each call puts its second widget right after its first, so the chain has to be built from
    // front to back. The send button comes before the code because a code must be requested before
    // it can be typed.
    setTabOrder(_emailField, _sendButton);
    setTabOrder(_sendButton, _codeField);
    setTabOrder(_codeField, _submitButton);
    setFocusProxy(_emailField);

    connect(_emailField, &QLineEdit::returnPressed, _codeField, qOverload<>(&QWidget::setFocus));
    connect(_codeField, &QLineEdit::returnPressed, this, [this] { _submit(); });
    // The returned task is dropped on purpose: a QCoro task starts at once and runs on without its
    // owner.
    connect(_sendButton, &QPushButton::clicked, this, [this] { _sendCode(); });
    connect(_submitButton, &QPushButton::clicked, this, [this] { _submit(); });
    connect(_titleBar, &LoginTitleBar::localeSelected, this, [this](const QLocale &chosen) {
        // The callback may be empty, and calling an empty std::function throws. The page's own
        // locale is not changed here but in the localeChanged handler below.
        if (_onLocaleChanged)
            _onLocaleChanged(chosen);
    });

    _resendTimer.setInterval(1000);
    connect(&_resendTimer, &QTimer::timeout, this, &LoginPage::tick);
    // Controller changes go through _sync, while the page's own steps call sync() directly.
    if (_controller)
        connect(_controller, &PlatformController::changed, this, [this] { _sync.schedule(); });
    if (AppLocalization *scope = AppLocalization::current()) {
        connect(scope, &AppLocalization::localeChanged, this, [this](const QLocale &changed) {
            // Must be set before sync(), because strings() builds the catalogue from _locale.
            _locale = changed;
            sync();
        });
    }

    updateLayoutForWidth(width());
    sync();
}

// A coroutine still waiting is not cancelled here. Its QPointer to the page becomes null, and it
// returns without touching a member.
LoginPage::~LoginPage() {
    _resendTimer.stop();
}

bool LoginPage::_isValidEmail(const QString &text) {
    // The anchored pattern must cover the whole trimmed text, so an address followed by further
    // words fails. The ending needs at least two ASCII letters: ".c" is refused, ".co" is
    // accepted.
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QStringLiteral("[A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,63}")));
    return pattern.match(text.trimmed()).hasMatch();
}

std::optional<QString> LoginPage::emailValidationKey(const QString &text) {
    // Tested first because empty text also fails the pattern and would otherwise be reported as
    // invalid rather than missing.
    if (text.trimmed().isEmpty())
        return QStringLiteral("emailRequired");
    if (!_isValidEmail(text))
        return QStringLiteral("emailInvalid");
    return std::nullopt;
}

std::optional<QString> LoginPage::codeValidationKey(const QString &text) {
    // Exactly six digits after trimming: "12345" and "12a456" fail, " 123456 " passes. Empty text
    // gets the same key as a malformed code.
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(QStringLiteral("\\d{6}")));
    if (!pattern.match(text.trimmed()).hasMatch())
        return QStringLiteral("otpInvalidFormat");
    return std::nullopt;
}

QCoro::Task<void> LoginPage::_sendCode() {
    const QString email = _emailField->text().trimmed();
    if (!_isValidEmail(email)) {
        // This error goes under the form, not to the address field, whose own message is set by
        // _submit().
        _error = ErrorText{QStringLiteral("emailInvalid"), QString()};
        sync();
        co_return;
    }
    // The method is public, so it repeats the conditions that disable the button rather than
    // relying on it.
    if (!_controller || _sendingCode || _resendSeconds > 0)
        co_return;
    // Set before the wait, so that a second call made meanwhile returns at the check above.
    _sendingCode = true;
    _error.reset();
    sync();

    QPointer<LoginPage> self(this);
    QPointer<PlatformController> controller = _controller;
    const QString language = AppStrings::languageSubtagOf(_locale);
    // The failure is carried out of the catch block, so the page's members are touched only after
    // the check on self.
    std::optional<QString> failure;
    try {
        co_await controller->sendEmailOtp(email, language);
    } catch (...) {
        failure = PlatformController::messageFor(std::current_exception());
    }
    // Has to come before any use of a member: the page may have been destroyed while the request
    // was running.
    if (!self)
        co_return;
    _sendingCode = false;
    if (failure) {
        // An empty key marks a fixed text, which stays as it is when the language changes.
        _error = ErrorText{QString(), *failure};
    } else {
        // The countdown starts only on success; after a failure _resendSeconds is still 0 and the
        // member can ask again at once.
        startCountdown();
        NoticeHost::of(this)->showSuccess(strings().t(QStringLiteral("emailCodeSent")));
    }
    sync();
}

QCoro::Task<void> LoginPage::_submit() {
    // Both fields are checked before deciding, so both messages can appear together, and a field
    // that is now valid loses its old one.
    _emailErrorKey = emailValidationKey(_emailField->text());
    _codeErrorKey = codeValidationKey(_codeField->text());
    if (_emailErrorKey || _codeErrorKey || !_controller) {
        sync();
        co_return;
    }
    _error.reset();
    sync();

    QPointer<LoginPage> self(this);
    QPointer<PlatformController> controller = _controller;
    std::optional<QString> failure;
    try {
        co_await controller->login(_emailField->text(), _codeField->text());
    } catch (...) {
        failure = PlatformController::messageFor(std::current_exception());
    }
    // After a successful login there is nothing left to do here; the busy state is read from the
    // controller in sync().
    if (!self || !failure)
        co_return;
    _error = ErrorText{QString(), *failure};
    sync();
}

QString LoginPage::errorText() const {
    if (!_error)
        return QString();
    return _error->key.isEmpty() ? _error->text : strings().t(_error->key);
}

bool LoginPage::showcaseShown() const {
    // isHidden() reports the column's own state, so the answer also holds before the page is on
    // screen, when isVisible() would be false.
    return !_showcaseColumn->isHidden();
}

AppStrings LoginPage::strings() const {
    return AppStrings(_locale);
}

void LoginPage::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    updateLayoutForWidth(event->size().width());
}

void LoginPage::updateLayoutForWidth(int width) {
    // The page's full width decides, not the form's: 899 hides the showcase, 900 shows it.
    setShown(_showcaseColumn, width >= wideLayoutWidth);
}

void LoginPage::startCountdown() {
    _resendTimer.stop();
    // The full wait is set without refreshing the button; the caller runs sync() afterwards.
    _resendSeconds = resendWaitSeconds;
    _resendTimer.start();
}

void LoginPage::tick() {
    // From 60, the first 59 ticks count down to 1 and the 60th stops the timer and sets 0, which
    // enables the button again. A call at 0 leaves it at 0, so the count cannot go negative.
    if (_resendSeconds <= 1) {
        _resendTimer.stop();
        _resendSeconds = 0;
    } else {
        --_resendSeconds;
    }
    sync();
}

bool LoginPage::eventFilter(QObject *watched, QEvent *event) {
    // The field already has its new size when this event arrives, so the button can be placed at
    // once. The event is not consumed, and the field still handles it.
    if (watched == _codeField && event->type() == QEvent::Resize)
        placeSendButton();
    return QWidget::eventFilter(watched, event);
}

void LoginPage::placeSendButton() {
    const QSize hint = _sendButton->sizeHint();
    // Leaves three pixels above and below the button. In a field of 300 by 40 with a size hint of
    // 90 by 44, the height is 34, x is 300 - 90 - 4 = 206 and y is 3.
    const int height = qMin(hint.height(), _codeField->height() - 6);
    const int width = hint.width();
    _sendButton->setGeometry(_codeField->width() - width - 4, (_codeField->height() - height) / 2, width,
                             height);
    // Reserves the button's width on the right, so that typed digits do not run beneath it.
    _codeField->setTextMargins(0, 0, width, 0);
}

// Safe to repeat, as it derives what it shows from the current locale and state. Callers change
// the fields first, then call it.
void LoginPage::sync() {
    const AppStrings s = strings();
    _titleBar->retranslate(s);
    _showcase->retranslate(s);
    _badge->setText(s.t(QStringLiteral("emailOtpActive")));
    setTextIfChanged(_welcome, s.t(QStringLiteral("loginWelcome")));
    setTextIfChanged(_subtitle, s.t(QStringLiteral("loginSubtitle")));

    _email->setLabel(s.t(QStringLiteral("accountIdentifier")));
    // The toolkit draws a field's icon as a small button; screen readers read it by this name.
    _emailIcon->setText(_email->label()->text());
    _emailField->setPlaceholderText(s.t(QStringLiteral("identifierHint")));
    // The key is stored rather than the message, so an error already on show follows a change of
    // language.
    _email->setError(_emailErrorKey ? s.t(*_emailErrorKey) : QString());

    _code->setLabel(s.t(QStringLiteral("otpCode")));
    _codeIcon->setText(_code->label()->text());
    _codeField->setPlaceholderText(s.t(QStringLiteral("otpHint")));
    _code->setError(_codeErrorKey ? s.t(*_codeErrorKey) : QString());

    QString sendLabel;
    // Sending is tested first: during a request _resendSeconds is 0, and the next branch would
    // show the ordinary label.
    if (_sendingCode)
        sendLabel = s.t(QStringLiteral("sendingCode"));
    else if (_resendSeconds < 1)
        sendLabel = s.t(QStringLiteral("sendCode"));
    else
        sendLabel = resendLabel(s.t(QStringLiteral("resendCodeIn")), _resendSeconds);
    // A new label changes the button's size hint, so the button and the field's text margin have
    // to be worked out again.
    if (_sendButton->text() != sendLabel) {
        _sendButton->setText(sendLabel);
        _sendButton->setAccessibleName(sendLabel);
        placeSendButton();
    }
    // Matches the check in _sendCode(): with one second left the button is still disabled.
    _sendButton->setEnabled(!_sendingCode && _resendSeconds == 0);

    setTextIfChanged(_notice, s.t(QStringLiteral("emailOtpNotice")));
    setShown(_errorLabel, _error.has_value());
    if (_error)
        setTextIfChanged(_errorLabel, errorText());

    // Without a controller the page counts as idle. The page keeps no busy flag of its own for
    // signing in.
    const bool authenticating = _controller && _controller->authenticating();
    _submitButton->setBusy(authenticating);
    _submitButton->setLabel(s.t(authenticating ? QStringLiteral("signingIn") : QStringLiteral("signIn")));
}

} // namespace quorvel
