/*
 * Runs the server as a child process and learns its address from what it prints. start() launches
 * it with port 0, so the system picks the port, then scans the collected output until the address
 * appears; the base URL stays empty until then. Reading goes through output(), which appends new
 * bytes to one growing buffer.
 */
#include "devserver_process.h"

#include <QDeadlineTimer>
#include <QRegularExpression>

namespace quorvel::test {

DevServerProcess::DevServerProcess(QStringList arguments) : _arguments(std::move(arguments)) {
    // Standard error joins standard output, so the address search and the failure text see both.
    _process.setProcessChannelMode(QProcess::MergedChannels);
}

DevServerProcess::~DevServerProcess() {
    if (_process.state() != QProcess::NotRunning) {
        _process.kill();
        _process.waitForFinished(5000);
    }
}

bool DevServerProcess::start(QString *error) {
    _process.start(QStringLiteral(QUORVEL_DEVSERVER_EXECUTABLE), QStringList{"--port", "0"} + _arguments);
    if (!_process.waitForStarted(10000)) {
        *error =
            "cannot start " + QStringLiteral(QUORVEL_DEVSERVER_EXECUTABLE) + ": " + _process.errorString();
        return false;
    }
    static const QRegularExpression listening(R"(listening on (http://127\.0\.0\.1:\d+))");
    QDeadlineTimer deadline(15000);
    while (!deadline.hasExpired()) {
        auto match = listening.match(output());
        if (match.hasMatch()) {
            _baseUrl = match.captured(1);
            return true;
        }
        // An early exit ends the wait at once instead of using up the 15 s.
        if (_process.state() == QProcess::NotRunning)
            break;
        _process.waitForReadyRead(200);
    }
    *error = "the devserver did not report its address; it printed:\n" + output();
    return false;
}

int DevServerProcess::stop() {
    if (_process.state() == QProcess::NotRunning)
        return _process.exitStatus() == QProcess::NormalExit ? _process.exitCode() : -1;
    _process.terminate();
    if (!_process.waitForFinished(10000))
        return -1;
    return _process.exitStatus() == QProcess::NormalExit ? _process.exitCode() : -1;
}

QString DevServerProcess::output() {
    // readAll() drains the process, so the bytes are kept for later calls; decoding the whole
    // buffer keeps a character split between two reads intact.
    _output += _process.readAll();
    return QString::fromUtf8(_output);
}

} // namespace quorvel::test
