/*
 * Builds the text once at construction, from a _code initialised before _what, so what() can
 * return a lasting pointer.
 */
#include "core/update/windows_update_exception.h"

namespace quorvel {

WindowsUpdateException::WindowsUpdateException(QString code)
    : _code(std::move(code)), _what(toString().toStdString()) {}

QString WindowsUpdateException::toString() const {
    return QStringLiteral("WindowsUpdateException(") + _code + QLatin1Char(')');
}

} // namespace quorvel
