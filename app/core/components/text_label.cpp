/*
 * Measures and paints plain text with QTextLayout, and leaves rich text, selectable text and
 * pixmaps to QLabel. The size methods, shownLines and paintEvent get their wrap plan or block from
 * measured, which remembers recent widths. Painting lays the lines out again with that same plan,
 * so the drawn lines match the reported height. These entry points ask drawsItself first, so that
 * measuring and drawing are done by the same side.
 */
#include "core/components/text_label.h"

#include "core/components/line_balance.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTextLayout>

#include <cmath>

namespace quorvel {

namespace {

// The line width for labels that do not wrap: wide enough that only hard breaks end a line.
constexpr qreal unlimited = 1e6;

// Hard line breaks as QTextLayout reads them; a "·" stays with what follows it.
QString laidOutText(QString text) {
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return keepSeparatorsWithNext(std::move(text));
}

} // namespace

// Plain text from the start: the texts of these labels come from the service and from other
// members, and QLabel's default format would render any markup in them (an image from a file, a
// link).
TextLabel::TextLabel(QWidget *parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
}

TextLabel::TextLabel(const QString &text, QWidget *parent) : QLabel(parent) {
    // Set before the text, so that the text is never taken for markup.
    setTextFormat(Qt::PlainText);
    setText(text);
}

TextLabel::TextLabel(TextRole role, const QString &tone, QWidget *parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    AppTheme::current().applyTextStyle(this, role, tone);
}

// The property is a factor of the font's pixel size: 1.5 at 14 pixels gives 21. A font sized in
// points reports a pixelSize of -1, so QFontInfo supplies the resolved size.
qreal TextLabel::lineStep() const {
    const qreal lineHeight = property("lineHeight").toReal();
    if (lineHeight > 0) {
        const QFont current = font();
        const qreal size = current.pixelSize() > 0 ? current.pixelSize() : QFontInfo(current).pixelSize();
        return lineHeight * size;
    }
    return QFontMetricsF(font()).lineSpacing();
}

bool TextLabel::drawsItself() const {
    const bool rich =
        textFormat() == Qt::RichText || (textFormat() == Qt::AutoText && Qt::mightBeRichText(text()));
    const bool selectable =
        textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return !rich && !selectable && pixmap().isNull();
}

// The room around the text. An indent of -1, QLabel's default, adds nothing.
QSize TextLabel::extra() const {
    const QMargins frame = contentsMargins();
    int width = frame.left() + frame.right() + 2 * margin();
    const int height = frame.top() + frame.bottom() + 2 * margin();
    if (indent() > 0)
        width += indent();
    return QSize(width, height);
}

// The maximum width caps the offer first: offered 500 with a maximum of 300 and 20 of extra room,
// the text gets 280.
int TextLabel::textWidthFor(int width) const {
    return std::max(0, std::min(width, maximumWidth()) - extra().width());
}

QTextOption TextLabel::textOption() const {
    // visualAlignment turns left into right for right-to-left layouts, so the shift in layOut can
    // test for the side really used. The vertical part is dropped because paintEvent places the
    // block.
    QTextOption option(QStyle::visualAlignment(layoutDirection(), alignment()) & Qt::AlignHorizontal_Mask);
    option.setWrapMode(wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
    option.setTextDirection(layoutDirection());
    return option;
}

TextLabel::Block TextLabel::layOut(qreal width, QTextLayout *layout, const WrapPlan &plan) const {
    QTextLayout local;
    QTextLayout &lines = layout ? *layout : local;
    const QString shown = laidOutText(text());
    lines.setText(shown);
    lines.setFont(font());
    lines.setTextOption(textOption());

    const QFontMetricsF metrics(font());
    const qreal step = lineStep();
    const Qt::Alignment horizontal = textOption().alignment();
    const qreal shift = horizontal & Qt::AlignHCenter ? 0.5 : horizontal & Qt::AlignRight ? 1.0 : 0.0;
    Block block;
    block.plan = plan;
    qreal above = 0; // how far the first line's glyphs reach above the font's ascent
    qreal below = 0; // and the last line's below its descent
    int count = 0;
    lines.beginLayout();
    for (QTextLine line = lines.createLine(); line.isValid(); line = lines.createLine()) {
        const qreal lineWidth = plan.widthOfLine(count, width);
        line.setLineWidth(lineWidth);
        // A narrowed line is aligned in the whole width, as its neighbours are.
        const qreal top = count * step + metrics.ascent() - line.ascent();
        // Centred in 200, a line narrowed to 160 starts at 20; right-aligned, it starts at 40.
        line.setPosition(QPointF((width - lineWidth) * shift, top));
        if (count == 0)
            above = std::max<qreal>(0, line.ascent() - metrics.ascent());
        // Overwritten for each line, so the last line's value remains.
        below = std::max<qreal>(0, line.descent() - metrics.descent());
        block.width = std::max(block.width, line.naturalTextWidth());
        ++count;
    }
    lines.endLayout();
    if (count == 0)
        return block;
    if (wordWrap() && count >= 2) {
        const int lastStart = lines.lineAt(count - 1).textStart();
        // A last line that follows a hard break was meant to stand alone and is not counted. With
        // two or more lines, lastStart - 1 is a valid position.
        block.loneLastLine = shown.at(lastStart - 1) != QChar::LineSeparator &&
                             isLoneLastLine(shown.mid(lastStart), font(), width);
    }
    // Equal room above and below keeps the baseline where the font's own metrics put it.
    const qreal pad = std::max(above, below);
    if (layout)
        for (int i = 0; i < lines.lineCount(); ++i)
            lines.lineAt(i).setPosition(lines.lineAt(i).position() + QPointF(0, pad));
    block.height = metrics.ascent() + metrics.descent() + (count - 1) * step + 2 * pad;
    return block;
}

TextLabel::Block TextLabel::measured(qreal width) const {
    MeasureInputs inputs{text(),      font(),          property("lineHeight"), wordWrap(),
                         int(alignment()), layoutDirection(), logicalDpiY()};
    // Comparing the inputs here means that no setter has to clear the remembered blocks. Blank
    // entries have width -1, which textWidthFor never returns.
    if (!(inputs == _measureInputs)) {
        _measureInputs = std::move(inputs);
        _measures.fill(Measure{});
    }
    for (const Measure &known : _measures)
        if (known.width == width)
            return known.block;
    // The first pass wraps normally; only a lone last line costs a plan and a second pass.
    Block block = layOut(width, nullptr, WrapPlan());
    if (block.loneLastLine) {
        const WrapPlan plan = planWrap(laidOutText(text()), font(), textOption(), width);
        if (plan.secondLastWidth >= 0)
            block = layOut(width, nullptr, plan);
    }
    _measures[_nextMeasure] = Measure{width, block};
    // The slots are reused in turn, so a fifth width replaces the oldest.
    _nextMeasure = (_nextMeasure + 1) % _measures.size();
    return block;
}

int TextLabel::heightForWidth(int width) const {
    if (!drawsItself())
        return QLabel::heightForWidth(width);
    const qreal lineWidth = wordWrap() ? textWidthFor(width) : unlimited;
    return int(std::ceil(measured(lineWidth).height)) + extra().height();
}

QSize TextLabel::sizeHint() const {
    if (!drawsItself() || text().isEmpty())
        return QLabel::sizeHint();
    if (wordWrap()) {
        // QLabel picks the preferred width, but the height must come from this class's own line
        // spacing.
        const int width = QLabel::sizeHint().width();
        return QSize(width, heightForWidth(width));
    }
    const Block block = measured(unlimited);
    return QSize(int(std::ceil(block.width)), int(std::ceil(block.height))) + extra();
}

QSize TextLabel::minimumSizeHint() const {
    if (!drawsItself() || text().isEmpty())
        return QLabel::minimumSizeHint();
    if (!wordWrap())
        return sizeHint();
    // The height at the widest the label may get, as textWidthFor applies the maximum width.
    return QSize(QLabel::minimumSizeHint().width(), heightForWidth(QWIDGETSIZE_MAX));
}

void TextLabel::paintEvent(QPaintEvent *event) {
    if (!drawsItself()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    // QLabel's own painting is skipped, so the styled background and the frame are drawn here,
    // also for an empty text.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    drawFrame(&painter);
    if (text().isEmpty())
        return;

    QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    if (indent() > 0) {
        const Qt::Alignment aligned = QStyle::visualAlignment(layoutDirection(), alignment());
        if (aligned & Qt::AlignLeft)
            area.setLeft(area.left() + indent());
        else if (aligned & Qt::AlignRight)
            area.setRight(area.right() - indent());
    }
    QTextLayout layout;
    // The remembered block holds sizes and the plan but no lines, so they are laid out again for
    // drawing.
    const Block block = layOut(area.width(), &layout, measured(area.width()).plan);
    qreal top = area.top();
    if (alignment() & Qt::AlignVCenter)
        top += (area.height() - block.height) / 2;
    else if (alignment() & Qt::AlignBottom)
        top += area.height() - block.height;
    painter.setPen(option.palette.color(foregroundRole()));
    layout.draw(&painter, QPointF(area.left(), top));
}

bool TextLabel::event(QEvent *event) {
    // A new font or line height changes the room the text needs.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::DynamicPropertyChange)
        updateGeometry();
    return QLabel::event(event);
}

QStringList TextLabel::shownLines() const {
    if (text().isEmpty())
        return {};
    if (!drawsItself())
        return {text()};
    const qreal width = wordWrap() ? textWidthFor(this->width()) : unlimited;
    return wrappedLines(laidOutText(text()), font(), textOption(), width, measured(width).plan);
}

// The label has no parent, so the caller has to give it one or add it to a layout.
TextLabel *wrappedPlainLabel(const QString &objectName, TextRole role) {
    auto *label = new TextLabel;
    label->setObjectName(objectName);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    AppTheme::current().applyTextStyle(label, role);
    return label;
}

} // namespace quorvel
