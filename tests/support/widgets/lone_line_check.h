#pragma once

// The wrapped-lines check of widget tests: wrapped texts that read wrong in a laid-out widget tree.
//
//   - a lone short last line (one word, one Chinese character with its punctuation, or less than
//     a fifth of the line: core/components/line_balance.h) where narrowing the line before it
//     would have shared the text out over the same number of lines;
//   - a line that ends with a "·" separator, parted from what it introduces.
//
// It reads the lines as they are drawn: a TextLabel's own lines, a plain wrapped QLabel's and the
// wrapped texts a widget paints itself (painted_text.h), at their current widths. Lines ended by a
// line break of the text itself are no fault.
//
//     QVERIFY_TEXT_FITS(&page);
//     QVERIFY_NO_LONE_LINES(&page);
//
// A problem names the widget and its lines, for example:
//
//   TextLabel#confirm-dialog-message "确认作品符合要求并退回抢单人的平台押金？此操作不可撤销。":
//       last line "销。" stands alone (lines: "确认作品…不可撤" | "销。")

#include <QStringList>
#include <QTest>

class QWidget;

namespace quorvel::test {

// Every problem found in `root` and its visible descendants, one line each; empty when all is well.
QStringList loneLineProblems(const QWidget *root);

} // namespace quorvel::test

#define QVERIFY_NO_LONE_LINES(root)                                                                          \
    do {                                                                                                     \
        const QStringList loneLineProblems_ = ::quorvel::test::loneLineProblems(root);                       \
        QVERIFY2(loneLineProblems_.isEmpty(),                                                                \
                 qPrintable(QStringLiteral("\n") + loneLineProblems_.join(QLatin1Char('\n'))));              \
    } while (false)
