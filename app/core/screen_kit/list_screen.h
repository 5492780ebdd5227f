#pragma once

#include "core/screen_kit/coalesced_call.h"
#include "core/screen_kit/screen_scroll.h"
#include "core/screen_kit/virtual_keyed_list.h"

#include <QString>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <functional>

class QVBoxLayout;

namespace quorvel {

class BusyButton;
class PageHeader;
class PullToRefresh;

// The frame every list screen stands in: the page background, the scrolling centred column
// (ScreenScroll) with the page header at its top, pull-to-refresh on that column, and one sync()
// that runs once per event-loop turn however often it is scheduled and again whenever the
// language changes. The screen fills the column under the header with what is its own (figures,
// chips, filters, side columns, the list in its empty and loading switch) and writes sync():
//
//     CommunityPage::CommunityPage(PlatformController *controller, QWidget *parent)
//         : ListScreen({QStringLiteral("community"), maxContentWidth, [this] { return load(); }}, parent) {
//         _header->setAction(_create = new BusyButton(...));
//         column()->addWidget(_summary = new CommunitySummary);
//         _cards = makeList<PostCard::View, PostCard>(QStringLiteral("post-list"), 12, key, create, update);
//         ...
//         connect(controller, &PlatformController::changed, this, &ListScreen::scheduleSync);
//         sync();
//     }
class ListScreen : public QWidget {
    Q_OBJECT
public:
    struct Frame {
        // Names the screen "<name>-page" and its scroll column "<name>-scroll".
        QString name;
        int maxContentWidth = 0;
        // What a pull past the threshold runs (it reports its own failures).
        std::function<QCoro::Task<void>()> refresh;
    };

    ~ListScreen() override;

    // Brings every part in step with what the screen shows.
    virtual void sync() = 0;
    // Runs sync() once on a later turn of the event loop, however often it is called before.
    void scheduleSync() { _sync.schedule(); }

    PageHeader *header() const { return _header; }
    ScreenScroll *scrollArea() const { return _scroll; }
    PullToRefresh *pullToRefresh() const { return _pull; }

protected:
    ListScreen(Frame frame, QWidget *parent);

    // The column under the header; the screen adds its parts and, last, a stretch.
    QVBoxLayout *column() const;
    // An outlined refresh button at the header's end, named "<name>-refresh", that runs the
    // frame's refresh; the screen gives it its label and its busy or enabled state in sync().
    BusyButton *addHeaderRefresh();

    // A virtualised list of cards in the screen's scroll column, named and spaced.
    template <typename Item, typename Card>
    VirtualKeyedList<Item, Card> *makeList(const QString &name, int spacing,
                                           typename VirtualKeyedList<Item, Card>::KeyOf key,
                                           typename VirtualKeyedList<Item, Card>::Create create,
                                           typename VirtualKeyedList<Item, Card>::Update update) {
        auto *list =
            new VirtualKeyedList<Item, Card>(_scroll, std::move(key), std::move(create), std::move(update));
        list->setObjectName(name);
        list->setSpacing(spacing);
        return list;
    }

    // Starts an operation without waiting for it; the operations report their own failures and a
    // dropped task runs to its end.
    static void startDetached(QCoro::Task<void> task) { Q_UNUSED(task); }

    // Named as the screens name them in their sync code.
    ScreenScroll *const _scroll;
    PageHeader *const _header;
    PullToRefresh *const _pull;

private:
    QString _name;
    std::function<QCoro::Task<void>()> _refresh;
    CoalescedCall _sync{this, [this] { sync(); }};
};

} // namespace quorvel
