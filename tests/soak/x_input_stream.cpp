/*
 * Feeds command lines to one long-lived xdotool through its standard input. Closing that pipe is
 * how drain() learns that the commands have run, and it also ends the process, so send() has to be
 * ready to start another.
 */
#include "x_input_stream.h"

namespace quorvel::test {

XInputStream::~XInputStream() {
    if (!drain()) {
        _process.kill();
        _process.waitForFinished(1000);
    }
}

bool XInputStream::drain() {
    if (_process.state() == QProcess::NotRunning)
        return true;
    _process.closeWriteChannel();
    return _process.waitForFinished(30000);
}

bool XInputStream::start(const QProcessEnvironment &environment) {
    _environment = environment;
    _process.setProcessEnvironment(environment);
    _process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    _process.setStandardOutputFile(QProcess::nullDevice());
    _process.start(QStringLiteral("xdotool"), {QStringLiteral("-")});
    return _process.waitForStarted();
}

bool XInputStream::send(const QString &command) {
    // A restart reuses the environment kept from the last start(), so the new process sees the
    // same variables.
    if (_process.state() != QProcess::Running && !start(_environment))
        return false;
    _process.write(command.toUtf8() + '\n');
    return _process.waitForBytesWritten(5000);
}

} // namespace quorvel::test
