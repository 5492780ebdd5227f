#include "x_input_stream.h"

namespace quorvel::test {

XInputStream::~XInputStream() {
    if (_process.state() != QProcess::NotRunning) {
        _process.closeWriteChannel();
        if (!_process.waitForFinished(3000))
            _process.kill();
        _process.waitForFinished(1000);
    }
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
    if (_process.state() != QProcess::Running && !start(_environment))
        return false;
    _process.write(command.toUtf8() + '\n');
    return _process.waitForBytesWritten(5000);
}

} // namespace quorvel::test
