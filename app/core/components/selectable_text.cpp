/*
 * Shows read-only, selectable text whose height follows its wrapped lines up to a limit. The
 * layout asks for a height at a given width, and the answer comes from a separate document and is
 * remembered for that width. The text and font setters drop the remembered height before they ask
 * for a new layout; a colour change cannot alter it.
 */
#include "core/components/selectable_text.h"

#include <QAbstractTextDocumentLayout>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextDocument>

#include <cmath>

namespace quorvel {

SelectableText::SelectableText(int maxLines, QWidget *parent)
    : QTextEdit(parent), _maxLines(std::max(1, maxLines)) {
    setReadOnly(true);
    setAcceptRichText(false);
    setUndoRedoEnabled(false);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    // The application's sheet draws a QTextEdit as an input field; with this role it is plain text.
    setProperty("role", QStringLiteral("selectableText"));
    viewport()->setAutoFillBackground(false);
    document()->setDocumentMargin(0);
    setCursor(Qt::IBeamCursor);
}

void SelectableText::setPlainTextIfChanged(const QString &text) {
    if (text == _text)
        return;
    _text = text;
    // Must precede updateGeometry, or the layout could be given the height of the old text, as the
    // cache is keyed by width alone.
    _measuredWidth = -1;
    setPlainText(text);
    setAccessibleName(text);
    updateGeometry();
}

void SelectableText::setTextFont(const QFont &font) {
    if (font == this->font())
        return;
    setFont(font);
    document()->setDefaultFont(font);
    _measuredWidth = -1;
    updateGeometry();
}

void SelectableText::setTextColor(const QColor &color) {
    QPalette palette = this->palette();
    if (palette.color(QPalette::Text) == color)
        return;
    palette.setColor(QPalette::Text, color);
    setPalette(palette);
}

int SelectableText::heightForWidth(int width) const {
    const QMargins frame = contentsMargins();
    if (width == _measuredWidth)
        return _measuredHeight;
    const int textWidth = std::max(1, width - frame.left() - frame.right());
    // Measured on a copy, so the shown document keeps its own layout.
    QTextDocument measure;
    measure.setDefaultFont(font());
    measure.setDocumentMargin(0);
    QTextOption option = measure.defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    measure.setDefaultTextOption(option);
    measure.setPlainText(_text);
    measure.setTextWidth(textWidth);
    const int line = fontMetrics().lineSpacing();
    const int height = std::min(int(std::ceil(measure.size().height())), _maxLines * line);
    _measuredWidth = width;
    // With lines of 20 pixels and a limit of 3, a text 100 pixels high gives 60 and the rest
    // scrolls. Empty text still gets one line.
    _measuredHeight = std::max(height, line) + frame.top() + frame.bottom();
    return _measuredHeight;
}

QSize SelectableText::sizeHint() const {
    // The first 80 characters suggest the width, with a floor of 160, so a long text does not ask
    // for one endless line.
    const int width = std::max(160, fontMetrics().horizontalAdvance(_text.left(80)));
    return {width, heightForWidth(width)};
}

QSize SelectableText::minimumSizeHint() const {
    return {40, fontMetrics().lineSpacing()};
}

void SelectableText::resizeEvent(QResizeEvent *event) {
    QTextEdit::resizeEvent(event);
    // A new width can wrap the text differently and so change the wanted height; a change of
    // height alone cannot, and needs no new layout pass.
    if (event->oldSize().width() != event->size().width())
        updateGeometry();
}

} // namespace quorvel
