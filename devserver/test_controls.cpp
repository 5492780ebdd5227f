/*
 * Serves the /__test endpoints with which a test steers the development server: reading one-time
 * codes, arming faults, expiring sessions, moving the clock, marking trades paid and publishing
 * update releases. The handlers are registered through control, which holds the context's mutex,
 * builds a Call at the present clock time and turns the returned Json or a thrown ApiError into an
 * envelope. They share the state in ServerContext, so what one request sets stays in force for
 * later ones. failNext only stores a failure; injectedFailureApplies and writeInjectedFailure are
 * the two halves that act on it.
 */
#include "test_controls.h"

#include "routes.h"

#include "market.h"
#include "release_signer.h"
#include "sha256.h"

#include <memory>
#include <mutex>
#include <regex>

namespace quorvel::devserver {

namespace {

using ControlHandler = std::function<Json(Call &)>;

// Test controls answer in the envelope like the service, without a token.
void control(httplib::Server &server, ServerContext &ctx, const std::string &method,
             const std::string &pattern, ControlHandler handler) {
    // The handler is captured by value because the server keeps this lambda after control has
    // returned. The context is captured by reference, so it must outlive the registered routes.
    auto run = [&ctx, handler](const httplib::Request &req, httplib::Response &res) {
        // The lock spans reading the clock, running the handler and writing the envelope, so
        // handlers can touch the store, clock and faults without locking themselves.
        std::lock_guard lock(ctx.mutex);
        Call call(req, ctx, ctx.clock.now());
        call.langOverride = Lang::en;
        try {
            // Only ApiError becomes an error envelope here; any other exception leaves the lambda,
            // so handlers must translate theirs first, as failNext does for std::regex_error.
            writeEnvelope(res, 200, 0, "ok", handler(call));
        } catch (const ApiError &error) {
            writeError(res, error, Lang::en);
        }
    };
    // Any method other than "GET" is registered as POST, without complaint about a misspelled one.
    if (method == "GET")
        server.Get(pattern, run);
    else
        server.Post(pattern, run);
}

Json otp(Call &call) {
    // The lookup uses the trimmed, lower-case form, so otpCodes must be keyed by that form for a
    // code to be found.
    std::string email = toLower(trim(call.query("email").value_or("")));
    auto found = call.store.otpCodes.find(email);
    if (found == call.store.otpCodes.end())
        throw notFound("验证码", "No code was sent to this address; the code");
    // Reading a code neither uses it up nor checks its expiry; the caller judges that from "used"
    // and "expiresAt".
    const OtpCode &code = found->second;
    return {
        {"email", email}, {"code", code.code}, {"expiresAt", formatIso(code.expiresAt)}, {"used", code.used}};
}

Json latency(Call &call) {
    call.ctx.faults.latencyMs = static_cast<int>(call.fields().integer("milliseconds", 0, 60'000));
    return {{"milliseconds", call.ctx.faults.latencyMs}};
}

// The copy starts from the current faults, so the latency set by the latency control survives. The
// failure fields are all rewritten: one left out of the request gets its default, not the value
// from the previous call.
Json failNext(Call &call) {
    Fields f = call.fields();
    // Everything is checked before anything changes, so a refused control leaves the faults as they were.
    FaultInjection armed = call.ctx.faults;
    armed.failRemaining = static_cast<int>(f.integer("count", 0, 1000));
    armed.failStatus = static_cast<int>(f.optInteger("status", 200, 599).value_or(503));
    // Both bounds fit a 32-bit int, whose largest value is 2,147,483,647, so the cast loses
    // nothing.
    armed.failCode = static_cast<int>(f.optInteger("code", -2'000'000'000, 2'000'000'000).value_or(50300));
    armed.failMessage =
        f.optText("message", 2000).value_or("服务暂时不可用，请稍后重试（https://status.quorvel.example）");
    const std::optional<std::string> path = f.optText("path", 500);
    // The copy may still carry the pattern of an earlier call; without the reset, a request that
    // gives no path would stay limited to the old one.
    armed.failPath.reset();
    if (path) {
        // The std::regex constructor throws on a malformed pattern, and control would not catch
        // that type.
        try {
            armed.failPath = std::regex(*path, std::regex::ECMAScript);
        } catch (const std::regex_error &) {
            throw invalidField("path", "必须是正则表达式", "must be a regular expression");
        }
    }
    // With a body, writeInjectedFailure sends it as it is and ignores the code and message;
    // without one, it builds an envelope from them and ignores the content type.
    armed.failBody = f.optText("body", 64 * 1024);
    armed.failContentType = f.optText("contentType", 200).value_or("text/html; charset=utf-8");
    armed.failCut = f.has("cut") && f.boolean("cut");
    call.ctx.faults = std::move(armed);
    // The answer is read from the context because armed has been moved from. The path comes from
    // the request text, as a std::regex does not give its pattern back.
    const FaultInjection &faults = call.ctx.faults;
    return {{"count", faults.failRemaining},
            {"status", faults.failStatus},
            {"code", faults.failCode},
            {"path", path.value_or("")},
            {"cut", faults.failCut}};
}

// A token expires at most one session, while an e-mail address expires every session of that
// member. An unknown token or address is no error and simply reports 0.
Json expireToken(Call &call) {
    Fields f = call.fields();
    std::int64_t expired = 0;
    if (auto token = f.optText("tokenValue", 200)) {
        // Sessions are keyed by the hash of the token, so the plain token must be hashed before
        // the lookup.
        auto found = call.store.sessions.find(sha256Hex(*token));
        if (found != call.store.sessions.end()) {
            // The session stays in the store with its expiry moved to now; it is not erased. One
            // that had already expired is counted as well.
            found->second.expiresAt = call.now;
            ++expired;
        }
    } else {
        std::string email = toLower(f.text("email", 254));
        const Member *member = call.store.memberByEmail(email);
        for (auto &[hash, session] : call.store.sessions)
            if (member && session.accountId == member->id) {
                session.expiresAt = call.now;
                ++expired;
            }
    }
    return {{"expired", expired}};
}

Json advanceClock(Call &call) {
    // The range is 0 to 34,560,000 seconds, which is 400 days. Negative values are refused, so
    // this control cannot turn the clock back.
    std::int64_t secondsForward = call.fields().integer("seconds", 0, 400LL * 24 * 3600);
    call.ctx.clock.advance(seconds(secondsForward));
    // The clock is read again because call.now was taken before the jump; catching up to that
    // older time would leave out everything that fell due in between.
    Millis now = call.ctx.clock.now();
    catchUp(call.ctx, now);
    return {{"serverTime", formatIso(now)}, {"offsetSeconds", call.ctx.clock.offset() / 1000}};
}

Json markPaid(Call &call) {
    // Steps already due are applied first, so the trade is looked up and marked in the state it
    // should have by now, perhaps already marked or timed out by the timeline.
    catchUp(call.ctx, call.now);
    auto found = call.store.trades.find(call.pathId());
    if (found == call.store.trades.end())
        throw notFound("交易", "The trade");
    Market(call.ctx).markPaid(found->second, call.now);
    return tradeJson(call.store, found->second, call.now);
}

// Both update controls answer with this. The publication date comes from served(), so under
// replayPrevious it is the date of the earlier release.
Json updateState(const ServerContext &ctx) {
    const UpdateFiles &u = ctx.updates;
    const UpdateFaults f = u.faults();
    return {{"version", u.version()},
            {"buildNumber", u.buildNumber()},
            {"publishedAtUtc", formatIso(u.served().publishedAt)},
            {"bytes", static_cast<std::int64_t>(u.installerSize())},
            {"sha256", u.sha256()},
            {"installerPath", u.installerPath()},
            {"publishedReleases", static_cast<std::int64_t>(u.publishedCount())},
            {"signingPublicKey", std::string(kDevelopmentTestPublicKey)},
            {"corrupt", f.corrupt},
            {"manifestBytesDelta", f.manifestBytesDelta},
            {"bodyBytesDelta", f.bodyBytesDelta},
            {"redirect", f.redirect},
            {"installerBytesPerSecond", f.bytesPerSecond},
            {"signature", f.signature},
            {"replayPrevious", f.replayPrevious},
            {"trickle", f.trickle},
            {"trickleBytes", f.trickleBytes},
            {"trickleIntervalMs", f.trickleIntervalMs}};
}

// A text field that must be one of a few words.
std::string oneOf(const Fields &f, const char *name, std::initializer_list<const char *> allowed) {
    // The limit of 16 leaves room for the longest words in use, such as "malformed"; a longer
    // choice would need a higher limit.
    const std::string value = f.text(name, 16);
    for (const char *choice : allowed)
        if (value == choice)
            return value;
    // Joins the choices for the message, for example "none, manifest, installer", with no
    // separator before the first.
    std::string list;
    for (const char *choice : allowed)
        list.append(list.empty() ? "" : ", ").append(choice);
    throw invalidField(name, "必须是 " + list + " 之一", "must be one of " + list);
}

// Publishes another release and/or sets the faults of the update files. Everything is checked
// before anything changes, so a refused control leaves the release and its faults as they were.
Json changeUpdate(Call &call) {
    Fields f = call.fields();
    UpdateFiles &u = call.ctx.updates;
    auto version = f.optText("version", 32);
    auto build = f.optInteger("buildNumber", 1, 1'000'000'000);
    auto size = f.optInteger("installerBytes", 1, 256LL * 1024 * 1024);
    std::optional<Millis> publishedAt;
    // Three numbers without leading zeros: 1.6.0 and 10.0.2 pass, while 1.6 and 01.6.0 are
    // refused.
    if (version && !std::regex_match(*version, std::regex(R"(^(0|[1-9]\d*)\.(0|[1-9]\d*)\.(0|[1-9]\d*)$)")))
        throw invalidField("version", "必须形如 1.6.0", "must look like 1.6.0");
    if (auto text = f.optText("publishedAtUtc", 64)) {
        publishedAt = parseIso(*text);
        if (!publishedAt)
            throw invalidField("publishedAtUtc", "必须是 ISO-8601 时间", "must be an ISO-8601 date-time");
    }
    // One of these fields is enough to publish. Sending only installerBytes creates a new release
    // with the current version and build number but another size.
    const bool publishing = version || build || size || publishedAt;
    // A new release starts without faults; the faults given beside it then apply to it.
    UpdateFaults faults = publishing ? UpdateFaults{} : u.faults();
    if (f.has("corrupt"))
        faults.corrupt = f.boolean("corrupt");
    if (auto delta = f.optInteger("manifestBytesDelta", -1'000'000'000, 1'000'000'000))
        faults.manifestBytesDelta = *delta;
    // The upper bound is far lower than for the manifest because servedInstaller really appends
    // these bytes, whereas manifestBytesDelta only changes a stated number.
    if (auto delta = f.optInteger("bodyBytesDelta", -1'000'000'000, 64LL * 1024 * 1024))
        faults.bodyBytesDelta = *delta;
    if (f.has("redirect"))
        faults.redirect = oneOf(f, "redirect", {"none", "manifest", "installer"});
    if (auto rate = f.optInteger("installerBytesPerSecond", 0, 1'000'000'000))
        faults.bytesPerSecond = *rate;
    if (f.has("signature"))
        faults.signature = oneOf(f, "signature", {"valid", "wrong", "missing", "empty", "malformed"});
    if (f.has("replayPrevious")) {
        faults.replayPrevious = f.boolean("replayPrevious");
        // Leaving publishing out of this test lets the next one give the fitting message when both
        // are asked for. Sending false beside a new release is accepted.
        if (faults.replayPrevious && !publishing && !u.canReplay())
            throw invalidField("replayPrevious", "之前没有发布过版本", "needs an earlier published release");
        if (faults.replayPrevious && publishing)
            throw invalidField("replayPrevious", "不能与新版本一起设置", "cannot come with a new release");
    }
    if (f.has("trickle"))
        faults.trickle = oneOf(f, "trickle", {"none", "manifest", "signature", "installer"});
    if (auto bytes = f.optInteger("trickleBytes", 1, 65536))
        faults.trickleBytes = *bytes;
    if (auto interval = f.optInteger("trickleIntervalMs", 1, 60'000))
        faults.trickleIntervalMs = *interval;

    if (publishing) {
        // Fields that were left out are inherited from the current release, except the date, which
        // defaults to now. value_or copies each value before publish runs, so the reference is not
        // needed once the release list changes.
        const UpdateRelease &now = u.current();
        u.publish(version.value_or(now.version), build.value_or(now.buildNumber),
                  static_cast<std::size_t>(size.value_or(static_cast<std::int64_t>(now.installerBytes))),
                  publishedAt.value_or(call.now));
    }
    // This must follow publish, which resets the faults; in the other order the requested ones
    // would be lost.
    u.setFaults(faults);
    return updateState(call.ctx);
}

} // namespace

// Without a pattern every path applies. The pattern must match the whole path: "/api/v1/trades"
// does not cover "/api/v1/trades/mine", but "/api/v1/trades/.*" does. The remaining count is not
// looked at here.
bool injectedFailureApplies(const FaultInjection &faults, const std::string &path) {
    return !faults.failPath || std::regex_match(path, *faults.failPath);
}

void writeInjectedFailure(httplib::Response &res, const FaultInjection &failure) {
    if (failure.failBody) {
        res.status = failure.failStatus;
        // Keeps a cache from repeating the injected answer once the failure is over.
        res.set_header("Cache-Control", "no-store");
        res.set_content(*failure.failBody, failure.failContentType);
    } else {
        writeEnvelope(res, failure.failStatus, failure.failCode, failure.failMessage, nullptr);
    }
    if (!failure.failCut)
        return;
    // The full length is announced, half the body is sent, then the connection is dropped.
    auto body = std::make_shared<std::string>(std::move(res.body));
    // The text now lives in a shared pointer, because the provider runs after this function has
    // returned and needs its own hold on it.
    res.body.clear();
    const std::string type = res.get_header_value("Content-Type");
    res.headers.erase("Content-Type"); // set again by the provider
    // A body of 101 bytes is announced as 101 but only 50 are sent; returning false then makes
    // httplib give up the transfer.
    res.set_content_provider(body->size(), type, [body](std::size_t, std::size_t, httplib::DataSink &sink) {
        sink.write(body->data(), body->size() / 2);
        return false;
    });
}

void registerTestControls(httplib::Server &server, ServerContext &ctx) {
    control(server, ctx, "GET", "/__test/otp", otp);
    control(server, ctx, "POST", "/__test/latency", latency);
    control(server, ctx, "POST", "/__test/fail-next", failNext);
    control(server, ctx, "POST", "/__test/expire-token", expireToken);
    control(server, ctx, "POST", "/__test/advance-clock", advanceClock);
    // The captured digits are what markPaid reads through call.pathId().
    control(server, ctx, "POST", R"(/__test/trades/(\d+)/mark-paid)", markPaid);
    // The time is read after the reset, since call.now was taken before it.
    control(server, ctx, "POST", "/__test/reset", [](Call &call) {
        call.ctx.resetToSeed();
        return Json{{"serverTime", formatIso(call.ctx.clock.now())}};
    });
    control(server, ctx, "GET", "/__test/update", [](Call &call) { return updateState(call.ctx); });
    control(server, ctx, "POST", "/__test/update", changeUpdate);
}

} // namespace quorvel::devserver
