#pragma once

#include "core/components/badge_flow.h"
#include "core/components/clamped_text.h"
#include "core/components/hover_card.h"
#include "core/components/painted_text.h"
#include "core/components/width_cache.h"
#include "data/models/trade_models.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace quorvel {

class AppStrings;
class BusyButton;

// One open task of the pool: the type's icon tile and badges (type, "PUBLISHED", and "posted by
// me" on the member's own task), the title (two lines at most) and the description (three), then
// the publisher's avatar and number, the budget, the delivery period and the claim button. From
// 720 wide the footer is one row; narrower, the publisher line stands above the rest. Lifts while
// hovered.
//
// The claim button reads `claiming` while this task's claim runs and `ownTask` on the member's own
// task; it is enabled exactly when the task is not the member's own and its claim is not running.
//
// The claim button is the card's only child widget: the card lays its other parts out once per
// task and width and draws them itself. Its texts are reported to layout checks as painted texts,
// and tests read what it draws through the accessors below.
class TaskCard : public HoverCard, public PaintedTextSource {
    Q_OBJECT
public:
    static constexpr int oneRowFooterWidth = 720;
    static constexpr int titleMaxLines = 2;
    static constexpr int descriptionMaxLines = 3;
    static constexpr int tileSize = 44;
    static constexpr int avatarSize = 32;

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
    bool footerInOneRow() const { return layout().oneRow; }

    // What the card draws, where, at its current width (in the card's coordinates).
    QString tileIcon() const { return _icon; }
    QColor accentColor() const { return _accent; }
    QRect tileRect() const;
    QString typeBadgeText() const { return _typeText; }
    bool showsOwnBadge() const { return isOwnTask(); }
    QString ownBadgeText() const { return _ownText; }
    QStringList badgeTexts() const;
    QString titleText() const { return _title.text(); }
    QStringList titleLines() const { return _title.linesAt(layout().textWidth).lines; }
    QRect titleRect() const;
    QString descriptionText() const { return _description.text(); }
    QStringList descriptionLines() const;
    bool isDescriptionCut() const;
    QRect descriptionRect() const;
    QString avatarText() const { return _avatarText; }
    QRect avatarRect() const;
    QString publisherText() const { return _publisherText; }
    QString budgetText() const { return _budgetValue; }
    QString deliveryText() const { return _deliveryValue; }

    QList<PaintedText> paintedTexts() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void claimRequested(const TaskItem &task);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void placeControls() override;

private:
    // Where each part goes at one width, with the box's top at 0; empty rectangles for parts not
    // shown.
    struct Layout {
        int width = -1;
        int height = 0; // the card's, the lift's room included
        int textWidth = 0;
        QRect tile;
        BadgeFlow badges;
        QRect title;
        QRect description;
        QRect divider;
        bool oneRow = false;
        QRect avatar;
        QRect publisher;
        QRect budgetLabel;
        QRect budgetValue;
        QRect deliveryLabel;
        QRect deliveryValue;
        QRect claim;
    };
    Layout layOut(int width) const;
    const Layout &layoutFor(int width) const {
        return _layouts.at(width, [this](int w) { return layOut(w); });
    }
    const Layout &layout() const { return layoutFor(width()); }
    void forgetLayouts() { _layouts.forget(); }
    QList<BadgeSpec> badges() const;
    QList<PaintedText> textsInBox(const Layout &at) const;
    void followClaimSize();

    View _view;
    bool _synced = false;
    QString _icon;
    QColor _accent;
    QString _typeText;
    QString _ownText;
    ClampedText _title;
    ClampedText _description;
    QString _avatarText;
    QString _publisherText;
    QString _budgetLabel;
    QString _budgetValue;
    QString _deliveryLabel;
    QString _deliveryValue;
    QFont _badgeFont;
    QFont _avatarFont;
    QFont _publisherFont;
    QColor _publisherColor;
    QFont _metaLabelFont;
    QColor _metaLabelColor;
    QFont _metaValueFont;
    QColor _metaValueColor;
    QSize _claimHint;
    BusyButton *_claim;
    WidthCache<Layout> _layouts;
};

} // namespace quorvel
