/*
 * Signs members in with one-time codes sent to an e-mail address and ends their sessions. sendOtp
 * stores one code per normalised address; login checks it, marks it used, creates the member on
 * first sign-in and stores a session under the token's digest. ApiRouter::authenticate later finds
 * the session by hashing the token in the same way. Both sign-in routes run without a member, so
 * they set langOverride themselves to choose the language of their errors.
 */
#include "routes.h"

#include "secure_random.h"
#include "sha256.h"

#include <openssl/crypto.h>

#include <regex>

namespace quorvel::devserver {

namespace {

constexpr Millis otpLifetime = minutes(10);
constexpr Millis otpResendWait = seconds(60);
// Wrong codes one to four answer 40011; the fifth answers 40012 and uses the code up.
constexpr int otpMaxFailures = 5;
constexpr Millis sessionLifetime = days(7);

std::string normaliseEmail(const std::string &raw) {
    static const std::regex shape(R"(^[^@\s]{1,64}@[A-Za-z0-9.-]{1,189}\.[A-Za-z]{2,24}$)");
    std::string email = toLower(trim(raw));
    if (!std::regex_match(email, shape))
        throw invalidField("email", "不是有效的邮箱地址", "is not a valid e-mail address");
    return email;
}

Member &createMember(Call &call, const std::string &email, const std::string &language) {
    Member m;
    m.id = call.store.nextId("member");
    m.email = email;
    // The part before the @, cut to 40 bytes; the pattern allows up to 64 there.
    m.displayName = email.substr(0, std::min<std::size_t>(email.find('@'), 40));
    m.language = language;
    m.createdAt = call.now;
    m.inviteCode = randomInviteCode(8);
    m.autoClaim.updatedAt = call.now;
    // The reference is to the stored copy, so later changes must go through it and not through m.
    Member &stored = call.store.members.emplace(m.id, m).first->second;
    // A small opening balance in CNY; VND is topped up with the dev credit.
    call.store.fund(stored.id, "CNY").availableMinor = 100'000;
    call.console("[member] new member " + std::to_string(stored.id) + " " + email);
    return stored;
}

Json sendOtp(Call &call) {
    Fields f = call.fields();
    std::string email = normaliseEmail(f.text("email", 254));
    std::string language = "zh";
    // A missing or empty language keeps "zh", while an unknown one is refused instead of being
    // replaced silently.
    if (auto requested = f.optText("language", 16);
        requested && !requested->empty() && !normaliseLanguage(*requested, language))
        throw invalidField("language", "不是支持的语言", "is not a supported language");
    // Set before the wait check, so that refusal already uses the requested language.
    call.langOverride = langOf(language);

    auto existing = call.store.otpCodes.find(email);
    if (existing != call.store.otpCodes.end() && !existing->second.used &&
        existing->second.issuedAt + otpResendWait > call.now) {
        // Adding 999 rounds up to whole seconds: 29,500 ms left gives 30, and 1 ms left gives 1,
        // so the reply never says to wait 0 seconds.
        auto wait = (existing->second.issuedAt + otpResendWait - call.now + 999) / 1000;
        throw ApiError(
            429, codes::tooManyRequests, "验证码发送过于频繁，请在 " + std::to_string(wait) + " 秒后重试",
            "A code was sent moments ago; please try again in " + std::to_string(wait) + " seconds");
    }
    OtpCode otp;
    otp.code = call.ctx.options.fixedOtp.value_or(randomOtpCode());
    otp.language = language;
    otp.issuedAt = call.now;
    otp.expiresAt = call.now + otpLifetime;
    // Overwrites the previous code for the address, which stops working, and starts the failure
    // count afresh.
    call.store.otpCodes[email] = otp;
    // Nothing is mailed: the code is shown to whoever runs the devserver.
    call.console("[otp] " + email + ": " + otp.code + " (valid for 10 minutes, single use)");
    return {{"email", email},
            {"expiresInSeconds", otpLifetime / 1000},
            {"resendAfterSeconds", otpResendWait / 1000}};
}

Json login(Call &call) {
    Fields f = call.fields();
    std::string email = normaliseEmail(f.text("identifier", 254));
    std::string code = f.text("otpCode", 16);
    // Checked for type and length only; the value is not kept.
    f.optText("deviceType", 32);

    auto found = call.store.otpCodes.find(email);
    // Errors from here on use the language chosen when the code was requested.
    if (found != call.store.otpCodes.end())
        call.langOverride = langOf(found->second.language);
    // Shared by the unknown, used, expired and mismatched cases, so the reply does not reveal
    // which one applied.
    const ApiError wrong(400, codes::wrongOtp, "验证码错误或已过期，请重新获取",
                         "The code is wrong or has expired; please request a new one");
    if (found == call.store.otpCodes.end() || found->second.used || found->second.expiresAt <= call.now)
        throw wrong;
    OtpCode &otp = found->second;
    // The sizes are compared first because CRYPTO_memcmp reads the same number of bytes from both
    // buffers. Its running time does not depend on where they differ.
    bool matches =
        code.size() == otp.code.size() && CRYPTO_memcmp(code.data(), otp.code.data(), code.size()) == 0;
    if (!matches) {
        if (++otp.failedAttempts >= otpMaxFailures) {
            otp.used = true;
            throw ApiError(400, codes::otpAttemptsExceeded, "验证码错误次数过多，请重新获取",
                           "Too many wrong codes; please request a new one");
        }
        throw wrong;
    }
    // Marked before the account and session are made, so the code cannot sign in a second time.
    otp.used = true;

    Member *member = call.store.memberByEmail(email);
    bool newlyRegistered = member == nullptr;
    if (!member)
        member = &createMember(call, email, otp.language);

    // The plain token exists only in this reply. The store keeps its SHA-256 digest, so the token
    // cannot be read back and a lost one means signing in again.
    std::string token = randomHex(32);
    call.store.sessions[sha256Hex(token)] = Session{member->id, call.now, call.now + sessionLifetime};
    Json session;
    session["accountId"] = member->id;
    session["tokenName"] = ApiRouter::tokenHeader;
    session["tokenValue"] = token;
    session["roles"] = Json::array({"MEMBER", "BUYER", "SELLER"});
    session["newlyRegistered"] = newlyRegistered;
    return session;
}

} // namespace

// Keeps only the part before the first "-" or "_", so "zh-CN" gives "zh" and "en_US" gives "en";
// "tl-PH" becomes "fil". When it returns false, out is left unchanged.
bool normaliseLanguage(const std::string &code, std::string &out) {
    static const std::vector<std::string> supported = {"zh", "en", "vi", "th", "hi", "fil"};
    std::string subtag = toLower(trim(code));
    subtag = subtag.substr(0, subtag.find_first_of("-_"));
    if (subtag == "tl")
        subtag = "fil";
    for (const auto &s : supported)
        if (s == subtag) {
            out = s;
            return true;
        }
    return false;
}

void registerAuthRoutes(ApiRouter &router) {
    router.json("POST", "/api/v1/auth/email-otp", Access::anyone, sendOtp);
    router.json("POST", "/api/v1/auth/login", Access::anyone, login);
    router.json("GET", "/api/v1/auth/me", Access::member,
                [](Call &call) { return accountInfoJson(call.me()); });
    router.json("POST", "/api/v1/auth/logout", Access::member, [](Call &call) {
        const std::string header = call.req.get_header_value(ApiRouter::tokenHeader);
        // authenticate has already accepted this header, so the prefix is known to be there and
        // the digest matches the stored key. Only this session ends; the member's others stay
        // valid.
        call.store.sessions.erase(sha256Hex(header.substr(std::string("Bearer ").size())));
        return Json(nullptr);
    });
}

} // namespace quorvel::devserver
