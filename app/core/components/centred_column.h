#pragma once

#include <QMargins>
#include <QWidget>

class QVBoxLayout;

namespace quorvel {

// The content column of a screen: its children fill the width given to them, at most `maxWidth`,
// centred in the area with at least `margins` around them (the scroll content of a page).
// Whole pixels go to the column: at widths up to maxWidth + the side margins it takes exactly
// the area less the margins.
//
//     auto *content = new CentredColumn(1500, QMargins(32, 30, 32, 32));
//     content->columnLayout()->addWidget(header);
//     scroll->setWidget(content);
class CentredColumn : public QWidget {
    Q_OBJECT
public:
    CentredColumn(int maxWidth, const QMargins &margins, QWidget *parent = nullptr);

    QVBoxLayout *columnLayout() const { return _layout; }
    int maxColumnWidth() const { return _maxWidth; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeColumn(int width);

    int _maxWidth;
    QMargins _margins;
    QVBoxLayout *_layout;
};

} // namespace quorvel
