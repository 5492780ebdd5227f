#pragma once

#include <QLabel>
#include <QString>
#include <QTextDocument>
#include <QWidget>

namespace quorvel {

// Sets a label's text only when it differs: a sync runs after every change notification, and an
// unchanged setText would still relayout and repaint the label.
//
//     setTextIfChanged(_title, strings.t("autoClaim"));
inline void setTextIfChanged(QLabel *label, const QString &text) {
    if (label->text() != text)
        label->setText(text);
}

// A tooltip that shows `text` as written. The toolkit shows a tooltip as rich text whenever the text
// looks like markup, so a seller's notes such as "<img src=file:...>" would render on hover; such a
// text is handed over escaped, inside a paragraph, and any other text as it is.
//
//     setPlainToolTip(_category, post.category);
inline QString plainToolTip(const QString &text) {
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text;
}

inline void setPlainToolTip(QWidget *widget, const QString &text) {
    widget->setToolTip(plainToolTip(text));
}

} // namespace quorvel
