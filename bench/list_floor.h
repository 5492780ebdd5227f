#pragma once

// The floor of the list benchmarks: what showing the same number of card-like rows costs the
// plainest good way, a QListView over a small model with a delegate that paints each row (a
// white rounded box with a title, two lines of text, a badge and an amount) at a fixed height.

#include <QAbstractListModel>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>
#include <functional>
#include <vector>

namespace quorvel::bench {

class FloorModel : public QAbstractListModel {
public:
    explicit FloorModel(int rows) : _rows(rows) {}
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : _rows; }
    QVariant data(const QModelIndex &index, int role) const override {
        if (role != Qt::DisplayRole)
            return {};
        return QStringLiteral("Task %1: a 30 second product clip").arg(index.row() + 1);
    }

private:
    int _rows;
};

class FloorDelegate : public QStyledItemDelegate {
public:
    static constexpr int rowHeight = 180;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override {
        return QSize(option.rect.width(), rowHeight);
    }
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QRectF box = QRectF(option.rect).adjusted(0, 6, 0, -6);
        QPainterPath path;
        path.addRoundedRect(box, 14, 14);
        painter->fillPath(path, Qt::white);
        painter->setPen(QColor(0xE4, 0xE7, 0xEE));
        painter->drawPath(path);
        const QRect inner = box.toRect().adjusted(20, 16, -20, -16);
        QFont title = option.font;
        title.setPixelSize(18);
        title.setBold(true);
        painter->setFont(title);
        painter->setPen(QColor(0x1D, 0x23, 0x33));
        painter->drawText(inner.adjusted(0, 30, -140, 0), Qt::AlignLeft | Qt::AlignTop,
                          index.data().toString());
        QFont body = option.font;
        body.setPixelSize(14);
        painter->setFont(body);
        painter->setPen(QColor(0x6B, 0x72, 0x80));
        painter->drawText(inner.adjusted(0, 62, 0, -40), Qt::AlignLeft | Qt::TextWordWrap,
                          QStringLiteral("Make a 30 second clip for the spring campaign; deliver an MP4 "
                                         "link with the storyboard and the prompts that were used."));
        painter->fillRect(QRect(inner.left(), inner.top(), 80, 22), QColor(0xEE, 0xEE, 0xFC));
        painter->setPen(QColor(0x5B, 0x5C, 0xE2));
        painter->drawText(QRect(inner.left(), inner.top(), 80, 22), Qt::AlignCenter, QStringLiteral("AI_VIDEO"));
        painter->setPen(QColor(0x1D, 0x23, 0x33));
        painter->drawText(inner, Qt::AlignRight | Qt::AlignTop, QStringLiteral("2,500.00 VND"));
        painter->restore();
    }
};

// Made, shown in the window's layout, laid out and painted by `settle`.
struct ListFloor {
    FloorModel model;
    FloorDelegate delegate;
    QListView view;

    explicit ListFloor(int rows) : model(rows) {
        view.setModel(&model);
        view.setItemDelegate(&delegate);
        view.setUniformItemSizes(true);
        view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        view.setFrameShape(QFrame::NoFrame);
    }
};

struct FloorFigures {
    double buildMs = 0;  // made, shown, laid out and painted
    double scrollMs = 0; // one viewport down, painted
};

// The floor for `rows` rows in `layout`'s window: the median of `rounds` builds and scrolls after
// one warm-up. `settle` lays out and paints the window until nothing is left to do; `settleScroll`
// (when given) is what follows the scroll instead.
inline FloorFigures measureFloor(QLayout *layout, int rows, int rounds, const std::function<void()> &settle,
                                 const std::function<void()> &settleScroll = {}) {
    std::vector<double> builds;
    std::vector<double> scrolls;
    for (int round = 0; round <= rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        auto *floor = new ListFloor(rows);
        layout->addWidget(&floor->view);
        floor->view.show();
        settle();
        const double build = double(timer.nsecsElapsed()) / 1e6;
        QScrollBar *bar = floor->view.verticalScrollBar();
        timer.restart();
        bar->setValue(bar->value() + floor->view.viewport()->height());
        (settleScroll ? settleScroll : settle)();
        const double scroll = double(timer.nsecsElapsed()) / 1e6;
        if (round > 0) {
            builds.push_back(build);
            scrolls.push_back(scroll);
        }
        delete floor;
        settle();
    }
    std::sort(builds.begin(), builds.end());
    std::sort(scrolls.begin(), scrolls.end());
    return {builds[builds.size() / 2], scrolls[scrolls.size() / 2]};
}

} // namespace quorvel::bench
