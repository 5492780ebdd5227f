#pragma once

#include <QLayout>
#include <QList>

namespace quorvel {

// Children at their natural size, left to right, wrapping to a new line when
// the next one would pass the right edge (chips, filter buttons, badges).
// A child wider than the whole width is narrowed to it. Lines are
// `verticalSpacing` apart; children of a line align to its top.
class FlowLayout : public QLayout {
    Q_OBJECT
public:
    explicit FlowLayout(QWidget *parent = nullptr, int horizontalSpacing = 8, int verticalSpacing = 8);
    ~FlowLayout() override;

    void setHorizontalSpacing(int spacing);
    void setVerticalSpacing(int spacing);
    void setSpacing(int spacing) override;
    // The number of lines at the last geometry.
    int lineCount() const { return _lines; }

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    Qt::Orientations expandingDirections() const override { return {}; }
    void invalidate() override;

private:
    // Places the children (when `apply`); gives the height used and the line count.
    QPair<int, int> arrange(const QRect &area, bool apply) const;

    QList<QLayoutItem *> _items;
    int _horizontalSpacing;
    int _verticalSpacing;
    int _lines = 0;
    mutable int _cachedWidth = -1;
    mutable int _cachedHeight = 0;
};

} // namespace quorvel
