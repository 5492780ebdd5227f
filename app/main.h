#pragma once

#include <QtGlobal>

namespace quorvel {
struct AppLaunch;
}

// The application library's entry point, resolved by the host after loading the library. Reads the
// persisted interface language, then places the root object into `launch->view`; returns once the
// root is there. The command-line arguments in `launch` are not used.
extern "C" Q_DECL_EXPORT void quorvel_app_main(quorvel::AppLaunch *launch);
