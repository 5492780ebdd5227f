#pragma once

#include "core/components/arranged_layout.h"

namespace quorvel {

// A row of buttons at their natural widths, aligned to the right end, `spacing` apart; when they do
// not fit the width they stack, each across the full width, the last one (the confirming button
// of a dialog) on top. Hidden buttons take no room.
//
//     auto *row = new ButtonRowLayout(buttonBar);
//     row->addWidget(cancel);
//     row->addWidget(confirm);
class ButtonRowLayout : public ArrangedLayout {
    Q_OBJECT
public:
    explicit ButtonRowLayout(QWidget *parent = nullptr, int spacing = 10);

    void setSpacing(int spacing) override;
    int spacing() const override { return _spacing; }
    // Whether the buttons stood in one row at the last geometry.
    bool isRow() const { return _row; }

    QSize sizeHint() const override;
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }

protected:
    int arrange(const QRect &area, bool apply) const override;

private:
    int _spacing;
    mutable bool _row = true;
};

} // namespace quorvel
