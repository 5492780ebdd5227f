/*
 * Picks the base folder for per-user files, asking the environment first and then falling back by
 * platform.
 */
#include "engine/local_data_dir.h"

#include <QDir>
#include <QStandardPaths>

namespace quorvel {

QString localDataDir() {
    const QString base = qEnvironmentVariable("LOCALAPPDATA");
    if (!base.isEmpty()) {
        return base;
    }
#ifdef Q_OS_WIN
    return QDir::tempPath();
#else
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
#endif
}

} // namespace quorvel
