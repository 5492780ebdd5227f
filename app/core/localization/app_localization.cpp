#include "core/localization/app_localization.h"

#include <QList>

namespace quorvel {

namespace {

// Every live scope in order of creation; the last one is current. Only touched
// on the UI thread.
QList<AppLocalization *> &scopes() {
    static QList<AppLocalization *> list;
    return list;
}

} // namespace

AppLocalization::AppLocalization(const QLocale &locale, QObject *parent)
    : QObject(parent), _strings(AppStringsDelegate().load(locale)) {
    scopes().append(this);
}

AppLocalization::~AppLocalization() {
    scopes().removeOne(this);
}

AppLocalization *AppLocalization::current() {
    return scopes().isEmpty() ? nullptr : scopes().last();
}

bool AppLocalization::setLocale(const QLocale &locale) {
    if (locale == _strings.locale())
        return false;
    _strings = AppStringsDelegate().load(locale);
    Q_EMIT localeChanged(locale);
    return true;
}

} // namespace quorvel
