#pragma once

#include <QString>

namespace quorvel {

class AppTheme;

// The application style sheet of a theme (see AppTheme for the properties it reacts to).
QString buildAppStyleSheet(const AppTheme &theme);

} // namespace quorvel
