#pragma once

#include <QString>

#include "core/components/app_panel.h"

class QLabel;

namespace quorvel {

class BusyButton;
class IconView;

// The panel a list shows when it has nothing to show: a large muted icon, a text and, when given,
// an outlined action button (for example refresh), centred.
//
//     auto *empty = new EmptyStatePanel(icons::inbox, icons::refresh);
//     empty->setText(s.t("noOpenTasks"));
//     empty->action()->setLabel(s.t("refresh"));
class EmptyStatePanel : public AppPanel {
    Q_OBJECT
public:
    // `actionIcon` empty: no action button.
    explicit EmptyStatePanel(const QString &icon, const QString &actionIcon = QString(),
                             QWidget *parent = nullptr);

    void setText(const QString &text);
    QLabel *textLabel() const { return _text; }
    BusyButton *action() const { return _action; }

private:
    IconView *_icon;
    QLabel *_text;
    BusyButton *_action = nullptr;
};

} // namespace quorvel
