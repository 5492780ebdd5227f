#include "main.h"

#include "app.h"
#include "core/localization/locale_preference_store.h"
#include "core/screen_kit/first_frame.h"
#include "core/theme/app_theme.h"
#include "core/theme/product_icon.h"
#include "engine/app_library.h"
#include "features/platform/platform_controller.h"

#include <QApplication>
#include <QLayout>
#include <QPointer>

#include <QCoro/QCoroTask>

#include <memory>

namespace quorvel {

namespace {

// The store is a small value; the write runs on its own copy, whatever happens to the caller.
QCoro::Task<void> writeLocale(LocalePreferenceStore store, QLocale locale) {
    co_await store.write(locale);
}

// The window icon is not needed for the first frames: it is set after the first frame of the
// screen that replaces the splash, so drawing its sizes delays neither.
void setIconAfterSplash(LumoraAppState *root) {
    auto waiting = std::make_shared<QMetaObject::Connection>();
    *waiting = QObject::connect(
        root, &LumoraAppState::screenShown, root, [root, waiting](LumoraAppState::Screen screen) {
            if (screen == LumoraAppState::Screen::splash)
                return;
            QObject::disconnect(*waiting);
            runAfterFirstFrame(root->currentScreen(), [window = QPointer<QWidget>(root->window())] {
                if (window)
                    window->setWindowIcon(productIcon());
            });
        });
}

void start(AppLaunch *launch) {
    // The host's QApplication is the engine binding; the theme is installed on it once.
    if (auto *application = qobject_cast<QApplication *>(QCoreApplication::instance()))
        AppTheme::light().install(*application);

    const LocalePreferenceStore store;
    LumoraApp app;
    // Reading a small local file: the task completes without waiting on the event loop.
    app.initialLocale = QCoro::waitFor(store.read());
    app.onPersistLocale = [store](QLocale locale) { return writeLocale(store, locale); };

    QWidget *view = launch->view;
    auto *root = new LumoraAppState(std::move(app), launch->messenger, nullptr, view);
    if (QLayout *layout = view->layout())
        layout->addWidget(root);
    else
        root->setGeometry(view->rect());
    setIconAfterSplash(root);
}

} // namespace

} // namespace quorvel

extern "C" Q_DECL_EXPORT void quorvel_app_main(quorvel::AppLaunch *launch) {
    if (launch == nullptr || launch->view == nullptr || launch->messenger == nullptr)
        return;
    try {
        quorvel::start(launch);
    } catch (...) {
        // Nothing may cross the C boundary; without a root the view stays empty.
    }
}
