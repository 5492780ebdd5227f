/*
 * Finds the first part with text that contains the pointer and shows its tooltip, so where areas
 * overlap the earlier part in the list wins.
 */
#include "core/components/part_tool_tip.h"

#include "core/screen_kit/label_text.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

namespace quorvel {

namespace {

constexpr qsizetype tipLength = 600;

} // namespace

void showPartToolTip(QWidget *widget, QHelpEvent *help, const QList<ToolTipPart> &parts) {
    for (const ToolTipPart &part : parts) {
        if (part.text.isEmpty() || !part.area.contains(help->pos()))
            continue;
        // A text of 650 characters shows its first 600 and an ellipsis; one of exactly 600 stays
        // whole.
        const QString shown = part.text.size() > tipLength ? part.text.left(tipLength) + QChar(0x2026) : part.text;
        QToolTip::showText(help->globalPos(), plainToolTip(shown), widget, part.area);
        return;
    }
    QToolTip::hideText();
    help->ignore();
}

} // namespace quorvel
