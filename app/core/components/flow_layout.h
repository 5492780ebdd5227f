#pragma once

#include "core/components/arranged_layout.h"

namespace quorvel {

// Children at their natural size, left to right, wrapping to a new line when
// the next one would pass the right edge (chips, filter buttons, badges).
// A child wider than the whole width is narrowed to it. Lines are
// `verticalSpacing` apart; children of a line align to its top.
class FlowLayout : public ArrangedLayout {
    Q_OBJECT
public:
    explicit FlowLayout(QWidget *parent = nullptr, int horizontalSpacing = 8, int verticalSpacing = 8);

    void setHorizontalSpacing(int spacing);
    void setVerticalSpacing(int spacing);
    void setSpacing(int spacing) override;
    // The number of lines at the last geometry.
    int lineCount() const { return _lines; }

    QSize sizeHint() const override;
    Qt::Orientations expandingDirections() const override { return {}; }

protected:
    int arrange(const QRect &area, bool apply) const override;

private:
    int _horizontalSpacing;
    int _verticalSpacing;
    mutable int _lines = 0; // of the last applied arrangement
};

} // namespace quorvel
