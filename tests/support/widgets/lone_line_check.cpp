/*
 * Walks a widget tree and collects a message for each wrapped text whose line breaks read badly.
 * Pending layout requests are delivered first, then Checker goes down from the root and, for each
 * shown widget, obtains the wrapped text together with its font, width and lines. Those go to one
 * common check, which looks at the ends of the lines and at the last line. A lone last line is
 * reported only if another wrapping, of a kind that widget can use, would have avoided it.
 */
#include "support/widgets/lone_line_check.h"

#include "core/components/line_balance.h"
#include "core/components/painted_text.h"
#include "core/components/text_label.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTextOption>
#include <QWidget>

namespace quorvel::test {

namespace {

// Keeps a message on one line and a quoted text within 48 characters: 48 stay as they are, 49
// become 47 and an ellipsis. Line separators are replaced too, because inspect() puts them in
// place of "\n".
QString shortened(QString text) {
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QChar::LineSeparator, QLatin1Char(' '));
    if (text.size() > 48)
        text = text.left(47) + QChar(0x2026);
    return text;
}

QString describe(const QWidget *widget, const QString &text) {
    QString name = QString::fromLatin1(widget->metaObject()->className());
    // "quorvel::TextLabel" has its last "::" at 7, so the name is taken from 9. Without a "::" the
    // index is -1 and mid() returns the whole name.
    name = name.mid(name.lastIndexOf(QLatin1String("::")) + (name.contains(QLatin1String("::")) ? 2 : 0));
    if (!widget->objectName().isEmpty())
        name += QLatin1Char('#') + widget->objectName();
    name += QStringLiteral(" \"%1\"").arg(shortened(text));
    for (const QWidget *up = widget->parentWidget(); up; up = up->parentWidget())
        if (!up->objectName().isEmpty() && !up->objectName().startsWith(QLatin1String("qt_")))
            return name + QStringLiteral(" in ") + up->objectName();
    return name;
}

// The root passes whatever its state. Others are judged by isVisibleTo(), which does not require
// the root itself to be on screen. Since visit() stops at a widget that fails, its whole subtree
// is left out, including child windows such as dialogs.
bool shows(const QWidget *widget, const QWidget *root) {
    if (widget == root)
        return true;
    if (widget->isWindow() || !widget->isVisibleTo(root) || widget->width() <= 0 || widget->height() <= 0)
        return false;
    return true;
}

QTextOption wordWrapping() {
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    return option;
}

class Checker {
public:
    explicit Checker(const QWidget *root) : _root(root) {}

    QStringList run() {
        visit(_root);
        return _problems;
    }

private:
    void visit(const QWidget *widget) {
        if (!shows(widget, _root))
            return;
        inspect(widget);
        for (const QObject *child : widget->children())
            if (const auto *childWidget = qobject_cast<const QWidget *>(child))
                visit(childWidget);
    }

    void inspect(const QWidget *widget) {
        // Tested before QLabel, so a widget that reports its painted texts is judged by those
        // alone.
        if (const auto *source = dynamic_cast<const PaintedTextSource *>(widget)) {
            for (const PaintedText &painted : source->paintedTexts()) {
                if (!(painted.flags & Qt::TextWordWrap) || painted.elidesText || painted.text.isEmpty())
                    continue;
                QString text = painted.text;
                // QTextLayout breaks a line at U+2028 but not at "\n". The separator also stays at
                // the end of its line, where check() recognises a break that belongs to the text.
                text.replace(QLatin1Char('\n'), QChar::LineSeparator);
                const qreal width = painted.box.width();
                check(widget, text, painted.font, width,
                      wrappedLines(text, painted.font, wordWrapping(), width), Fix::narrowerBox);
            }
            return;
        }
        const auto *label = qobject_cast<const QLabel *>(widget);
        if (!label || !label->wordWrap() || label->text().isEmpty() || elidesText(label))
            return;
        const bool rich = label->textFormat() == Qt::RichText ||
                          (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
        if (rich ||
            label->textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard))
            return; // QLabel's own document lays these out
        QString text = label->text();
        text.replace(QLatin1Char('\n'), QChar::LineSeparator);
        const int margin = label->margin();
        // The margin counts on both sides, a positive indent once: a contents width of 200 with
        // margin 4 and indent 10 leaves 182.
        qreal width = label->contentsRect().width() - 2 * margin;
        if (label->indent() > 0)
            width -= label->indent();
        if (const auto *own = qobject_cast<const TextLabel *>(label))
            check(label, keepSeparatorsWithNext(text), label->font(), width, own->shownLines(),
                  Fix::narrowerLine);
        else
            check(label, text, label->font(), width, wrappedLines(text, label->font(), wordWrapping(), width),
                  Fix::either);
    }

    // How a widget could have kept its last line company: a wrapping label narrows the line before
    // it; a text drawn into a box (QPainter::drawText) can only narrow the whole box.
    enum class Fix { narrowerLine, narrowerBox, either };

    // Tries the remedies the widget can use: a plan that narrows the second-last line (a negative
    // secondLastWidth means there is none), then a narrower width for the whole text.
    static bool fixable(const QString &text, const QFont &font, qreal width, Fix fix) {
        if (fix != Fix::narrowerBox && planWrap(text, font, wordWrapping(), width).secondLastWidth >= 0)
            return true;
        if (fix == Fix::narrowerLine)
            return false;
        const int narrowed = balancedWidth(text, font, int(width));
        const QStringList lines = wrappedLines(text, font, wordWrapping(), narrowed);
        // The last line is measured against the original width, as in check(), not against the
        // narrowed one.
        return lines.size() >= 2 && !isLoneLastLine(lines.constLast(), font, width);
    }

    void check(const QWidget *widget, const QString &text, const QFont &font, qreal width,
               const QStringList &lines, Fix fix) {
        // Stops before the last line, which has nothing after it to be parted from.
        for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
            const QString line = lines.at(i);
            if (line.endsWith(QChar::LineSeparator))
                continue;
            if (line.trimmed().endsWith(QChar(0x00B7)))
                report(
                    widget, text,
                    QStringLiteral("line %1 ends with its \"\u00B7\", parted from what follows (lines: %2)")
                        .arg(i + 1)
                        .arg(joined(lines)));
        }
        // A single line has no line before it to share with, and a last line that follows a break
        // in the text itself cannot take words from the line above.
        if (lines.size() < 2 || lines.at(lines.size() - 2).endsWith(QChar::LineSeparator))
            return;
        const QString last = lines.constLast();
        if (!isLoneLastLine(last, font, width))
            return;
        // Only a text whose lines could have shared it out over as many lines.
        if (!fixable(text, font, width, fix))
            return;
        // Passing both texts to one arg() call fills the two places at once, so a "%2" within the
        // widget's own text is not taken for a place to fill.
        report(
            widget, text,
            QStringLiteral("last line \"%1\" stands alone (lines: %2)").arg(last.trimmed(), joined(lines)));
    }

    static QString joined(const QStringList &lines) {
        QStringList quoted;
        for (const QString &line : lines)
            quoted.append(QLatin1Char('"') + shortened(line.trimmed()) + QLatin1Char('"'));
        return quoted.join(QStringLiteral(" | "));
    }

    void report(const QWidget *widget, const QString &text, const QString &what) {
        const QString line = describe(widget, text) + QStringLiteral(": ") + what;
        // A widget that paints the same text twice with the same fault is listed once.
        if (!_problems.contains(line))
            _problems.append(line);
    }

    const QWidget *_root;
    QStringList _problems;
};

} // namespace

QStringList loneLineProblems(const QWidget *root) {
    // Layouts that are still waiting run now, so the widths and lines read below are the current
    // ones.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    return Checker(root).run();
}

} // namespace quorvel::test
