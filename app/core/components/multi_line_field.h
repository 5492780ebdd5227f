#pragma once

#include <QPlainTextEdit>

namespace quorvel {

// A multi-line text field of the forms: `minLines` high when empty, growing with its text up to
// `maxLines` (then it scrolls), Tab moves on to the next control instead of typing a tab, and the text keeps
// to a length limit (typing or pasting beyond it is cut at the limit, the cursor kept in place).
//
//     auto *notes = new MultiLineField(3, 5);                 // delivery notes
//     notes->setPlaceholderText(s.t("reworkReason"));
class MultiLineField : public QPlainTextEdit {
    Q_OBJECT
public:
    static constexpr int defaultMaxLength = 10000;

    MultiLineField(int minLines, int maxLines, QWidget *parent = nullptr);

    void setMaxLength(int length);
    int maxLength() const { return _maxLength; }
    // The height of `lines` lines of text with the field's frame.
    int heightForLines(int lines) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void fitLines();
    void keepToLimit();

    int _minLines;
    int _maxLines;
    int _maxLength = defaultMaxLength;
};

} // namespace quorvel
