#pragma once

#include <QLayout>
#include <QList>

namespace quorvel {

// The common part of the shared layout helpers: a list of children placed by
// one `arrange` function that also tells the height it needs at a width, so
// height-for-width and geometry always agree.
class ArrangedLayout : public QLayout {
    Q_OBJECT
public:
    explicit ArrangedLayout(QWidget *parent = nullptr);
    ~ArrangedLayout() override;

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    // As wide as the widest child's minimum; any height.
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    void invalidate() override;

protected:
    // Places the children inside `area` when `apply` is true; gives the height
    // they take at the area's width either way.
    virtual int arrange(const QRect &area, bool apply) const = 0;

    const QList<QLayoutItem *> &items() const { return _items; }
    QSize withMargins(const QSize &size) const;

private:
    QList<QLayoutItem *> _items;
    mutable int _cachedWidth = -1;
    mutable int _cachedHeight = 0;
};

} // namespace quorvel
