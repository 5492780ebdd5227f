/*
 * Checks what assistive technology and hovering get from a widget tree. The two tree checks take
 * their candidates from the same list of visible widgets and return one described line per
 * problem, so an empty list means that nothing was found. The tooltip functions work apart from
 * them: they send a widget the event that hovering would cause and read the text back from the
 * label Qt shows for it.
 */
#include "support/widgets/screen_reader_check.h"

#include "support/widgets/interactive_control.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

namespace quorvel::test {

namespace {

QString className(const QWidget *widget) {
    QString name = QString::fromLatin1(widget->metaObject()->className());
    const qsizetype colons = name.lastIndexOf(QLatin1String("::"));
    return colons >= 0 ? name.mid(colons + 2) : name;
}

// "QPushButton#send-email-otp in login-form-panel"
QString describe(const QWidget *widget) {
    QString result = className(widget);
    if (!widget->objectName().isEmpty())
        result += QLatin1Char('#') + widget->objectName();
    for (const QWidget *up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (!up->objectName().isEmpty() && !up->objectName().startsWith(QLatin1String("qt_"))) {
            result += QStringLiteral(" in ") + up->objectName();
            break;
        }
    }
    return result;
}

// The editor inside a combo or spin box is part of that control, which carries the name.
bool isPartOfAnotherControl(const QWidget *widget, const QWidget *root) {
    // The climb stops at the root's parent, so a root that is itself a combo or spin box counts as
    // the enclosing control.
    for (const QWidget *up = widget->parentWidget(); up && up != root->parentWidget();
         up = up->parentWidget())
        if (qobject_cast<const QComboBox *>(up) || qobject_cast<const QAbstractSpinBox *>(up))
            return true;
    return false;
}

QList<const QWidget *> visibleWidgets(const QWidget *root) {
    QList<const QWidget *> widgets;
    // A root that is not shown gives an empty list, and both checks then report nothing, so it has
    // to be shown before they are called.
    if (!root->isVisible())
        return widgets;
    widgets.append(root);
    for (const QWidget *widget : root->findChildren<QWidget *>())
        if (widget->isVisibleTo(root) && !widget->isWindow())
            widgets.append(widget);
    return widgets;
}

} // namespace

QStringList unnamedControls(const QWidget *root) {
    QStringList problems;
    for (const QWidget *widget : visibleWidgets(root)) {
        if (!isInteractiveControl(widget) || isPartOfAnotherControl(widget, root))
            continue;
        // The query takes a non-const object, hence the cast. A widget for which it returns null
        // is treated like one with an empty name.
        QAccessibleInterface *accessible =
            QAccessible::queryAccessibleInterface(const_cast<QWidget *>(widget));
        const QString name = accessible ? accessible->text(QAccessible::Name).trimmed() : QString();
        if (name.isEmpty())
            problems.append(describe(widget) + QStringLiteral(": has no accessible name"));
        else if (name == widget->objectName())
            problems.append(describe(widget) + QStringLiteral(": its accessible name is its objectName"));
    }
    return problems;
}

QStringList markupLabels(const QWidget *root) {
    QStringList problems;
    for (const QWidget *widget : visibleWidgets(root)) {
        const auto *label = qobject_cast<const QLabel *>(widget);
        // The format decides, not the content: a label left at Qt::AutoText is listed even when
        // its present text holds no markup.
        if (!label || label->text().isEmpty() || label->textFormat() == Qt::PlainText)
            continue;
        problems.append(describe(widget) + QStringLiteral(": shows its text in a format that reads markup"));
    }
    return problems;
}

QString shownToolTip(QWidget *widget) {
    return shownToolTip(widget, widget->rect().center());
}

QString shownToolTip(QWidget *widget, const QPoint &at) {
    QToolTip::hideText();
    // Sending the event directly needs no pointer movement and no hover delay, and goes through
    // the widget's own event handling.
    QHelpEvent hover(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &hover);
    const QLabel *tip = nullptr;
    // Qt's tooltip label is a private class, so it is found among the top-level widgets by its
    // object name.
    for (const QWidget *top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("qtooltip_label") && top->isVisible())
            tip = qobject_cast<const QLabel *>(top);
    QString shown;
    if (tip) {
        const bool rich = tip->textFormat() == Qt::RichText ||
                          (tip->textFormat() == Qt::AutoText && Qt::mightBeRichText(tip->text()));
        // Rich text is rendered first, so "<b>Save</b>" is returned as "Save".
        if (rich) {
            QTextDocument document;
            document.setHtml(tip->text());
            shown = document.toPlainText();
        } else {
            shown = tip->text();
        }
    }
    QToolTip::hideText();
    return shown;
}

} // namespace quorvel::test
