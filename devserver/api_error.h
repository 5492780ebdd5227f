/*
 * Defines the refusals that handlers throw and the codes that go with them. An ApiError carries an
 * HTTP status, a body code and the message in both languages, so the throwing code need not know
 * which language the member reads. ApiRouter catches it at the edge of a request and writeError
 * turns it into an envelope. The inline helpers build the common refusals with a fixed status and
 * wording, leaving the caller to supply only what differs.
 */
#pragma once

#include <stdexcept>
#include <string>

namespace quorvel::devserver {

// Business and protocol codes carried in the envelope's "code". 0 is success.
namespace codes {
// The first three digits are an HTTP status and the last two tell cases apart: 40901 and 40902
// both belong to 409. Clients see these numbers, so changing one changes the API.
inline constexpr int badJson = 40000;
inline constexpr int invalidField = 40001;
inline constexpr int invalidCursor = 40002;
inline constexpr int wrongOtp = 40011;
inline constexpr int otpAttemptsExceeded = 40012;
inline constexpr int unauthorized = 40100;
inline constexpr int forbidden = 40300;
inline constexpr int notFound = 40400;
inline constexpr int methodNotAllowed = 40500;
inline constexpr int wrongState = 40900;
inline constexpr int taskNotClaimable = 40901;
inline constexpr int ownTask = 40902;
inline constexpr int insufficientBalance = 40910;
inline constexpr int unfundedRestricted = 40911;
inline constexpr int paymentDestinationRequired = 40912;
inline constexpr int amountMismatch = 40920;
inline constexpr int receiptWindowClosed = 40921;
inline constexpr int paymentNotConfirmed = 40922;
inline constexpr int reworkLimit = 40923;
inline constexpr int alreadyRunning = 40930;
inline constexpr int quotaReached = 40940;
inline constexpr int payloadTooLarge = 41300;
inline constexpr int unsupportedMedia = 41500;
inline constexpr int tooManyRequests = 42900;
inline constexpr int internalError = 50000;
inline constexpr int injectedFailure = 50300;
} // namespace codes

// A refusal answered as an envelope with a non-zero code. The message exists in
// Chinese and English; the reply picks the member's language.
class ApiError : public std::runtime_error {
public:
    // The base class is initialised first and copies en, so what() still holds the English text
    // after en is moved into the member.
    ApiError(int status, int code, std::string zh, std::string en)
        : std::runtime_error(en), status(status), code(code), zh(std::move(zh)), en(std::move(en)) {}

    // The status goes on the HTTP response line, while code goes into the body.
    int status;
    int code;
    std::string zh;
    std::string en;
};

// The rule is a sentence fragment that follows the quoted field name: "email" with "is required"
// reads: Field "email" is required.
inline ApiError invalidField(const std::string &field, const std::string &zhRule, const std::string &enRule) {
    return ApiError(400, codes::invalidField, "字段 \"" + field + "\" " + zhRule,
                    "Field \"" + field + "\" " + enRule);
}

inline ApiError notFound(const std::string &zhWhat, const std::string &enWhat) {
    return ApiError(404, codes::notFound, zhWhat + "不存在", enWhat + " was not found");
}

// The caller picks the code, since several conflicts share status 409.
inline ApiError wrongState(int code, std::string zh, std::string en) {
    return ApiError(409, code, std::move(zh), std::move(en));
}

} // namespace quorvel::devserver
