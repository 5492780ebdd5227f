#pragma once

#include "core/components/painted_text.h"

#include <QRect>
#include <QString>
#include <QStringList>

class QPainter;

namespace quorvel {

class AppStrings;

// The three steps of a trade (claimed, delivered, accepted and settled) side by side, 10 apart.
// A step is reached when the trade's progress value is at least its threshold (0.3, 0.7, 1.0): an
// indigo circle with a white check, the label in dark text and a full bar under it; an open step
// has a grey circle, a grey label and an empty bar. Labels are cut to one line. The trade card
// draws it into a box of its own width and height().
class LifecycleBar {
public:
    static constexpr int stepGap = 10;
    static constexpr int circleSize = 18;
    static constexpr double thresholds[3] = {0.3, 0.7, 1.0};

    LifecycleBar();

    // The labels of the three steps and the trade's status; returns whether its height changed.
    bool sync(const AppStrings &strings, const QString &status);
    // How many steps are reached (0 to 3).
    int reachedSteps() const { return _reached; }
    QStringList labels() const { return _labels; }
    // The reached steps' labels, for the screen reader.
    QString reachedText() const;

    int height() const;
    void paint(QPainter &painter, const QRect &box, qreal devicePixelRatio) const;
    void appendTexts(QList<PaintedText> &texts, const QRect &box) const;

private:
    struct Step {
        QRect circle;
        QRect label;
        QRect bar;
    };
    Step stepAt(const QRect &box, int index) const;

    QFont _font;
    QStringList _labels;
    int _reached = 0;
    int _rowHeight = circleSize; // the circle, or the tallest label (scripts differ)
};

} // namespace quorvel
