/*
 * Builds the error, keeping a UTF-8 copy of the message whose buffer what() can point into without
 * converting.
 */
#include "data/network/api_exception.h"

namespace quorvel {

ApiException::ApiException(QString message_, std::optional<qint64> code_, std::optional<int> statusCode_,
                           std::optional<QString> traceId_)
    : message(std::move(message_)), code(code_), statusCode(statusCode_), traceId(std::move(traceId_)),
      _what(message.toStdString()) {}

} // namespace quorvel
