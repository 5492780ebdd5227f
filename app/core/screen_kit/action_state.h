#pragma once

#include "core/components/busy_button.h"

#include <QString>

#include <optional>

namespace quorvel {

// When a button that starts a controller action may be pressed.
enum class ActionRule {
    whenIdle,      // only while no action runs (busyAction is none): the usual rule
    unlessOwnBusy, // always, except while its own action runs (the marketplace claim buttons)
    always,        // never disabled by the controller (the comment send button)
};

// What an action button shows: whether it can be pressed, and whether its own action runs (the
// button whose key equals busyAction shows its spinner or busy text).
struct ActionState {
    bool enabled = true;
    bool busy = false;

    static ActionState of(const std::optional<QString> &busyAction, const QString &key,
                          ActionRule rule = ActionRule::whenIdle) {
        const bool own = busyAction.has_value() && *busyAction == key;
        switch (rule) {
        case ActionRule::whenIdle:
            return {!busyAction.has_value(), own};
        case ActionRule::unlessOwnBusy:
            return {!own, own};
        case ActionRule::always:
            return {true, own};
        }
        return {};
    }

    bool operator==(const ActionState &) const = default;
};

// Binds a button to the controller's busy state; a screen calls it from its sync:
//
//     applyActionState(_newTaskButton, ActionState::of(controller->busyAction(), "publish"));
//     applyActionState(card->claimButton(), ActionState::of(busy, "claim:" + id, ActionRule::unlessOwnBusy));
inline void applyActionState(BusyButton *button, const ActionState &state) {
    button->setActionState(state.enabled, state.busy);
}

} // namespace quorvel
