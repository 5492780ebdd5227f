#pragma once

#include "core/components/hover_card.h"
#include "data/models/trade_models.h"

#include <QDateTime>
#include <QString>

#include <optional>

class QLabel;

namespace quorvel {

class AppBadge;
class AppStrings;
class BusyButton;
class ClampedLabel;
class FlowLayout;
class IconTile;
class SplitLayout;

// One open task of the pool: the type's icon tile and badges (type, "PUBLISHED", and "posted by
// me" on the member's own task), the title (two lines at most) and the description (three), then
// the publisher's avatar and number, the budget, the delivery period and the claim button. From
// 720 wide the footer is one row; narrower, the publisher line stands above the rest. Lifts while
// hovered.
//
// The claim button reads `claiming` while this task's claim runs and `ownTask` on the member's own
// task; it is enabled exactly when the task is not the member's own and its claim is not running.
class TaskCard : public HoverCard {
    Q_OBJECT
public:
    static constexpr int oneRowFooterWidth = 720;

    // What the card shows; compared as a whole, so an unchanged sync costs one comparison.
    struct View {
        TaskItem task;
        std::optional<qint64> memberAccountId;
        bool claimRunning = false;
        QString deadline; // deadlineLabel of the task's deadline
        QString language; // the strings' language, so a language change relabels
        bool operator==(const View &) const = default;
    };

    explicit TaskCard(QWidget *parent = nullptr);

    void sync(const AppStrings &strings, const View &view);
    bool isOwnTask() const;
    qint64 taskId() const { return _view.task.id; }

    BusyButton *claimButton() const { return _claim; }
    ClampedLabel *titleLabel() const { return _title; }
    ClampedLabel *descriptionLabel() const { return _description; }
    QLabel *avatarLabel() const { return _avatar; }
    QLabel *publisherLabel() const { return _publisher; }
    AppBadge *ownBadge() const { return _ownBadge; }
    bool footerInOneRow() const;

Q_SIGNALS:
    void claimRequested(const TaskItem &task);

private:
    View _view;
    bool _synced = false;
    IconTile *_tile;
    AppBadge *_typeBadge;
    AppBadge *_publishedBadge;
    AppBadge *_ownBadge;
    ClampedLabel *_title;
    ClampedLabel *_description;
    QLabel *_avatar;
    QLabel *_publisher;
    QLabel *_budgetLabel;
    QLabel *_budgetValue;
    QLabel *_deliveryLabel;
    QLabel *_deliveryValue;
    BusyButton *_claim;
    SplitLayout *_footer;
};

} // namespace quorvel
