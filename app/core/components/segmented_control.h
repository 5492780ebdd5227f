#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QAbstractButton;
class QHBoxLayout;

namespace quorvel {

class ChipButton;

// Two or more joined parts with one selected: a pale track holding the parts, the selected part
// white with accent text. Always enabled. Keyed by value like ChoiceChips.
//
//     auto *filter = new SegmentedControl;
//     filter->setSegments({{"all", s.t("all")}, {"unread", s.t("unread")}});
//     filter->setSelected(_unreadOnly ? "unread" : "all");
//     connect(filter, &SegmentedControl::chosen, this, [this](const QString &value) { ... });
class SegmentedControl : public QWidget {
    Q_OBJECT
public:
    struct Segment {
        QString value;
        QString label;
    };
    static constexpr int trackPadding = 4;

    explicit SegmentedControl(QWidget *parent = nullptr);

    void setSegments(const QList<Segment> &segments);
    void setSelected(const QString &value);
    QString selected() const { return _selected; }
    QAbstractButton *segment(const QString &value) const;

Q_SIGNALS:
    void chosen(const QString &value);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QHBoxLayout *_row;
    QList<QAbstractButton *> _parts;
    QString _selected;
};

} // namespace quorvel
