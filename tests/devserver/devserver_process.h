#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace quorvel::test {

// The built quorvel-devserver, started on a free port of 127.0.0.1.
class DevServerProcess {
public:
    explicit DevServerProcess(QStringList arguments = {"--fixed-otp", "123456", "--test-controls",
                                                       "--quiet"});
    ~DevServerProcess();

    // Starts the server and waits for its "listening on" line; false with `error` set otherwise.
    bool start(QString *error);
    // "http://127.0.0.1:<port>"
    QString baseUrl() const { return _baseUrl; }
    // Sends SIGTERM and waits; the exit code, or -1 when it did not end by itself.
    int stop();
    // Everything the server printed so far.
    QString output();

private:
    QStringList _arguments;
    QProcess _process;
    QByteArray _output;
    QString _baseUrl;
};

} // namespace quorvel::test
