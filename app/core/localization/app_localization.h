#pragma once

#include "core/localization/app_strings.h"

#include <QObject>

namespace quorvel {

// The application's localization scope: holds the current interface locale and
// tells every screen when it changes. The root object creates exactly one at
// start and keeps it for the process lifetime.
//
// A screen reads its texts in its sync():
//
//     const AppStrings strings = AppStrings::of();   // or AppLocalization::current()->strings()
//
// and re-syncs on the change signal:
//
//     connect(AppLocalization::current(), &AppLocalization::localeChanged, this, &MyPage::sync);
//
// Tests that build a screen on their own create a scope first:
//
//     AppLocalization scope(QLocale(QStringLiteral("en")));
class AppLocalization : public QObject {
    Q_OBJECT
public:
    explicit AppLocalization(const QLocale &locale, QObject *parent = nullptr);
    ~AppLocalization() override;

    // The installed scope, or null before the application created it. When
    // several are alive (in a test), the most recently created one still alive.
    static AppLocalization *current();

    AppStrings strings() const { return _strings; }
    QLocale locale() const { return _strings.locale(); }

    // Switches the interface to `locale` (the caller resolves it to one of the
    // six first). Emits localeChanged and returns true when the locale differs
    // from the current one; does nothing otherwise.
    bool setLocale(const QLocale &locale);

Q_SIGNALS:
    void localeChanged(const QLocale &locale);

private:
    AppStrings _strings;
};

} // namespace quorvel
