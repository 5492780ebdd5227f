/*
 * Makes a plain-text editor that grows with its wrapped text between a minimum and a maximum
 * number of lines and cuts text beyond a length limit. Changes in the document's layout call
 * updateGeometry(), so the surrounding layout asks sizeHint() again.
 */
#include "core/components/multi_line_field.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>
#include <cmath>

namespace quorvel {

// A maximum below the minimum is raised to it, which also keeps the range valid for std::clamp in
// sizeHint().
MultiLineField::MultiLineField(int minLines, int maxLines, QWidget *parent)
    : QPlainTextEdit(parent), _minLines(minLines), _maxLines(std::max(minLines, maxLines)) {
    setTabChangesFocus(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    connect(this, &QPlainTextEdit::textChanged, this, &MultiLineField::keepToLimit);
    // The wrapped line count changes with the text and the width.
    connect(document(), &QTextDocument::documentLayoutChanged, this, [this] { updateGeometry(); });
    connect(this, &QPlainTextEdit::blockCountChanged, this, [this] { updateGeometry(); });
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            [this] { updateGeometry(); });
    fitLines();
}

int MultiLineField::heightForLines(int lines) const {
    // The frame: what the style sheet's padding and border take around the text.
    const QMargins frame = contentsMargins() + viewportMargins();
    const int chrome = frame.top() + frame.bottom() + 2 * int(document()->documentMargin());
    return lines * fontMetrics().lineSpacing() + chrome;
}

QSize MultiLineField::sizeHint() const {
    // The plain-text layout measures its height in lines.
    const int lines = std::clamp(int(std::ceil(document()->size().height())), _minLines, _maxLines);
    return {QPlainTextEdit::sizeHint().width(), heightForLines(lines)};
}

QSize MultiLineField::minimumSizeHint() const {
    return {QPlainTextEdit::minimumSizeHint().width(), heightForLines(_minLines)};
}

void MultiLineField::setMaxLength(int length) {
    _maxLength = std::max(0, length);
    keepToLimit();
}

void MultiLineField::changeEvent(QEvent *event) {
    QPlainTextEdit::changeEvent(event);
    // Line spacing and frame may both have changed, and the maximum height is a stored pixel value
    // that does not follow by itself.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitLines();
}

void MultiLineField::fitLines() {
    setMaximumHeight(heightForLines(_maxLines));
    updateGeometry();
}

void MultiLineField::keepToLimit() {
    const QString text = toPlainText();
    if (text.size() <= _maxLength)
        return;
    // Read before setPlainText, which resets the cursor. With a limit of 10, a cursor at 12 goes
    // to 10 and one at 4 stays.
    const int position = std::min(textCursor().position(), _maxLength);
    // Keeps setPlainText from calling this slot again through textChanged.
    const QSignalBlocker blocker(this);
    setPlainText(text.left(_maxLength));
    QTextCursor cursor = textCursor();
    cursor.setPosition(position);
    setTextCursor(cursor);
    Q_EMIT textChanged();
}

} // namespace quorvel
