#pragma once

class QPlainTextEdit;

namespace quorvel {

// Keeps a multi-line field to at most `limit` characters, as QLineEdit::setMaxLength does for one
// line (QPlainTextEdit has no limit of its own): what typing or pasting adds beyond the limit is
// cut off at the end, and the cursor stays where it was (or at the limit).
void limitTextLength(QPlainTextEdit *edit, int limit);

} // namespace quorvel
