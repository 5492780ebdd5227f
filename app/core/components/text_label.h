#pragma once

#include "core/components/line_balance.h"
#include "core/theme/app_theme.h"

#include <QFont>
#include <QLabel>
#include <QString>
#include <QVariant>

#include <array>

class QTextLayout;

namespace quorvel {

// The application's label. It lays out its plain text itself, so that
//   - the lines of a wrapped text are spaced by its text style's line height (the "lineHeight"
//     property AppTheme::applyTextStyle sets; none keeps the font's own spacing), while a single
//     line keeps the font's own height;
//   - every line sits on the baseline its font's own metrics give, whatever script it holds
//     (core/theme/text_baseline.h), with room above and below for taller fallback glyphs;
//   - a wrapped text is measured at the width it will really get, its maximum width included;
//   - a wrapped text leaves no word alone on its last line and no line ending with a "·"
//     (line_balance.h).
// Its text is plain text unless a caller sets another format on purpose; rich or selectable text
// is then left to QLabel.
//
//     auto *subtitle = new TextLabel(TextRole::bodyLarge, QStringLiteral("muted"));
//     subtitle->setWordWrap(true);
class TextLabel : public QLabel {
    Q_OBJECT
public:
    explicit TextLabel(QWidget *parent = nullptr);
    explicit TextLabel(const QString &text, QWidget *parent = nullptr);
    // A label in a text style (and an optional tone), as AppTheme::applyTextStyle gives it.
    explicit TextLabel(TextRole role, const QString &tone = QString(), QWidget *parent = nullptr);

    // The distance from one line's baseline to the next, in pixels.
    qreal lineStep() const;

    // The lines as drawn at the label's current width, a line break of the text ending its line
    // as QChar::LineSeparator (layout checks); the whole text when QLabel draws it.
    QStringList shownLines() const;

    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    // The block of lines for a text area `width` wide, wrapped as `plan` says; with `layout` the
    // lines are placed in it, from the block's top.
    struct Block {
        qreal height = 0;
        qreal width = 0; // the widest line
        WrapPlan plan;   // how the lines were narrowed
        bool loneLastLine = false;
    };
    Block layOut(qreal width, QTextLayout *layout, const WrapPlan &plan) const;
    QTextOption textOption() const;
    // layOut's block for measuring, remembered for the last few widths: a layout asks a label for
    // its height at the same width many times while it settles.
    Block measured(qreal width) const;
    bool drawsItself() const;
    // The label's width less its frame, margin and indent.
    int textWidthFor(int width) const;
    QSize extra() const;

    // What a measured block depends on besides the width; a change forgets every remembered block.
    struct MeasureInputs {
        QString text;
        QFont font;
        QVariant lineHeight;
        bool wordWrap = false;
        int alignment = 0;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        int dpi = 0;
        bool operator==(const MeasureInputs &other) const = default;
    };
    struct Measure {
        qreal width = -1;
        Block block;
    };
    mutable MeasureInputs _measureInputs;
    mutable std::array<Measure, 4> _measures{};
    mutable std::size_t _nextMeasure = 0;
};

// A TextLabel named `objectName` in the text style `role` that wraps plain text: the usual label
// of a service value that may run long.
TextLabel *wrappedPlainLabel(const QString &objectName, TextRole role);

} // namespace quorvel
