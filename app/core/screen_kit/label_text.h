#pragma once

#include <QLabel>
#include <QString>

namespace quorvel {

// Sets a label's text only when it differs: a sync runs after every change notification, and an
// unchanged setText would still relayout and repaint the label.
//
//     setTextIfChanged(_title, strings.t("autoClaim"));
inline void setTextIfChanged(QLabel *label, const QString &text) {
    if (label->text() != text)
        label->setText(text);
}

} // namespace quorvel
