/*
 * Turns a trade's status into a count of reached steps and paints three equal columns from it,
 * each with a circle, a label and a bar. sync() must run first, since it fills the labels and the
 * row height that the other methods read. stepAt() is the one source of geometry, so the painted
 * labels and the texts listed by appendTexts() share the same places.
 */
#include "features/workbench/lifecycle_bar.h"

#include "core/components/tinted_label.h"
#include "core/format/status_format.h"
#include "core/localization/app_strings.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/theme/text_baseline.h"

#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {

const QColor reachedColor(0xFF5B5CE2);
constexpr int labelGap = 8;
constexpr int barGap = 8;
constexpr int barHeight = 4;

} // namespace

LifecycleBar::LifecycleBar() : _font(themeFont(13, 600)) {}

bool LifecycleBar::sync(const AppStrings &s, const QString &status) {
    // These stand in the same order as the thresholds; the step at index i counts as reached when
    // i is below the count.
    const QStringList labels = {s.t(QStringLiteral("statusClaimed")), s.t(QStringLiteral("submitDelivery")),
                                s.t(QStringLiteral("acceptAndSettle"))};
    const double progress = tradeProgress(status);
    int reached = 0;
    // A progress of 0.7 passes 0.3 and 0.7 but not 1.0, which gives 2 reached steps.
    for (double threshold : thresholds)
        if (progress >= threshold)
            ++reached;
    // Stored before the early return, so a new status takes effect even when the result is false;
    // the result speaks of the height alone.
    _reached = reached;
    if (labels == _labels)
        return false;
    _labels = labels;
    // The labels sit on the font's centred baseline; the row is tall enough for the glyphs of the
    // fallback fonts some scripts need (Thai, Devanagari) on that baseline.
    const QFontMetricsF metrics(_font);
    qreal overhang = 0;
    for (const QString &label : _labels) {
        QTextLayout layout(label, _font);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        // The width is far beyond any label, so the text stays on one line and its full ascent and
        // descent are measured.
        line.setLineWidth(1e6);
        layout.endLayout();
        overhang = std::max({overhang, line.ascent() - metrics.ascent(), line.descent() - metrics.descent()});
    }
    // The overhang counts twice because the text is centred: room added on one side only would
    // shift the baseline. With ascent 13, descent 4 and overhang 2.5 this gives 22 + 1 = 23, more
    // than the circle's 18.
    const int rowHeight =
        std::max(circleSize, int(std::ceil(metrics.ascent() + metrics.descent() + 2 * overhang)) + 1);
    const bool changed = rowHeight != _rowHeight;
    _rowHeight = rowHeight;
    return changed;
}

QString LifecycleBar::reachedText() const {
    return _labels.mid(0, _reached).join(QStringLiteral(" · "));
}

int LifecycleBar::height() const {
    return _rowHeight + barGap + barHeight;
}

LifecycleBar::Step LifecycleBar::stepAt(const QRect &box, int index) const {
    // A box 320 wide gives (320 - 20) / 3 = 100 per step, starting at 0, 110 and 220; integer
    // division may leave up to two pixels free at the right.
    const int stepWidth = (box.width() - 2 * stepGap) / 3;
    const int left = box.left() + index * (stepWidth + stepGap);
    Step step;
    step.circle = QRect(left, box.top() + (_rowHeight - circleSize) / 2, circleSize, circleSize);
    const int labelLeft = left + circleSize + labelGap;
    // In a very narrow box the circle and gap use up the step, and the label's width stops at 0
    // instead of going negative.
    step.label = QRect(labelLeft, box.top(), std::max(0, left + stepWidth - labelLeft), _rowHeight);
    step.bar = QRect(left, box.top() + _rowHeight + barGap, stepWidth, barHeight);
    return step;
}

void LifecycleBar::appendTexts(QList<PaintedText> &texts, const QRect &box) const {
    for (int i = 0; i < _labels.size(); ++i)
        texts.append(
            {_labels.at(i), _font, stepAt(box, i).label, int(Qt::AlignLeft | Qt::AlignVCenter), true});
}

void LifecycleBar::paint(QPainter &painter, const QRect &box, qreal devicePixelRatio) const {
    const AppTheme &theme = AppTheme::current();
    const QColor open = theme.color(ColorRole::border);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(_font);
    const QFontMetricsF metrics(_font);
    for (int i = 0; i < _labels.size(); ++i) {
        const Step step = stepAt(box, i);
        const bool reached = i < _reached;
        painter.setPen(Qt::NoPen);
        painter.setBrush(reached ? reachedColor : open);
        painter.drawEllipse(step.circle);
        if (reached) {
            // The check is 12 wide in the circle of 18, so an offset of 3 centres it.
            const int glyph = circleSize - 6;
            painter.drawPixmap(
                step.circle.left() + 3, step.circle.top() + 3,
                AppIcons::pixmap(QLatin1String(icons::check), Qt::white, glyph, devicePixelRatio));
        }
        // The circle was drawn without a pen, so the text needs one set again.
        painter.setPen(reached ? theme.color(ColorRole::text) : theme.color(ColorRole::mutedText));
        drawCentredLine(painter, step.label, Qt::AlignLeft,
                        metrics.elidedText(_labels.at(i), Qt::ElideRight, step.label.width()));
        QPainterPath track;
        track.addRoundedRect(QRectF(step.bar), barHeight / 2.0, barHeight / 2.0);
        painter.fillPath(track, reached ? reachedColor : open);
    }
    painter.restore();
}

} // namespace quorvel
