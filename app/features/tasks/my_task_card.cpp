#include "features/tasks/my_task_card.h"

#include "core/components/app_badge.h"
#include "core/components/busy_button.h"
#include "core/components/clamped_label.h"
#include "core/components/flow_layout.h"
#include "core/components/icon_view.h"
#include "core/components/split_layout.h"
#include "core/format/money_format.h"
#include "core/format/status_format.h"
#include "core/localization/app_strings.h"
#include "core/screen_kit/shown.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace quorvel {

namespace {

constexpr int cardPadding = 20;
const QColor indigo(0xFF5B5CE2);

QColor soft(QColor color) {
    color.setAlphaF(0.10f);
    return color;
}

// A small grey item: an icon and a text.
QWidget *metaItem(const char *icon, QLabel *&label, const char *name) {
    const AppTheme &theme = AppTheme::current();
    auto *item = new QWidget;
    item->setObjectName(QLatin1String(name));
    auto *row = new QHBoxLayout(item);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    row->addWidget(new IconView(QLatin1String(icon), theme.color(ColorRole::mutedText), 16), 0,
                   Qt::AlignVCenter);
    label = new QLabel;
    label->setObjectName(QLatin1String(name) + QStringLiteral("-text"));
    label->setTextFormat(Qt::PlainText);
    theme.applyTextStyle(label, TextRole::bodySmall);
    row->addWidget(label);
    return item;
}

} // namespace

MyTaskCard::MyTaskCard(QWidget *parent) : AppPanel(nullptr, cardPadding, QColor(), parent) {
    setObjectName(QStringLiteral("my-task-card"));
    auto *body = new QWidget;
    _split = new SplitLayout(oneRowWidth - 2 * cardPadding, body);
    _split->setRowSpacing(20);
    _split->setStackSpacing(14);
    _split->setRowAlignment(Qt::AlignVCenter);
    _split->setSecondStackedAlignment(Qt::AlignLeft);

    auto *texts = new QWidget;
    auto *column = new QVBoxLayout(texts);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto *badges = new QWidget;
    auto *badgeFlow = new FlowLayout(badges, 6, 6);
    _status = new AppBadge;
    _status->setObjectName(QStringLiteral("my-task-status"));
    _type = new AppBadge;
    _type->setObjectName(QStringLiteral("my-task-type"));
    _number = new AppBadge;
    _number->setObjectName(QStringLiteral("my-task-number"));
    badgeFlow->addWidget(_status);
    badgeFlow->addWidget(_type);
    badgeFlow->addWidget(_number);
    column->addWidget(badges);
    _title = new ClampedLabel(2);
    _title->setObjectName(QStringLiteral("my-task-title"));
    _title->setTextStyle(TextRole::titleLarge);
    column->addWidget(_title);
    _description = new ClampedLabel(2);
    _description->setObjectName(QStringLiteral("my-task-description"));
    _description->setTextStyle(TextRole::bodyMedium);
    column->addWidget(_description);
    auto *meta = new QWidget;
    auto *metaFlow = new FlowLayout(meta, 18, 6);
    metaFlow->addWidget(metaItem(icons::payments, _amount, "my-task-amount"));
    metaFlow->addWidget(metaItem(icons::calendar, _deadline, "my-task-deadline"));
    _fundHoldItem = metaItem(icons::lock, _fundHold, "my-task-fund-hold");
    metaFlow->addWidget(_fundHoldItem);
    column->addSpacing(2);
    column->addWidget(meta);

    _buttons = new QWidget;
    auto *buttons = new QHBoxLayout(_buttons);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(10);
    _publish = new BusyButton(QStringLiteral("filled"), QLatin1String(icons::publish));
    _publish->setObjectName(QStringLiteral("my-task-publish"));
    _cancel = new BusyButton(QStringLiteral("outlined"), QLatin1String(icons::close));
    _cancel->setObjectName(QStringLiteral("my-task-cancel"));
    buttons->addWidget(_publish);
    buttons->addWidget(_cancel);
    _publish->hide();
    _cancel->hide();

    _split->addWidget(texts);
    _split->addWidget(_buttons);
    contentLayout()->addWidget(body);

    connect(_publish, &QPushButton::clicked, this, [this] { Q_EMIT publishRequested(_view.task); });
    connect(_cancel, &QPushButton::clicked, this, [this] { Q_EMIT cancelRequested(_view.task); });
}

bool MyTaskCard::buttonsBesideContent() const {
    return _split->isSideBySide();
}

void MyTaskCard::sync(const AppStrings &s, const View &view) {
    if (_synced && view == _view)
        return;
    const bool taskChanged = !_synced || view.task != _view.task || view.language != _view.language ||
                             view.deadline != _view.deadline;
    _view = view;
    _synced = true;
    const TaskItem &task = _view.task;
    if (taskChanged) {
        const QColor statusColor = taskStatusColor(task.status);
        _status->setText(taskStatusLabel(s, task.status));
        _status->setColors(statusColor, soft(statusColor));
        _type->setText(taskTypeLabel(s, task.type));
        _type->setColors(indigo, soft(indigo));
        _number->setText(QStringLiteral("#") + QString::number(task.id));
        _number->setColors(indigo, soft(indigo));
        _title->setText(task.title);
        _description->setText(task.description);
        setShown(_description, !task.description.isEmpty());
        _amount->setText(formatMoney(task.amountMinor, task.currency));
        _deadline->setText(_view.deadline);
        if (task.fundHoldId)
            _fundHold->setText(QStringLiteral("#") + QString::number(*task.fundHoldId));
        setShown(_fundHoldItem, task.fundHoldId.has_value());
        _publish->setLabel(s.t(QStringLiteral("publishAndFreeze")));
        _cancel->setLabel(s.t(QStringLiteral("cancelTask")));
        setAccessibleName(task.title);
        const QString suffix = QLatin1Char('-') + QString::number(task.id);
        if (objectName() != QStringLiteral("my-task-card") + suffix) {
            setObjectName(QStringLiteral("my-task-card") + suffix);
            _publish->setObjectName(QStringLiteral("my-task-publish") + suffix);
            _cancel->setObjectName(QStringLiteral("my-task-cancel") + suffix);
        }
    }
    const bool draft = task.status == QLatin1String("DRAFT");
    const bool published = task.status == QLatin1String("PUBLISHED");
    setShown(_publish, draft);
    setShown(_cancel, published);
    setShown(_buttons, draft || published);
    _publish->setActionState(!_view.actionRunning, _view.publishRunning);
    _cancel->setActionState(!_view.actionRunning, _view.cancelRunning);
}

} // namespace quorvel
