#pragma once

#include "core/components/painted_text.h"

#include <QString>
#include <QStringList>
#include <QWidget>

namespace quorvel {

class AppStrings;

// The three steps of a trade (claimed, delivered, accepted and settled) side by side, 10 apart.
// A step is reached when the trade's progress value is at least its threshold (0.3, 0.7, 1.0): an
// indigo circle with a white check, the label in dark text and a full bar under it; an open step
// has a grey circle, a grey label and an empty bar. Labels are cut to one line. Painted in one
// widget (a workbench shows many of them).
class LifecycleBar : public QWidget, public PaintedTextSource {
    Q_OBJECT
public:
    static constexpr int stepGap = 10;
    static constexpr int circleSize = 18;
    static constexpr double thresholds[3] = {0.3, 0.7, 1.0};

    explicit LifecycleBar(QWidget *parent = nullptr);

    // The labels of the three steps and the trade's status.
    void sync(const AppStrings &strings, const QString &status);
    // How many steps are reached (0 to 3).
    int reachedSteps() const { return _reached; }
    QStringList labels() const { return _labels; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QList<PaintedText> paintedTexts() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Step {
        QRect circle;
        QRect label;
        QRect bar;
    };
    Step stepAt(int index) const;
    QFont labelFont() const;

    QStringList _labels;
    int _reached = 0;
    int _rowHeight = circleSize; // the circle, or the tallest label (scripts differ)
};

} // namespace quorvel
