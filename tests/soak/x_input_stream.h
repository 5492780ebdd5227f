#pragma once

#include <QProcess>
#include <QString>

namespace quorvel::test {

// One xdotool that reads its commands from a pipe, so an event costs a line written instead of a
// process started: the soak sends tens of thousands of them. Commands run in the order written.
class XInputStream {
public:
    XInputStream() = default;
    ~XInputStream();
    XInputStream(const XInputStream &) = delete;
    XInputStream &operator=(const XInputStream &) = delete;

    bool start(const QProcessEnvironment &environment);
    // Sends one command line ("key Tab", "mousemove --window 42 10 20 click 1"); starts xdotool
    // again if it ended. False when it cannot be started.
    bool send(const QString &command);
    // Waits until every command sent so far has run (xdotool ends at the end of its input; the next
    // send starts it again). Input from elsewhere must wait for this, or the two interleave: the
    // stream's last keys land in the middle of a typed address. False when it did not end in time.
    bool drain();
    // True while xdotool runs, that is while commands may still be waiting.
    bool running() const { return _process.state() != QProcess::NotRunning; }

private:
    QProcess _process;
    QProcessEnvironment _environment;
};

} // namespace quorvel::test
