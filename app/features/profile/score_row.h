#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;

namespace quorvel {

// One score of the seller: its label on the left, the number in bold accent type on the right,
// and under them a bar filled to number / 100 (scores run from 0 to 100; values outside are shown
// as they are and the bar stops at its ends).
class ScoreRow : public QWidget {
    Q_OBJECT
public:
    explicit ScoreRow(QWidget *parent = nullptr);

    void sync(const QString &label, qint64 score);

    QLabel *label() const { return _label; }
    QLabel *value() const { return _value; }
    QProgressBar *bar() const { return _bar; }

private:
    QLabel *_label;
    QLabel *_value;
    QProgressBar *_bar;
};

} // namespace quorvel
