#pragma once

namespace quorvel {

// The height of the application's own title bar, which both the login screen and the shell draw
// along the window's top edge (the window has no system caption). Whatever floats over the screens
// (the update card) keeps below it, so the window buttons and the language menu stay reachable.
inline constexpr int windowTitleBarHeight = 52;

} // namespace quorvel
