/*
 * Shows the state of an update as a card of labels, a progress bar and buttons. The constructor
 * builds the widgets and the layout without texts; sync then reads the controller and the locale
 * and sets every text and visibility, and it runs again when either is replaced. Clicks go the
 * other way, to the dismiss callback or to the controller. The card paints its own box and shadow,
 * so the widget is larger than the visible box, and the geometry methods convert between the two.
 */
#include "core/update/update_card.h"

#include "core/components/busy_button.h"
#include "core/components/button_row_layout.h"
#include "core/components/icon_view.h"
#include "core/components/soft_shadow.h"
#include "core/components/text_label.h"
#include "core/localization/app_strings.h"
#include "core/screen_kit/shown.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/update/update_failure_text.h"
#include "core/update/windows_update_controller.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace quorvel {

namespace {

// The bar takes whole numbers, so the fraction is scaled to steps of a tenth of a percent.
constexpr int progressSteps = 1000;

// Plain text keeps markup in a release note from being interpreted. Word wrap makes a label's
// height depend on its width, which is why geometryForBox asks the layout for a height at a given
// width.
QLabel *textLabel(QWidget *parent, const QString &name, TextRole role, const QString &tone = QString()) {
    auto *label = new TextLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    AppTheme::current().applyTextStyle(label, role, tone);
    return label;
}

// The percentage of a fraction, halves rounded away from zero (0.425 gives 43).
long percentOf(double fraction) {
    return std::lround(fraction * 100.0);
}

} // namespace

// The widgets come first, then the layout that arranges them, then the connections; sync is last
// because it touches nearly all of the widgets.
UpdateCard::UpdateCard(WindowsUpdateController *controller, const QLocale &locale,
                       std::function<void()> onDismiss, QWidget *parent)
    : QWidget(parent), _controller(controller), _locale(locale), _onDismiss(std::move(onDismiss)) {
    setObjectName(QStringLiteral("update-card"));
    const AppTheme &theme = AppTheme::current();

    _icon = new IconView(icons::update, theme.color(ColorRole::accent), 22, this);
    _title = textLabel(this, QStringLiteral("update-card-title"), TextRole::titleMedium);
    _close = new QPushButton(this);
    _close->setObjectName(QStringLiteral("update-card-close"));
    _close->setProperty("variant", QStringLiteral("icon"));
    _close->setIcon(AppIcons::icon(icons::close, theme.color(ColorRole::mutedText)));
    _close->setIconSize(QSize(18, 18));
    _close->setFixedSize(32, 32);
    _close->setCursor(Qt::PointingHandCursor);
    // The title row keeps its height while the button is away, so the card does not jump.
    QSizePolicy closePolicy = _close->sizePolicy();
    closePolicy.setRetainSizeWhenHidden(true);
    _close->setSizePolicy(closePolicy);

    _description = textLabel(this, QStringLiteral("update-card-description"), TextRole::bodyMedium,
                             QStringLiteral("text"));
    _note = textLabel(this, QStringLiteral("update-card-note"), TextRole::bodySmall, QStringLiteral("muted"));

    _progress = new QProgressBar(this);
    _progress->setObjectName(QStringLiteral("update-card-progress"));
    _progress->setTextVisible(false);
    _progress->setFixedHeight(6);
    _progressText = textLabel(this, QStringLiteral("update-card-progress-text"), TextRole::bodySmall,
                              QStringLiteral("muted"));
    _failure =
        textLabel(this, QStringLiteral("update-card-failure"), TextRole::bodyMedium, QStringLiteral("error"));

    // Both buttons sit in one container, so sync hides the whole row, its top margin included,
    // with a single call.
    _buttons = new QWidget(this);
    _buttons->setObjectName(QStringLiteral("update-card-buttons"));
    _later = new QPushButton(_buttons);
    _later->setObjectName(QStringLiteral("update-card-later"));
    _later->setProperty("variant", QStringLiteral("text"));
    _later->setCursor(Qt::PointingHandCursor);
    _action = new BusyButton(QStringLiteral("filled"), icons::download, _buttons);
    _action->setObjectName(QStringLiteral("update-card-action"));
    // Right-aligned, stacked when a language's texts do not fit side by side.
    auto *buttonRow = new ButtonRowLayout(_buttons, 8);
    buttonRow->setContentsMargins(0, 4, 0, 0);
    buttonRow->addWidget(_later);
    buttonRow->addWidget(_action);

    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(10);
    titleRow->addWidget(_icon, 0, Qt::AlignVCenter);
    titleRow->addWidget(_title, 1, Qt::AlignVCenter);
    titleRow->addWidget(_close, 0, Qt::AlignVCenter);

    auto *column = new QVBoxLayout(this);
    // The content starts inside the shadow room and the padding. With a shadow margin of 20 on
    // each side, the left margin is 20 + 18 = 38 and the top one 20 + 18 - 4 = 34.
    const QMargins shadow = shadowMargins();
    column->setContentsMargins(shadow.left() + padding, shadow.top() + padding - 4, shadow.right() + padding,
                               shadow.bottom() + padding);
    column->setSpacing(8);
    column->addLayout(titleRow);
    column->addWidget(_description);
    column->addWidget(_note);
    column->addSpacing(2);
    column->addWidget(_progress);
    column->addWidget(_progressText);
    column->addWidget(_failure);
    column->addWidget(_buttons);

    // Close and Later do the same thing. The test matters because calling an empty std::function
    // throws.
    const auto dismiss = [this] {
        if (_onDismiss)
            _onDismiss();
    };
    connect(_close, &QPushButton::clicked, this, dismiss);
    connect(_later, &QPushButton::clicked, this, dismiss);
    // The controller is looked up at the click, not captured: one swapped in by setController is
    // used without reconnecting, and if it has been destroyed the QPointer is null and the click
    // does nothing.
    connect(_action, &QPushButton::clicked, this, [this] {
        if (_controller)
            _controller->downloadAndInstall();
    });
    sync();
}

void UpdateCard::setController(WindowsUpdateController *controller) {
    _controller = controller;
    sync();
}

void UpdateCard::setLocale(const QLocale &locale) {
    _locale = locale;
    sync();
}

// Safe to repeat: it derives everything from the current status and keeps no memory of the
// previous one. Texts of hidden parts may be left over from an earlier state, so visibility, not
// text, says what applies.
void UpdateCard::sync() {
    const AppStrings strings(_locale);
    const WindowsUpdateStatus status = _controller ? _controller->status() : WindowsUpdateStatus::idle;
    const bool busy = status == WindowsUpdateStatus::downloading || status == WindowsUpdateStatus::installing;
    const std::optional<WindowsUpdateRelease> release =
        _controller ? _controller->release() : std::optional<WindowsUpdateRelease>();

    _title->setText(strings.t(status == WindowsUpdateStatus::failed ? QStringLiteral("updateFailedTitle")
                                                                    : QStringLiteral("updateAvailable")));
    const QString later = strings.t(QStringLiteral("updateLater"));
    _close->setToolTip(later);
    _close->setAccessibleName(later);
    setShown(_close, !busy);

    _description->setText(strings.t(QStringLiteral("updateDescription")) + QLatin1Char(' ') +
                          (release ? release->version : QString()));
    // Trimmed first, so a note of nothing but white space counts as empty and its label is hidden
    // instead of leaving a gap.
    const QString note = release ? release->noteFor(strings.languageSubtag()).trimmed() : QString();
    _note->setText(note);
    setShown(_note, !note.isEmpty());

    if (status == WindowsUpdateStatus::downloading) {
        // The range is set on each pass because the installing state changes it to 0..0. A
        // fraction of 0.337 puts the bar at 337 and the text at 34%.
        _progress->setRange(0, progressSteps);
        _progress->setValue(int(std::lround(_controller->progress() * progressSteps)));
        _progressText->setText(strings.t(QStringLiteral("updateDownloading")) + QLatin1Char(' ') +
                               QString::number(percentOf(_controller->progress())) + QLatin1Char('%'));
    } else if (status == WindowsUpdateStatus::installing) {
        // A running bar without a value: the file is verified and the installer is being started.
        _progress->setRange(0, 0);
        _progressText->setText(strings.t(QStringLiteral("updateInstalling")));
    }
    // Has to follow the branches above, which set the text it copies; the bar draws no text of its
    // own, so this name carries the percentage to screen readers.
    _progress->setAccessibleName(_progressText->text());
    setShown(_progress, busy);
    setShown(_progressText, busy);

    _failure->setText(strings.t(updateFailureTextKey(_controller->failureCode())));
    setShown(_failure, status == WindowsUpdateStatus::failed);

    _later->setText(later);
    _later->setAccessibleName(later);
    // Retry and the first attempt differ in the label alone; the click calls downloadAndInstall in
    // both cases.
    _action->setLabel(strings.t(status == WindowsUpdateStatus::failed ? QStringLiteral("updateRetry")
                                                                      : QStringLiteral("updateNow")));
    setShown(_buttons, !busy);
}

// isHidden reads the label's own flag, so the answer is right even while the card itself is not on
// screen. The check is needed because sync leaves the last progress text in the hidden label.
QString UpdateCard::progressText() const {
    return _progressText->isHidden() ? QString() : _progressText->text();
}

QString UpdateCard::noteText() const {
    return _note->isHidden() ? QString() : _note->text();
}

// Must use the same shadow as paintEvent; a larger one painted there would be cut off at the
// widget's edge.
QMargins UpdateCard::shadowMargins() const {
    return softShadowExtent(ShadowSpec::floating(radius));
}

QRect UpdateCard::boxRect() const {
    return rect().marginsRemoved(shadowMargins());
}

// Takes the position and width from `box` and ignores its height. With shadow margins of 20, a box
// at (100, 50) that is 320 wide gives a widget at (80, 30) that is 360 wide. The layout's margins
// already hold the shadow and the padding, so its height is the full widget height.
QRect UpdateCard::geometryForBox(const QRect &box) const {
    const QMargins shadow = shadowMargins();
    const int width = box.width() + shadow.left() + shadow.right();
    const int height = layout()->totalHeightForWidth(width);
    return {box.left() - shadow.left(), box.top() - shadow.top(), width, height};
}

void UpdateCard::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = boxRect();
    // The shadow goes first, so the filled surface covers the part of it that falls under the box.
    paintSoftShadow(painter, box, ShadowSpec::floating(radius));
    QPainterPath path;
    // A 1-pixel pen is centred on its path; moving the path in by half a pixel makes the border
    // fill whole pixels and stay inside the box.
    const QRectF outline = box.adjusted(0.5, 0.5, -0.5, -0.5);
    path.addRoundedRect(outline, radius, radius);
    const AppTheme &theme = AppTheme::current();
    painter.fillPath(path, theme.color(ColorRole::surface));
    painter.setPen(QPen(theme.color(ColorRole::border), 1));
    painter.drawPath(path);
}

} // namespace quorvel
