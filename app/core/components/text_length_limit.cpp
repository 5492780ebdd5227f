/*
 * Trims a text edit back to its limit whenever its text changes, through a handler that lives as
 * long as the edit.
 */
#include "core/components/text_length_limit.h"

#include <QPlainTextEdit>
#include <QTextCursor>

#include <algorithm>

namespace quorvel {

void limitTextLength(QPlainTextEdit *edit, int limit) {
    QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [edit, limit] {
        const int length = edit->document()->characterCount() - 1; // without the closing paragraph mark
        if (length <= limit)
            return;
        // Read before the cut, which can move the cursor. With a limit of 10, position 12 becomes
        // 10 and 4 stays 4.
        const int position = std::min(edit->textCursor().position(), limit);
        QTextCursor cut(edit->document());
        cut.setPosition(limit);
        cut.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cut.removeSelectedText(); // emits textChanged again, now within the limit
        QTextCursor cursor = edit->textCursor();
        cursor.setPosition(position);
        edit->setTextCursor(cursor);
    });
}

} // namespace quorvel
