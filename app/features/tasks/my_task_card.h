#pragma once

#include "core/components/app_panel.h"
#include "data/models/trade_models.h"

#include <QString>

class QLabel;

namespace quorvel {

class AppBadge;
class AppStrings;
class BusyButton;
class ClampedLabel;
class SplitLayout;

// One of the member's own tasks, in a white panel: status, type and number badges, the title, the
// description (two lines at most), the amount, the deadline and the fund hold; then the one step
// the publisher may take now: publish a draft, or cancel a published task. From 720 wide the
// button stands at the right of the content; narrower, under it.
class MyTaskCard : public AppPanel {
    Q_OBJECT
public:
    static constexpr int oneRowWidth = 720;

    struct View {
        TaskItem task;
        QString deadline;           // deadlineLabel of the task's deadline
        bool actionRunning = false; // some action runs: the buttons wait
        bool publishRunning = false;
        bool cancelRunning = false;
        QString language;
        bool operator==(const View &) const = default;
    };

    explicit MyTaskCard(QWidget *parent = nullptr);

    void sync(const AppStrings &strings, const View &view);
    qint64 taskId() const { return _view.task.id; }

    AppBadge *statusBadge() const { return _status; }
    AppBadge *typeBadge() const { return _type; }
    AppBadge *numberBadge() const { return _number; }
    ClampedLabel *titleLabel() const { return _title; }
    ClampedLabel *descriptionLabel() const { return _description; }
    QLabel *amountLabel() const { return _amount; }
    QLabel *deadlineLabel() const { return _deadline; }
    QWidget *fundHoldItem() const { return _fundHoldItem; }
    QLabel *fundHoldLabel() const { return _fundHold; }
    BusyButton *publishButton() const { return _publish; }
    BusyButton *cancelButton() const { return _cancel; }
    bool buttonsBesideContent() const;

Q_SIGNALS:
    void publishRequested(const TaskItem &task);
    void cancelRequested(const TaskItem &task);

private:
    View _view;
    bool _synced = false;
    AppBadge *_status;
    AppBadge *_type;
    AppBadge *_number;
    ClampedLabel *_title;
    ClampedLabel *_description;
    QLabel *_amount;
    QLabel *_deadline;
    QWidget *_fundHoldItem;
    QLabel *_fundHold;
    QWidget *_buttons;
    BusyButton *_publish;
    BusyButton *_cancel;
    SplitLayout *_split;
};

} // namespace quorvel
