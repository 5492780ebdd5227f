#include "features/marketplace/task_card.h"

#include "core/components/app_badge.h"
#include "core/components/busy_button.h"
#include "core/components/clamped_label.h"
#include "core/components/flow_layout.h"
#include "core/components/icon_tile.h"
#include "core/components/split_layout.h"
#include "core/components/tinted_label.h"
#include "core/format/money_format.h"
#include "core/format/status_format.h"
#include "core/localization/app_strings.h"
#include "core/screen_kit/action_state.h"
#include "core/screen_kit/label_text.h"
#include "core/screen_kit/shown.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "features/marketplace/marketplace_figures.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace quorvel {

namespace {

constexpr int cardPadding = 20;
const QColor publishedGreen(0xFF17A673);
const QColor publishedGreenSoft(0xE9, 0xF8, 0xF2);

QColor soft(QColor color) {
    color.setAlphaF(0.10f);
    return color;
}

// A small grey label over a bold value.
QWidget *taskMeta(QLabel *&label, QLabel *&value, const char *name) {
    auto *meta = new QWidget;
    meta->setObjectName(QLatin1String(name));
    auto *column = new QVBoxLayout(meta);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    AppTheme::current().applyTextStyle(label, TextRole::bodySmall);
    value = new QLabel;
    value->setObjectName(QLatin1String(name) + QStringLiteral("-value"));
    value->setTextFormat(Qt::PlainText);
    AppTheme::current().applyTextStyle(value, TextRole::labelLarge);
    column->addWidget(label);
    column->addWidget(value);
    return meta;
}

// The publisher's avatar: digits in white on a rounded square of the type's accent colour.
class AvatarSquare : public QLabel {
public:
    AvatarSquare() {
        setTextFormat(Qt::PlainText);
        setFont(themeFont(12, 700));
        setAlignment(Qt::AlignCenter);
        setFixedSize(32, 32);
        QPalette palette = this->palette();
        palette.setColor(QPalette::WindowText, Qt::white);
        setPalette(palette);
    }
    void setFill(const QColor &fill) {
        if (fill != _fill) {
            _fill = fill;
            update();
        }
    }

protected:
    void paintEvent(QPaintEvent *event) override {
        {
            QPainter painter(this);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(_fill);
            painter.drawRoundedRect(QRectF(rect()), 9, 9);
        }
        QLabel::paintEvent(event);
    }

private:
    QColor _fill;
};

} // namespace

TaskCard::TaskCard(QWidget *parent) : HoverCard(parent, cardPadding) {
    setObjectName(QStringLiteral("task-card"));
    const AppTheme &theme = AppTheme::current();
    QVBoxLayout *content = contentLayout();

    auto *header = new QHBoxLayout;
    header->setSpacing(14);
    _tile = new IconTile(QString(), QColor(), 44);
    header->addWidget(_tile, 0, Qt::AlignTop);
    auto *headerTexts = new QVBoxLayout;
    headerTexts->setSpacing(8);
    auto *badges = new QWidget;
    auto *badgeFlow = new FlowLayout(badges, 6, 6);
    _typeBadge = new AppBadge;
    _typeBadge->setObjectName(QStringLiteral("task-type-badge"));
    _publishedBadge = new AppBadge(QStringLiteral("PUBLISHED"), publishedGreen, publishedGreenSoft,
                                   QLatin1String(icons::globe));
    _ownBadge = new AppBadge;
    _ownBadge->setObjectName(QStringLiteral("task-own-badge"));
    _ownBadge->hide();
    badgeFlow->addWidget(_typeBadge);
    badgeFlow->addWidget(_publishedBadge);
    badgeFlow->addWidget(_ownBadge);
    headerTexts->addWidget(badges);
    _title = new ClampedLabel(2);
    _title->setObjectName(QStringLiteral("task-title"));
    _title->setTextStyle(TextRole::titleLarge);
    headerTexts->addWidget(_title);
    header->addLayout(headerTexts, 1);
    content->addLayout(header);
    content->addSpacing(12);

    _description = new ClampedLabel(3);
    _description->setObjectName(QStringLiteral("task-description"));
    _description->setTextStyle(TextRole::bodyMedium);
    content->addWidget(_description);
    content->addSpacing(16);
    auto *divider = new QFrame;
    divider->setProperty("role", QStringLiteral("divider"));
    content->addWidget(divider);
    content->addSpacing(14);

    auto *footer = new QWidget;
    _footer = new SplitLayout(oneRowFooterWidth - 2 * cardPadding, footer);
    _footer->setRowSpacing(16);
    _footer->setStackSpacing(14);
    _footer->setRowAlignment(Qt::AlignVCenter);

    auto *publisher = new QWidget;
    auto *publisherRow = new QHBoxLayout(publisher);
    publisherRow->setContentsMargins(0, 0, 0, 0);
    publisherRow->setSpacing(10);
    _avatar = new AvatarSquare;
    _avatar->setObjectName(QStringLiteral("task-avatar"));
    _publisher = new QLabel;
    _publisher->setObjectName(QStringLiteral("task-publisher"));
    _publisher->setTextFormat(Qt::PlainText);
    theme.applyTextStyle(_publisher, TextRole::bodyMedium);
    publisherRow->addWidget(_avatar);
    publisherRow->addWidget(_publisher, 1);

    auto *actions = new QWidget;
    auto *actionRow = new QHBoxLayout(actions);
    actionRow->setContentsMargins(0, 0, 0, 0);
    actionRow->setSpacing(22);
    actionRow->addWidget(taskMeta(_budgetLabel, _budgetValue, "task-budget"));
    actionRow->addWidget(taskMeta(_deliveryLabel, _deliveryValue, "task-delivery"));
    actionRow->addStretch(1);
    _claim = new BusyButton(QStringLiteral("filled"), QString());
    _claim->setObjectName(QStringLiteral("task-claim"));
    actionRow->addWidget(_claim);

    _footer->addWidget(publisher);
    _footer->addWidget(actions);
    content->addWidget(footer);

    connect(_claim, &QPushButton::clicked, this, [this] { Q_EMIT claimRequested(_view.task); });
}

bool TaskCard::isOwnTask() const {
    return _view.memberAccountId && *_view.memberAccountId == _view.task.publisherAccountId;
}

bool TaskCard::footerInOneRow() const {
    return _footer->isSideBySide();
}

void TaskCard::sync(const AppStrings &s, const View &view) {
    if (_synced && view == _view)
        return;
    const bool taskChanged = !_synced || view.task != _view.task || view.language != _view.language;
    _view = view;
    _synced = true;
    const TaskItem &task = _view.task;
    const bool own = isOwnTask();

    if (taskChanged) {
        const TaskTypeAccent accent = taskTypeAccent(task.type);
        _tile->setIcon(accent.icon, accent.color);
        _typeBadge->setText(taskTypeLabel(s, task.type));
        _typeBadge->setColors(accent.color, soft(accent.color));
        _title->setText(task.title);
        _description->setText(task.description);
        setShown(_description, !task.description.isEmpty());
        const QString digits = avatarDigits(task.publisherAccountId);
        setTextIfChanged(_avatar, digits);
        static_cast<AvatarSquare *>(_avatar)->setFill(accent.color);
        setTextIfChanged(_publisher, s.t(QStringLiteral("buyer")) + QStringLiteral(" #") +
                                         QString::number(task.publisherAccountId));
        setTextIfChanged(_budgetLabel, s.t(QStringLiteral("budget")));
        setTextIfChanged(_budgetValue, formatMoney(task.amountMinor, task.currency));
        setTextIfChanged(_deliveryLabel, s.t(QStringLiteral("delivery")));
        setAccessibleName(task.title);
    }
    setTextIfChanged(_deliveryValue, _view.deadline);
    _ownBadge->setText(s.t(QStringLiteral("ownTask")));
    setShown(_ownBadge, own);

    QString label = s.t(QStringLiteral("claimTask"));
    if (_view.claimRunning)
        label = s.t(QStringLiteral("claiming"));
    else if (own)
        label = s.t(QStringLiteral("ownTask"));
    _claim->setLabel(label);
    _claim->setActionState(!own && !_view.claimRunning, _view.claimRunning);
}

} // namespace quorvel
