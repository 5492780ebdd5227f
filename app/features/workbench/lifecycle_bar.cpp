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

LifecycleBar::LifecycleBar(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("lifecycle-bar"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QFont LifecycleBar::labelFont() const {
    return themeFont(13, 600);
}

void LifecycleBar::sync(const AppStrings &s, const QString &status) {
    const QStringList labels = {s.t(QStringLiteral("statusClaimed")), s.t(QStringLiteral("submitDelivery")),
                                s.t(QStringLiteral("acceptAndSettle"))};
    const double progress = tradeProgress(status);
    int reached = 0;
    for (double threshold : thresholds)
        if (progress >= threshold)
            ++reached;
    if (labels == _labels && reached == _reached)
        return;
    _labels = labels;
    _reached = reached;
    // The labels sit on the font's centred baseline; the row is tall enough for the glyphs of the
    // fallback fonts some scripts need (Thai, Devanagari) on that baseline.
    const QFont font = labelFont();
    const QFontMetricsF metrics(font);
    qreal overhang = 0;
    for (const QString &label : _labels) {
        QTextLayout layout(label, font);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(1e6);
        layout.endLayout();
        overhang = std::max({overhang, line.ascent() - metrics.ascent(), line.descent() - metrics.descent()});
    }
    const int rowHeight =
        std::max(circleSize, int(std::ceil(metrics.ascent() + metrics.descent() + 2 * overhang)) + 1);
    if (rowHeight != _rowHeight) {
        _rowHeight = rowHeight;
        updateGeometry();
    }
    setAccessibleName(_labels.mid(0, _reached).join(QStringLiteral(" · ")));
    update();
}

QSize LifecycleBar::sizeHint() const {
    return {360, _rowHeight + barGap + barHeight};
}

QSize LifecycleBar::minimumSizeHint() const {
    return {3 * (circleSize + 24) + 2 * stepGap, sizeHint().height()};
}

LifecycleBar::Step LifecycleBar::stepAt(int index) const {
    const int stepWidth = (width() - 2 * stepGap) / 3;
    const int left = index * (stepWidth + stepGap);
    const int rowHeight = _rowHeight;
    Step step;
    step.circle = QRect(left, (rowHeight - circleSize) / 2, circleSize, circleSize);
    const int labelLeft = left + circleSize + labelGap;
    step.label = QRect(labelLeft, 0, std::max(0, left + stepWidth - labelLeft), rowHeight);
    step.bar = QRect(left, rowHeight + barGap, stepWidth, barHeight);
    return step;
}

QList<PaintedText> LifecycleBar::paintedTexts() const {
    QList<PaintedText> texts;
    for (int i = 0; i < _labels.size(); ++i)
        texts.append(
            {_labels.at(i), labelFont(), stepAt(i).label, int(Qt::AlignLeft | Qt::AlignVCenter), true});
    return texts;
}

void LifecycleBar::paintEvent(QPaintEvent *) {
    const AppTheme &theme = AppTheme::current();
    const QColor open = theme.color(ColorRole::border);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(labelFont());
    const QFontMetricsF metrics(labelFont());
    for (int i = 0; i < _labels.size(); ++i) {
        const Step step = stepAt(i);
        const bool reached = i < _reached;
        painter.setPen(Qt::NoPen);
        painter.setBrush(reached ? reachedColor : open);
        painter.drawEllipse(step.circle);
        if (reached) {
            const int glyph = circleSize - 6;
            painter.drawPixmap(
                step.circle.left() + 3, step.circle.top() + 3,
                AppIcons::pixmap(QLatin1String(icons::check), Qt::white, glyph, devicePixelRatioF()));
        }
        painter.setPen(reached ? theme.color(ColorRole::text) : theme.color(ColorRole::mutedText));
        drawCentredLine(painter, step.label, Qt::AlignLeft,
                        metrics.elidedText(_labels.at(i), Qt::ElideRight, step.label.width()));
        QPainterPath track;
        track.addRoundedRect(QRectF(step.bar), barHeight / 2.0, barHeight / 2.0);
        painter.fillPath(track, reached ? reachedColor : open);
    }
}

} // namespace quorvel
