#include "support/widgets/text_fit_check.h"

#include "core/components/painted_text.h"
#include "core/theme/text_baseline.h"
#include "support/text/glyph_coverage.h"
#include "support/widgets/interactive_control.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QToolButton>
#include <QWidget>

#include <cmath>

namespace quorvel::test {

namespace {

// A text as a person sees it: where it is drawn, in root coordinates, clipped to what can show.
struct ShownText {
    const QWidget *widget;
    QString text;
    QRect drawn;
};

QString shortened(QString text) {
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (text.size() > 48)
        text = text.left(47) + QChar(0x2026);
    return text;
}

QString className(const QWidget *widget) {
    QString name = QString::fromLatin1(widget->metaObject()->className());
    const qsizetype colons = name.lastIndexOf(QLatin1String("::"));
    return colons >= 0 ? name.mid(colons + 2) : name;
}

QString plainTextOf(const QLabel *label);

// The text a person reads on `widget`, if any.
QString textOf(const QWidget *widget) {
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return plainTextOf(label);
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text().isEmpty() ? button->accessibleName() : button->text();
    return widget->accessibleName();
}

// "QLabel#login-welcome "Welcome back" in login-form-panel"
QString describe(const QWidget *widget, QString text = QString()) {
    if (text.isEmpty())
        text = textOf(widget);
    QString result = className(widget);
    if (!widget->objectName().isEmpty())
        result += QLatin1Char('#') + widget->objectName();
    if (!text.isEmpty())
        result += QStringLiteral(" \"%1\"").arg(shortened(text));
    for (const QWidget *up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (!up->objectName().isEmpty() && !up->objectName().startsWith(QLatin1String("qt_"))) {
            result += QStringLiteral(" in ") + up->objectName();
            break;
        }
    }
    return result;
}

QString sizeText(const QRect &rect) {
    return QStringLiteral("%1x%2").arg(rect.width()).arg(rect.height());
}

bool isScrollViewport(const QWidget *widget) {
    const auto *area = qobject_cast<const QAbstractScrollArea *>(widget->parentWidget());
    return area && area->viewport() == widget;
}

bool isInteractive(const QWidget *widget) {
    return isInteractiveControl(widget);
}

// The nearest interactive control at or above `widget` (below `root`), or null.
const QWidget *controlOf(const QWidget *widget, const QWidget *root) {
    for (const QWidget *up = widget; up && up != root; up = up->parentWidget())
        if (isInteractive(up))
            return up;
    return nullptr;
}

bool takesNoMouse(const QWidget *widget, const QWidget *root) {
    for (const QWidget *up = widget; up; up = up->parentWidget()) {
        if (up->testAttribute(Qt::WA_TransparentForMouseEvents))
            return true;
        if (up == root)
            break;
    }
    return false;
}

// The widget drawn above the content on purpose that holds `widget` (or is it), or null.
const QWidget *floatingLayerOf(const QWidget *widget) {
    for (const QWidget *up = widget; up; up = up->parentWidget())
        if (up->property(floatsAboveContentProperty).toBool())
            return up;
    return nullptr;
}

// Whether an overlap of the two is no fault: one holds the other, or one floats above the other
// on purpose.
bool related(const QWidget *a, const QWidget *b) {
    return a == b || a->isAncestorOf(b) || b->isAncestorOf(a) || floatingLayerOf(a) != floatingLayerOf(b);
}

// The part of `box` (in `widget`'s coordinates) that `widget` and its ancestors up to `root` let
// show, in root coordinates.
QRect shownPart(const QWidget *widget, QRect box, const QWidget *root) {
    box &= widget->rect();
    for (const QWidget *up = widget; up != root && up->parentWidget(); up = up->parentWidget()) {
        box.translate(up->pos());
        box &= up->parentWidget()->rect();
    }
    return box;
}

// The ancestor that cuts `box` (in `widget`'s coordinates), or null. What lies beyond a scroll
// viewport is scrolled out of view rather than cut, so a text is followed past a viewport with
// only its shown part (the scroll area itself may still be cut by what holds it).
const QWidget *cuttingAncestor(const QWidget *widget, QRect box, const QWidget *root) {
    for (const QWidget *up = widget; up != root && up->parentWidget(); up = up->parentWidget()) {
        const QWidget *parent = up->parentWidget();
        box.translate(up->pos());
        if (isScrollViewport(parent)) {
            box &= parent->rect();
            if (box.isEmpty())
                return nullptr;
        } else if (!parent->rect().contains(box)) {
            return parent;
        }
    }
    return nullptr;
}

// Whether a person can scroll `viewport`'s content to bring in what lies beyond the edges of
// `viewport` that `box` (in its coordinates) crosses: a shown scroll bar that can still move that way.
bool scrollsToward(const QWidget *viewport, const QRect &box) {
    const auto *area = static_cast<const QAbstractScrollArea *>(viewport->parentWidget());
    const auto movable = [](const QScrollBar *bar, bool forward) {
        return bar && bar->isVisible() && bar->minimum() < bar->maximum() &&
               (forward ? bar->value() < bar->maximum() : bar->value() > bar->minimum());
    };
    const QRect view = viewport->rect();
    const QScrollBar *vertical = area->verticalScrollBar();
    const QScrollBar *horizontal = area->horizontalScrollBar();
    return (box.top() >= view.top() || movable(vertical, false)) &&
           (box.bottom() <= view.bottom() || movable(vertical, true)) &&
           (box.left() >= view.left() || movable(horizontal, false)) &&
           (box.right() <= view.right() || movable(horizontal, true));
}

// Where a control is cut: the ancestor whose edge (or scroll viewport) shows only part of it, and
// that shown part in the control's coordinates. A control wholly scrolled out of view is not cut.
// One cut at the edge of a viewport is scrolled, not cut, while the area shows a scroll bar that
// brings in the rest (the fold of a page); without one, half a button or half a field is what the
// person meets.
struct ControlCut {
    const QWidget *by = nullptr;
    QRect shown;
};

ControlCut controlCut(const QWidget *control, const QWidget *root) {
    QRect box = control->rect();
    QPoint offset;
    for (const QWidget *up = control; up != root && up->parentWidget(); up = up->parentWidget()) {
        const QWidget *parent = up->parentWidget();
        box.translate(up->pos());
        offset += up->pos();
        const QRect inside = box & parent->rect();
        if (inside.isEmpty())
            return {};
        if (inside != box && !(isScrollViewport(parent) && scrollsToward(parent, box)))
            return {parent, inside.translated(-offset)};
        box = inside;
    }
    return {};
}

QString plainTextOf(const QLabel *label) {
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    if (!rich)
        return label->text();
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}

class Checker {
public:
    explicit Checker(const QWidget *root) : _root(root) {}

    QStringList run() {
        visit(_root);
        checkOverlaps();
        return _problems;
    }

private:
    void report(const QWidget *widget, const QString &what) { report(widget, QString(), what); }
    void report(const QWidget *widget, const QString &text, const QString &what) {
        const QString line = describe(widget, text) + QStringLiteral(": ") + what;
        if (!_problems.contains(line))
            _problems.append(line);
    }

    void visit(const QWidget *widget) {
        if (widget != _root && (widget->isWindow() || !widget->isVisibleTo(_root)))
            return;
        if (shownPart(widget, widget->rect(), _root).isEmpty() && widget != _root)
            return; // scrolled out of view or of no size: nothing of it shows
        inspect(widget);
        for (const QObject *child : widget->children())
            if (const auto *childWidget = qobject_cast<const QWidget *>(child))
                visit(childWidget);
    }

    void inspect(const QWidget *widget) {
        if (const auto *source = dynamic_cast<const PaintedTextSource *>(widget)) {
            for (const PaintedText &painted : source->paintedTexts())
                checkPainted(widget, painted);
        } else if (const auto *label = qobject_cast<const QLabel *>(widget)) {
            checkLabel(label);
        } else if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
            checkButton(button);
        } else if (const auto *edit = qobject_cast<const QLineEdit *>(widget)) {
            checkLineEdit(edit);
        } else if (const auto *text = qobject_cast<const QTextEdit *>(widget)) {
            checkGlyphs(text, text->toPlainText(), text->font());
            checkGlyphs(text, text->placeholderText(), text->font());
        } else if (const auto *plain = qobject_cast<const QPlainTextEdit *>(widget)) {
            checkGlyphs(plain, plain->toPlainText(), plain->font());
            checkGlyphs(plain, plain->placeholderText(), plain->font());
        } else if (const auto *combo = qobject_cast<const QComboBox *>(widget)) {
            checkGlyphs(combo, combo->currentText(), combo->font());
        }
        if (isInteractive(widget)) {
            checkControlCut(widget);
            if (!takesNoMouse(widget, _root))
                _controls.append(widget);
        }
    }

    void checkControlCut(const QWidget *control) {
        if (control->parentWidget() && controlOf(control->parentWidget(), _root))
            return; // a part of a larger control (a spin box's field): that control is checked
        const ControlCut cut = controlCut(control, _root);
        if (!cut.by)
            return;
        const QWidget *cutter = cut.by;
        QString where = describe(cutter);
        if (isScrollViewport(cutter))
            where = QStringLiteral("the viewport of ") + describe(cutter->parentWidget());
        report(control, QStringLiteral("control is cut by %1: %2 of its %3 show")
                            .arg(where, sizeText(cut.shown), sizeText(control->rect())));
    }

    void checkGlyphs(const QWidget *widget, const QString &text, const QFont &font) {
        const QStringList missing = undrawableCharacters(font, text);
        if (!missing.isEmpty())
            report(widget, text,
                   QStringLiteral("no font in use can draw %1 (shown as boxes)")
                       .arg(missing.join(QStringLiteral(", "))));
    }

    void checkCut(const QWidget *widget, const QString &text, const QRect &box) {
        if (const QWidget *cutter = cuttingAncestor(widget, box, _root))
            report(widget, text,
                   QStringLiteral("text runs past %1, which cuts it off").arg(describe(cutter)));
    }

    void addShown(const QWidget *widget, const QString &text, const QRect &box) {
        const QRect drawn = shownPart(widget, box, _root);
        if (!drawn.isEmpty())
            _texts.append({widget, text, drawn});
    }

    void checkLabel(const QLabel *label) {
        const QString text = plainTextOf(label);
        if (text.isEmpty())
            return;
        checkGlyphs(label, text, label->font());
        const int margin = label->margin();
        const QRect area = label->contentsRect().adjusted(margin, margin, -margin, -margin);
        const int extraWidth = label->width() - area.width();
        const int extraHeight = label->height() - area.height();
        const bool elides = elidesText(label);
        QSize needed;
        const qreal lineHeight = label->property("lineHeight").toReal();
        if (label->wordWrap() && lineHeight > 0 && !label->inherits("quorvel::TextLabel"))
            report(label, text,
                   QStringLiteral("wrapped text whose style spaces lines by %1 is drawn without it "
                                  "(make it a TextLabel)")
                       .arg(lineHeight));
        if (label->wordWrap()) {
            needed = QSize(area.width(), label->heightForWidth(label->width()) - extraHeight);
            if (!elides && !Qt::mightBeRichText(label->text())) {
                const QRect lines = label->fontMetrics().boundingRect(
                    QRect(0, 0, area.width(), 1 << 20), int(Qt::TextWordWrap | Qt::TextExpandTabs), text);
                if (lines.width() > area.width())
                    report(label, text,
                           QStringLiteral("a word is %1 px wide, its line only %2 (the word is cut)")
                               .arg(lines.width())
                               .arg(area.width()));
            }
        } else {
            const QSize hint = label->sizeHint();
            needed = QSize(hint.width() - extraWidth, hint.height() - extraHeight);
            if (!elides && needed.width() > area.width())
                report(label, text,
                       QStringLiteral("text needs %1 px of width, has %2 (its end is cut off)")
                           .arg(needed.width())
                           .arg(area.width()));
        }
        if (needed.height() > area.height())
            report(label, text,
                   QStringLiteral("text needs %1 px of height, has %2 (lines are cut off)")
                       .arg(needed.height())
                       .arg(area.height()));
        const QRect box = QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                                              needed.boundedTo(QSize(area.width(), 1 << 20)), area);
        checkCut(label, text, box & label->rect());
        addShown(label, text, box);
    }

    void checkButton(const QAbstractButton *button) {
        const QString text = button->text();
        if (text.isEmpty())
            return;
        checkGlyphs(button, text, button->font());
        if (const auto *tool = qobject_cast<const QToolButton *>(button);
            tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return;
        if (!qobject_cast<const QPushButton *>(button) && !qobject_cast<const QToolButton *>(button) &&
            !qobject_cast<const QCheckBox *>(button) && !qobject_cast<const QRadioButton *>(button))
            return; // a custom button that paints its text its own way and does not report it
        const QSize hint = button->sizeHint();
        if (!elidesText(button) && button->width() < hint.width())
            report(button, text,
                   QStringLiteral("button needs %1 px of width for its text, has %2 (the text is cut)")
                       .arg(hint.width())
                       .arg(button->width()));
        const int lineHeight = button->fontMetrics().height();
        if (button->contentsRect().height() < lineHeight)
            report(button, text,
                   QStringLiteral("button is %1 px high inside, its text needs %2")
                       .arg(button->contentsRect().height())
                       .arg(lineHeight));
        checkCut(button, text, button->rect());
    }

    // The part of a line edit its text is drawn in, as QLineEdit computes it: the style's contents
    // rectangle less the text margins, the room of the icons at either end and 2 px on each side.
    static QRect lineEditTextArea(const QLineEdit *edit) {
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.rect = edit->rect();
        option.lineWidth =
            edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
        option.midLineWidth = 0;
        option.state |= QStyle::State_Sunken;
        QRect area = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
        area = area.marginsRemoved(edit->textMargins());
        const int iconSize = edit->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, edit);
        const int iconRoom = iconSize + 6 + iconSize / 4;
        for (const QAction *action : edit->actions()) {
            for (const QObject *user : action->associatedObjects()) {
                const auto *icon = qobject_cast<const QToolButton *>(user);
                if (!icon || icon->parentWidget() != edit || !icon->isVisibleTo(edit))
                    continue;
                if (icon->geometry().center().x() < edit->width() / 2)
                    area.setLeft(area.left() + iconRoom);
                else
                    area.setRight(area.right() - iconRoom);
            }
        }
        return area.adjusted(2, 0, -2, 0);
    }

    void checkLineEdit(const QLineEdit *edit) {
        checkGlyphs(edit, edit->text(), edit->font());
        const QString placeholder = edit->placeholderText();
        checkGlyphs(edit, placeholder, edit->font());
        if (placeholder.isEmpty() || !edit->text().isEmpty() || elidesText(edit))
            return;
        const QRect area = lineEditTextArea(edit);
        const int needed = edit->fontMetrics().horizontalAdvance(placeholder);
        if (needed > area.width())
            report(edit, placeholder,
                   QStringLiteral("placeholder needs %1 px of width, the field has %2 for text (it is cut)")
                       .arg(needed)
                       .arg(area.width()));
    }

    void checkPainted(const QWidget *widget, const PaintedText &painted) {
        if (painted.text.isEmpty())
            return;
        checkGlyphs(widget, painted.text, painted.font);
        if (!widget->rect().contains(painted.box))
            report(widget, painted.text,
                   QStringLiteral("text box %1 at (%2, %3) lies outside its widget (%4)")
                       .arg(sizeText(painted.box))
                       .arg(painted.box.x())
                       .arg(painted.box.y())
                       .arg(sizeText(widget->rect())));
        const QRect drawn = (painted.flags & Qt::TextWordWrap) ? checkWrappedPainted(widget, painted)
                                                               : checkLinePainted(widget, painted);
        checkCut(widget, painted.text, drawn & widget->rect());
        addShown(widget, painted.text, drawn);
    }

    // A wrapped text is drawn by QPainter::drawText into its box: its lines must fit the box.
    QRect checkWrappedPainted(const QWidget *widget, const PaintedText &painted) {
        const QRect needed =
            QFontMetrics(painted.font)
                .boundingRect(QRect(painted.box.topLeft(), QSize(painted.box.width(), 1 << 20)),
                              painted.flags, painted.text);
        if (!painted.elidesText && needed.width() > painted.box.width())
            report(widget, painted.text,
                   QStringLiteral("a word is %1 px wide, its line only %2 (the word is cut)")
                       .arg(needed.width())
                       .arg(painted.box.width()));
        if (needed.height() > painted.box.height())
            report(widget, painted.text,
                   QStringLiteral("text needs %1 px of height, has %2 (lines are cut off)")
                       .arg(needed.height())
                       .arg(painted.box.height()));
        return QStyle::alignedRect(widget->layoutDirection(), Qt::Alignment(painted.flags),
                                   needed.size().boundedTo(painted.box.size()), painted.box);
    }

    // One line is drawn on the baseline drawCentredLine gives: its advance must fit the box, and its
    // glyphs, which the fallback fonts of some scripts make taller, must stay inside the widget.
    QRect checkLinePainted(const QWidget *widget, const PaintedText &painted) {
        const qreal advance = QFontMetricsF(painted.font).horizontalAdvance(painted.text);
        if (!painted.elidesText && advance > painted.box.width() + 0.01)
            report(widget, painted.text,
                   QStringLiteral("text needs %1 px of width, has %2 (its end is cut off)")
                       .arg(int(std::ceil(advance)))
                       .arg(painted.box.width()));
        QTextLayout layout(painted.text, painted.font);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(1e6);
        layout.endLayout();
        const qreal baseline = centredBaseline(painted.font, painted.box);
        const int width = int(std::ceil(std::min<qreal>(advance, painted.box.width())));
        const QRect drawn = QStyle::alignedRect(widget->layoutDirection(),
                                                Qt::Alignment(painted.flags) & Qt::AlignHorizontal_Mask,
                                                QSize(width, 1), painted.box);
        const QRect lineBox(drawn.left(), int(std::floor(baseline - line.ascent())), width,
                            int(std::ceil(line.ascent() + line.descent())));
        if (!widget->rect().contains(lineBox))
            report(widget, painted.text,
                   QStringLiteral("its glyphs reach from y %1 to %2, outside its widget (%3 high)")
                       .arg(lineBox.top())
                       .arg(lineBox.bottom())
                       .arg(widget->height()));
        return lineBox;
    }

    // The widget that lies over `point` (root coordinates) above `widget`, or null when `widget`
    // itself (or one of its children) is on top there.
    const QWidget *coverAt(const QWidget *widget, const QPoint &point) const {
        const QWidget *top = const_cast<QWidget *>(_root)->childAt(point);
        if (!top || top == widget || widget->isAncestorOf(top) || top->isAncestorOf(widget))
            return nullptr;
        return top;
    }

    // Whether `cover` belongs to an overlay, such as a dialog's scrim: a widget that is not a
    // control and covers the whole of the area it shares with `widget`.
    static bool isOverlay(const QWidget *cover, const QWidget *widget, const QWidget *root) {
        const QWidget *common = cover->parentWidget();
        while (common && !common->isAncestorOf(widget))
            common = common->parentWidget();
        if (!common)
            return false;
        const QWidget *branch = cover;
        while (branch->parentWidget() != common)
            branch = branch->parentWidget();
        return branch != controlOf(cover, root) && branch->geometry().contains(common->rect());
    }

    // Whether a person can reach `control` with the pointer. What lies over the centre of its shown
    // part decides: the control itself; another control (their overlap is reported); an overlay,
    // under which the control is simply out of reach; or any other widget, which takes its clicks.
    bool reachable(const QWidget *control, const QRect &shown) {
        const QWidget *cover = coverAt(control, shown.center());
        if (!cover)
            return true;
        if (isOverlay(cover, control, _root))
            return false;
        if (controlOf(cover, _root))
            return true;
        report(control, QStringLiteral("%1 lies over its centre and takes its clicks").arg(describe(cover)));
        return false;
    }

    void checkOverlaps() {
        struct Placed {
            const QWidget *widget;
            QRect shown;
        };
        QList<Placed> controls;
        for (const QWidget *control : std::as_const(_controls)) {
            const QRect shown = shownPart(control, control->rect(), _root);
            if (!shown.isEmpty() && reachable(control, shown))
                controls.append({control, shown});
        }
        for (qsizetype i = 0; i < controls.size(); ++i) {
            for (qsizetype j = i + 1; j < controls.size(); ++j) {
                const QRect overlap = controls[i].shown & controls[j].shown;
                if (!overlap.isEmpty() && !related(controls[i].widget, controls[j].widget))
                    report(controls[i].widget, QStringLiteral("overlaps %1 by %2 px")
                                                   .arg(describe(controls[j].widget), sizeText(overlap)));
            }
        }
        // Texts under an overlay are out of sight.
        _texts.removeIf([this](const ShownText &text) {
            const QWidget *cover = coverAt(text.widget, text.drawn.center());
            return cover && isOverlay(cover, text.widget, _root);
        });
        for (qsizetype i = 0; i < _texts.size(); ++i) {
            const ShownText &text = _texts[i];
            for (qsizetype j = i + 1; j < _texts.size(); ++j) {
                const ShownText &other = _texts[j];
                const QRect overlap = text.drawn & other.drawn;
                if (overlap.isEmpty() || (text.widget != other.widget && related(text.widget, other.widget)))
                    continue;
                report(text.widget, text.text,
                       QStringLiteral("text overlaps the text of %1 by %2 px")
                           .arg(describe(other.widget, other.text), sizeText(overlap)));
            }
            for (const Placed &control : std::as_const(controls)) {
                const QRect overlap = text.drawn & control.shown;
                if (!overlap.isEmpty() && !related(text.widget, control.widget))
                    report(text.widget, text.text,
                           QStringLiteral("text lies under %1 by %2 px")
                               .arg(describe(control.widget), sizeText(overlap)));
            }
        }
    }

    const QWidget *_root;
    QStringList _problems;
    QList<const QWidget *> _controls;
    QList<ShownText> _texts;
};

} // namespace

QStringList textFitProblems(const QWidget *root) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    return Checker(root).run();
}

void showAt(QWidget *window, const QSize &size) {
    window->resize(size);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Height-for-width layouts may need a second pass once the first has placed the wrapped texts.
    for (int pass = 0; pass < 2; ++pass) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

void saveScreenshot(QWidget *window, const QString &name) {
    const QByteArray buildDir = qgetenv("QUORVEL_BUILD_DIR");
    const QDir folder(QDir(buildDir.isEmpty() ? QDir::tempPath() : QString::fromLocal8Bit(buildDir))
                          .filePath(QStringLiteral("screens")));
    QVERIFY(folder.mkpath(QStringLiteral(".")));
    QString file = name;
    file.replace(QLatin1Char(' '), QLatin1Char('-'));
    const QString path = folder.filePath(file + QStringLiteral(".png"));
    QVERIFY2(window->grab().save(path), qPrintable(path));
}

QList<QLocale> interfaceLocales() {
    return {QLocale(QStringLiteral("zh_CN")), QLocale(QStringLiteral("en")), QLocale(QStringLiteral("vi")),
            QLocale(QStringLiteral("th")),    QLocale(QStringLiteral("hi")), QLocale(QStringLiteral("fil"))};
}

QList<QSize> checkedWindowSizes() {
    return {QSize(980, 700), QSize(1440, 900)};
}

void addLanguageSizeRows() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QSize>("size");
    const QStringList names = {QStringLiteral("zh-CN"), QStringLiteral("en"), QStringLiteral("vi"),
                               QStringLiteral("th"),    QStringLiteral("hi"), QStringLiteral("fil")};
    const QList<QLocale> locales = interfaceLocales();
    for (qsizetype i = 0; i < locales.size(); ++i)
        for (const QSize &size : checkedWindowSizes())
            QTest::addRow("%s %dx%d", qPrintable(names[i]), size.width(), size.height())
                << locales[i] << size;
}

} // namespace quorvel::test
