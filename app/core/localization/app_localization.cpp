#include "core/localization/app_localization.h"

#include <QPointer>

namespace quorvel {

namespace {

// The scope screens read from. Only touched on the UI thread.
QPointer<AppLocalization> currentScope;

} // namespace

AppLocalization::AppLocalization(const QLocale &locale, QObject *parent)
    : QObject(parent), _strings(AppStringsDelegate().load(locale)), _previous(currentScope) {
    currentScope = this;
}

AppLocalization::~AppLocalization() {
    if (currentScope == this)
        currentScope = _previous;
}

AppLocalization *AppLocalization::current() {
    return currentScope;
}

bool AppLocalization::setLocale(const QLocale &locale) {
    if (locale == _strings.locale())
        return false;
    _strings = AppStringsDelegate().load(locale);
    Q_EMIT localeChanged(locale);
    return true;
}

} // namespace quorvel
