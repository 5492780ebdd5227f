#include "core/components/app_dialog.h"

#include "core/components/busy_button.h"
#include "core/components/button_row_layout.h"
#include "core/components/text_label.h"
#include "core/theme/app_theme.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>
#include <QVBoxLayout>

namespace quorvel {

namespace {

constexpr int titleGap = 16;
constexpr int buttonGap = 20;
constexpr int scrollBarGap = 4;

// Whether a widget takes the keyboard focus through Tab.
bool tabFocusable(const QWidget *widget) {
    return widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) &&
           !widget->focusProxy();
}

// Whether Enter in this control belongs to the control (a new line in a multi-line field).
bool keepsEnter(const QWidget *widget) {
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(widget))
        return !plain->isReadOnly();
    if (const auto *rich = qobject_cast<const QTextEdit *>(widget))
        return !rich->isReadOnly();
    return false;
}

// The scroll area of the body, whose viewport keeps a gap to its scroll bar.
class BodyScroll : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    using QScrollArea::setViewportMargins;
};

// The height a layout item takes at a width.
int itemHeight(QLayoutItem *item, int width) {
    if (item->isEmpty() && !item->spacerItem())
        return 0;
    return item->hasHeightForWidth() ? item->heightForWidth(width) : item->sizeHint().height();
}

int layoutHeight(const QLayout *layout, int width) {
    return layout->hasHeightForWidth() ? layout->totalHeightForWidth(width) : layout->totalSizeHint().height();
}

} // namespace

AppDialog::AppDialog(int preferredWidth, QWidget *parent)
    : QWidget(parent), _preferredWidth(preferredWidth), _outcome(std::make_shared<Outcome::State>()) {
    setObjectName(QStringLiteral("app-dialog"));
    setAttribute(Qt::WA_StyledBackground, false);
    setAccessibleDescription(QString());
    const AppTheme &theme = AppTheme::current();

    _title = new TextLabel(this);
    _title->setObjectName(QStringLiteral("dialog-title"));
    _title->setWordWrap(true);
    theme.applyTextStyle(_title, TextRole::titleLarge);

    _scroll = new BodyScroll(this);
    _scroll->setObjectName(QStringLiteral("dialog-body-scroll"));
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _scroll->setFocusPolicy(Qt::NoFocus);
    _body = new QWidget;
    _body->setObjectName(QStringLiteral("dialog-body"));
    AppTheme::setSurface(_body, QStringLiteral("card"));
    _bodyLayout = new QVBoxLayout(_body);
    _bodyLayout->setContentsMargins(0, 0, 0, 0);
    _bodyLayout->setSpacing(14);
    _scroll->setWidget(_body);
    _body->installEventFilter(this);

    _buttonRow = new QWidget(this);
    _buttonRow->setObjectName(QStringLiteral("dialog-buttons"));
    new ButtonRowLayout(_buttonRow);
    _buttonRow->installEventFilter(this);
}

AppDialog::~AppDialog() {
    // Whoever awaits the dialog hears that it ended without a result. No signal: the host follows
    // the card's destruction itself.
    finish(std::any(), false);
}

void AppDialog::setTitle(const QString &title) {
    if (_title->text() == title)
        return;
    _title->setText(title);
    setAccessibleName(title);
}

QString AppDialog::title() const {
    return _title->text();
}

BusyButton *AppDialog::addButton(const QString &variant, const QString &icon) {
    auto *button = new BusyButton(variant, icon, _buttonRow);
    _buttonRow->layout()->addWidget(button);
    _buttons.append(button);
    return button;
}

QWidget *AppDialog::initialFocus() const {
    if (_initialFocus && tabFocusable(_initialFocus))
        return _initialFocus;
    // The first field; in a dialog without fields the default button, so Enter confirms.
    const QList<QWidget *> chain = focusChain();
    for (QWidget *widget : chain)
        if (!qobject_cast<QAbstractButton *>(widget))
            return widget;
    if (_defaultButton && tabFocusable(_defaultButton))
        return _defaultButton;
    return chain.isEmpty() ? nullptr : chain.first();
}

void AppDialog::accept(std::any result) {
    finish(std::move(result), true);
}

void AppDialog::reject() {
    finish(std::any(), true);
}

void AppDialog::finish(std::any result, bool announce) {
    if (_outcome->finished)
        return;
    _outcome->finished = true;
    _outcome->value = std::move(result);
    if (announce)
        Q_EMIT finished();
    // Resumed last: the operation may open the next dialog at once.
    if (std::coroutine_handle<> waiter = std::exchange(_outcome->waiter, {}))
        waiter.resume();
}

bool AppDialog::event(QEvent *event) {
    // A title that changed its text, or a part shown or hidden.
    if (event->type() == QEvent::LayoutRequest) {
        placeParts();
        Q_EMIT contentResized();
    }
    return QWidget::event(event);
}

bool AppDialog::eventFilter(QObject *watched, QEvent *event) {
    if ((watched == _body || watched == _buttonRow) && event->type() == QEvent::LayoutRequest) {
        placeParts();
        Q_EMIT contentResized();
    }
    return QWidget::eventFilter(watched, event);
}

void AppDialog::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    placeParts();
}

int AppDialog::titleHeight(int inner) const {
    const int height = _title->heightForWidth(inner);
    return height >= 0 ? height : _title->sizeHint().height();
}

int AppDialog::buttonsHeight(int inner) const {
    return layoutHeight(_buttonRow->layout(), inner);
}

int AppDialog::bodyHeight(int inner) const {
    return layoutHeight(_bodyLayout, inner);
}

int AppDialog::fixedHeight(int inner) const {
    return 2 * padding + titleHeight(inner) + titleGap + buttonGap + buttonsHeight(inner);
}

int AppDialog::naturalHeight(int width) const {
    const int inner = width - 2 * padding;
    return fixedHeight(inner) + bodyHeight(inner);
}

int AppDialog::shownBodyHeight(int inner, int room) const {
    if (bodyHeight(inner) <= room)
        return bodyHeight(inner);
    // The body scrolls: it shows down to the end of the last of its parts that fits whole, so the
    // card does not open on half a field, unless that would leave two thirds of the room empty
    // (a tall part, a picture, is then cut all the same).
    const QMargins margins = _bodyLayout->contentsMargins();
    int y = margins.top();
    int best = 0;
    bool first = true;
    for (int i = 0; i < _bodyLayout->count(); ++i) {
        QLayoutItem *item = _bodyLayout->itemAt(i);
        const bool shown = !item->isEmpty();
        if (shown && !first)
            y += _bodyLayout->spacing();
        y += itemHeight(item, inner - margins.left() - margins.right());
        if (y > room)
            break;
        if (shown) {
            best = y;
            first = false;
        }
    }
    return best * 3 >= room ? best : room;
}

int AppDialog::heightWithin(int width, int available) const {
    const int inner = width - 2 * padding;
    const int fixed = fixedHeight(inner);
    return std::min(available, fixed + shownBodyHeight(inner, std::max(0, available - fixed)));
}

void AppDialog::placeParts() {
    const int inner = std::max(0, width() - 2 * padding);
    const int buttons = buttonsHeight(inner);
    const int buttonsTop = std::max(0, height() - padding - buttons);
    // The buttons always show whole; the title takes what it needs above them, the body the rest.
    const int title = std::min(titleHeight(inner), std::max(0, buttonsTop - padding));
    const int bodyTop = padding + title + titleGap;
    const int room = std::max(0, buttonsTop - buttonGap - bodyTop);
    const bool scrolls = bodyHeight(inner) > room;
    // A scrolling body shows its bar in the right padding, so its content keeps the width of the
    // title and the buttons.
    const int bar = _scroll->verticalScrollBar()->sizeHint().width();
    const int gutter = scrolls ? std::min(padding / 2, bar) + scrollBarGap : 0;
    const Qt::ScrollBarPolicy policy = scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    if (_scroll->verticalScrollBarPolicy() != policy) {
        _scroll->setVerticalScrollBarPolicy(policy);
        static_cast<BodyScroll *>(_scroll)->setViewportMargins(0, 0, scrolls ? scrollBarGap : 0, 0);
    }
    _title->setGeometry(padding, padding, inner, title);
    _scroll->setGeometry(padding, bodyTop, inner + gutter, room);
    _buttonRow->setGeometry(padding, buttonsTop, inner, buttons);
}

QList<QWidget *> AppDialog::focusChain() const {
    QList<QWidget *> chain;
    QWidget *widget = const_cast<AppDialog *>(this);
    // The focus chain runs through the whole window; keep the part inside this card.
    for (QWidget *next = widget->nextInFocusChain(); next && next != this; next = next->nextInFocusChain()) {
        if (isAncestorOf(next) && tabFocusable(next))
            chain.append(next);
    }
    return chain;
}

bool AppDialog::focusNextPrevChild(bool next) {
    const QList<QWidget *> chain = focusChain();
    if (chain.isEmpty())
        return true;
    const qsizetype at = chain.indexOf(focusWidget());
    qsizetype target;
    if (at < 0)
        target = next ? 0 : chain.size() - 1;
    else
        target = (at + (next ? 1 : chain.size() - 1)) % chain.size();
    chain.at(target)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void AppDialog::keyPressEvent(QKeyEvent *event) {
    const bool plain = event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (_cancelButton && _cancelButton->isEnabled())
            _cancelButton->click();
        else if (!_cancelButton)
            reject();
        event->accept();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && plain) {
        QWidget *focused = focusWidget();
        if (focused && keepsEnter(focused)) {
            event->ignore();
            return;
        }
        // A focused push button takes Enter; a switch, tick box or chip leaves it to the default.
        auto *focusedButton = qobject_cast<QAbstractButton *>(focused);
        if (focusedButton && !focusedButton->isCheckable() && isAncestorOf(focusedButton)) {
            if (focusedButton->isEnabled())
                focusedButton->click();
        } else if (_defaultButton && _defaultButton->isEnabled()) {
            _defaultButton->click();
        }
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void AppDialog::paintEvent(QPaintEvent *) {
    const AppTheme &theme = AppTheme::current();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    painter.fillPath(path, theme.color(ColorRole::surface));
    QColor border = theme.color(ColorRole::border);
    border.setAlphaF(0.85f);
    painter.setPen(QPen(border, 1));
    painter.drawPath(path);
}

} // namespace quorvel
