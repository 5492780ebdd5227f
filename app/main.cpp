#include "main.h"

#include "app.h"
#include "core/localization/locale_preference_store.h"
#include "core/screen_kit/first_frame.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "engine/app_library.h"
#include "features/platform/platform_controller.h"

#include <QApplication>
#include <QLayout>
#include <QPainter>
#include <QPointer>

#include <QCoro/QCoroTask>

namespace quorvel {

namespace {

// The store is a small value; the write runs on its own copy, whatever happens to the caller.
QCoro::Task<void> writeLocale(LocalePreferenceStore store, QLocale locale) {
    co_await store.write(locale);
}

// The window icon: the sparkle on the product's rounded accent square.
QIcon productIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(AppTheme::light().color(ColorRole::accent));
        painter.drawRoundedRect(QRectF(0, 0, size, size), size * 0.28, size * 0.28);
        const int inner = size * 3 / 5;
        painter.drawPixmap((size - inner) / 2, (size - inner) / 2,
                           AppIcons::pixmap(icons::sparkle, Qt::white, inner));
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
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
    // Six rendered sizes of the mark are not needed for the first frame: the icon follows it.
    runAfterFirstFrame(root, [window = QPointer<QWidget>(view->window())] {
        if (window)
            window->setWindowIcon(productIcon());
    });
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
