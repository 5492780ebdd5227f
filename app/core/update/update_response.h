#pragma once

#include <QByteArray>
#include <QPointer>

#include <QCoro/QCoroTask>

#include <chrono>
#include <optional>
#include <stdexcept>

class QNetworkReply;

namespace quorvel {

// A failure of the connection under an update request: no answer in time, or a broken, refused or
// aborted connection. (An answer with an unwanted status is not one of these.)
class UpdateTransportError : public std::runtime_error {
public:
    enum class Kind { timedOut, failed };

    explicit UpdateTransportError(Kind kind);
    Kind kind() const { return _kind; }

private:
    Kind _kind;
};

// One streamed answer to an update request. The body is read piece by piece as it arrives, each
// wait bounded; the reply is aborted and released when the response goes away, whatever the reader
// did with it.
class UpdateResponse {
public:
    explicit UpdateResponse(QNetworkReply *reply);
    ~UpdateResponse();
    UpdateResponse(const UpdateResponse &) = delete;
    UpdateResponse &operator=(const UpdateResponse &) = delete;

    // Waits at most `limit` for the status line and headers. Throws UpdateTransportError.
    QCoro::Task<void> waitForHead(std::chrono::milliseconds limit);
    // After the head: the HTTP status and the announced Content-Length, if any.
    int status() const;
    std::optional<qint64> contentLength() const;
    // The next piece of the body as it arrived (at most `atMost` bytes, and at most `maxChunk`),
    // waiting at most `limit` for it; nothing at the end of the body. Throws UpdateTransportError.
    QCoro::Task<std::optional<QByteArray>> nextChunk(std::chrono::milliseconds limit,
                                                     qint64 atMost = maxChunk);

    // Aborts the transfer and frees the reply (also done by the destructor).
    void release();

    static constexpr qint64 maxChunk = 256 << 10;

private:
    QPointer<QNetworkReply> _reply;
    int _status = 0;
    std::optional<qint64> _contentLength;
    qint64 _received = 0;
};

} // namespace quorvel
