#pragma once

#include "core/components/badge_flow.h"
#include "core/components/clamped_text.h"
#include "core/components/painted_text.h"
#include "core/components/width_cache.h"
#include "data/models/trade_models.h"

#include <QString>
#include <QWidget>

namespace quorvel {

class AppStrings;
class BusyButton;

// One of the member's own tasks, in a white panel: status, type and number badges, the title, the
// description (two lines at most), the amount, the deadline and the fund hold; then the one step
// the publisher may take now: publish a draft, or cancel a published task. From 720 wide the
// button stands at the right of the content; narrower, under it.
//
// The buttons are the card's only child widgets, made when a task first needs them: the card lays
// its other parts out once per task and width and draws them itself (the panel's box and shadow
// too). Its texts are reported to layout checks as painted texts, and tests read what it draws
// through the accessors below.
class MyTaskCard : public QWidget, public PaintedTextSource {
    Q_OBJECT
public:
    static constexpr int oneRowWidth = 720;
    static constexpr int titleMaxLines = 2;
    static constexpr int descriptionMaxLines = 2;
    static constexpr int metaIconSize = 16;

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

    // What the card draws, where, at its current width (in the card's coordinates).
    QString statusBadgeText() const { return _statusText; }
    QColor statusColor() const { return _statusColor; }
    QString typeBadgeText() const { return _typeText; }
    QString numberBadgeText() const { return _numberText; }
    QStringList badgeTexts() const;
    QString titleText() const { return _title.text(); }
    QStringList titleLines() const;
    QRect titleRect() const { return layout().title; }
    QString descriptionText() const { return _description.text(); }
    QStringList descriptionLines() const;
    QString amountText() const { return _amountText; }
    QString deadlineText() const { return _view.deadline; }
    bool showsFundHold() const { return _view.task.fundHoldId.has_value(); }
    QString fundHoldText() const { return _fundHoldText; }
    QRect metaRect() const { return layout().meta; }
    // The buttons, once made (null before a task of this card needed one); hidden while the task's
    // status offers them not.
    BusyButton *publishButton() const { return _publish; }
    BusyButton *cancelButton() const { return _cancel; }
    bool buttonsBesideContent() const { return layout().beside; }

    QList<PaintedText> paintedTexts() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void publishRequested(const TaskItem &task);
    void cancelRequested(const TaskItem &task);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct MetaItem {
        const char *icon;
        QString text;
        QRect iconBox;
        QRect textBox;
    };
    // Where each part goes at one width.
    struct Layout {
        int width = -1;
        int height = 0;
        bool beside = false;
        BadgeFlow badges;
        QRect title;
        QRect description;
        QRect meta; // all the items
        QList<MetaItem> items;
        QRect button;
    };
    Layout layOut(int width) const;
    const Layout &layoutFor(int width) const {
        return _layouts.at(width, [this](int w) { return layOut(w); });
    }
    const Layout &layout() const { return layoutFor(width()); }
    void forgetLayouts() { _layouts.forget(); }
    QList<BadgeSpec> badges() const;
    BusyButton *shownButton() const;
    BusyButton *makeButton(const QString &variant, const char *icon, const char *name);
    void placeButtons();
    void followButtonSize();

    View _view;
    bool _synced = false;
    QString _statusText;
    QColor _statusColor;
    QString _typeText;
    QString _numberText;
    ClampedText _title;
    ClampedText _description;
    QString _amountText;
    QString _fundHoldText;
    QString _publishLabel;
    QString _cancelLabel;
    QFont _badgeFont;
    QFont _metaFont;
    QColor _metaColor;
    QSize _buttonHint;
    BusyButton *_publish = nullptr;
    BusyButton *_cancel = nullptr;
    WidthCache<Layout> _layouts;
};

} // namespace quorvel
