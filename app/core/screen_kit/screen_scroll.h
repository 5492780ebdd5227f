#pragma once

#include <QScrollArea>

class QVBoxLayout;

namespace quorvel {

// The scrolling body of a content screen: the page background, a vertical scroll bar only, and a
// column centred in the width that is at most `maxWidth` wide, inside the screens' margins
// (32 at the sides and bottom, 30 on top). The screen fills the column top to bottom:
//
//     _scroll = new ScreenScroll(1180, this);
//     _scroll->column()->addWidget(_header);
//     ...
//     _scroll->column()->addStretch(1);
class ScreenScroll : public QScrollArea {
    Q_OBJECT
public:
    static constexpr int sideMargin = 32;
    static constexpr int topMargin = 30;
    static constexpr int bottomMargin = 32;

    explicit ScreenScroll(int maxWidth, QWidget *parent = nullptr, int spacing = 20);

    QVBoxLayout *column() const { return _column; }
    // The centred column's widget (at most maxWidth wide).
    QWidget *columnWidget() const { return _columnWidget; }

private:
    QWidget *_columnWidget;
    QVBoxLayout *_column;
};

} // namespace quorvel
