#pragma once

#include <QString>

#include <exception>
#include <optional>
#include <string>

namespace quorvel {

// The one error type of the service layer. `message` is already redacted and
// ready to show; the other fields are present only when the service answered.
class ApiException : public std::exception {
public:
    ApiException(QString message, std::optional<qint64> code = {}, std::optional<int> statusCode = {},
                 std::optional<QString> traceId = {});

    QString message;
    std::optional<qint64> code;
    std::optional<int> statusCode;
    std::optional<QString> traceId;

    const char *what() const noexcept override { return _what.c_str(); }

private:
    std::string _what;
};

} // namespace quorvel
