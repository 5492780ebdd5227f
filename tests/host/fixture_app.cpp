// A stand-in application library: its entry point records that it ran.
#include <QtGlobal>

#include "engine/app_library.h"

#ifdef QUORVEL_FIXTURE_WITH_ENTRY
extern "C" Q_DECL_EXPORT void quorvel_app_main(quorvel::AppLaunch *launch) {
    launch->arguments << "entered";
}
#else
extern "C" Q_DECL_EXPORT int quorvel_fixture_other_symbol() {
    return 1;
}
#endif
