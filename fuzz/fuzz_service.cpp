// The service answer as the client meets it: a real HTTP exchange on loopback, answered with a
// status, headers and a body taken from the input, for one endpoint of the catalogue, so the
// response envelope and the conversion of that endpoint's result are both read.
//
// Input: [operation] [status] [flags] [trace id length] [trace id] [body...]
//
// Properties checked: the call ends; it fails only with ApiException or FormatError; a service
// answer's status reaches the exception; no message shows an address; the unauthorized step runs
// at most once per call and only for 401 or 40100; a binary download returns the body unchanged.
#include "data/network/platform_api.h"
#include "fuzz_support.h"
#include "loopback_responder.h"
#include "support/task_runner.h"

#include <QRegularExpression>

#include <functional>
#include <memory>
#include <vector>

using namespace quorvel;
using namespace quorvel::fuzz;
using namespace std::chrono_literals;

namespace {

template <typename T> QCoro::Task<void> discard(QCoro::Task<T> task) {
    co_await task;
}

// What an operation gives back when it succeeds, for the properties of binary downloads.
struct CallResult {
    std::optional<QByteArray> bytes;
};

using Operation = std::function<QCoro::Task<void>(PlatformApi &, CallResult &)>;

QCoro::Task<void> keepBytes(QCoro::Task<QByteArray> task, CallResult &result) {
    result.bytes = co_await task;
}

const std::vector<Operation> &operations() {
    static const std::vector<Operation> all = {
        [](PlatformApi &api, CallResult &) { return discard(api.login("a@b.example", "123456")); },
        [](PlatformApi &api, CallResult &) { return discard(api.me()); },
        [](PlatformApi &api, CallResult &) { return discard(api.logout()); },
        [](PlatformApi &api, CallResult &) { return discard(api.memberProfile()); },
        [](PlatformApi &api, CallResult &) { return discard(api.devices()); },
        [](PlatformApi &api, CallResult &) { return discard(api.registerDevice("WINDOWS", "f", "windows")); },
        [](PlatformApi &api, CallResult &) { return discard(api.sellerQualification()); },
        [](PlatformApi &api, CallResult &) { return discard(api.paymentCollectionMethods()); },
        [](PlatformApi &api, CallResult &) { return discard(api.savePaymentQr("VND", "BANK_TRANSFER", 3)); },
        [](PlatformApi &api, CallResult &) { return discard(api.taskPool()); },
        [](PlatformApi &api, CallResult &) { return discard(api.myTrades("seller")); },
        [](PlatformApi &api, CallResult &) {
            CreateTaskInput input;
            input.type = "AI_VIDEO";
            input.title = "t";
            input.amountMinor = 1;
            input.currency = "VND";
            return discard(api.createTask(input));
        },
        [](PlatformApi &api, CallResult &) { return discard(api.publishTask(1)); },
        [](PlatformApi &api, CallResult &) { return discard(api.claimRequirement(1)); },
        [](PlatformApi &api, CallResult &) { return discard(api.claimTask(1)); },
        [](PlatformApi &api, CallResult &) { return discard(api.deliver(1, "https://w.example/x", "n")); },
        [](PlatformApi &api, CallResult &result) { return keepBytes(api.paymentCode(1), result); },
        [](PlatformApi &api, CallResult &) { return discard(api.autoClaimSettings()); },
        [](PlatformApi &api, CallResult &) { return discard(api.fundAccount()); },
        [](PlatformApi &api, CallResult &) { return discard(api.communityPosts()); },
        [](PlatformApi &api, CallResult &) { return discard(api.communityComments(1)); },
        [](PlatformApi &api, CallResult &) { return discard(api.leaderboard()); },
        [](PlatformApi &api, CallResult &) { return discard(api.inviteInfo()); },
        [](PlatformApi &api, CallResult &) { return discard(api.socialProfile()); },
        [](PlatformApi &api, CallResult &) { return discard(api.skills()); },
        [](PlatformApi &api, CallResult &) { return discard(api.skillExecutions()); },
        [](PlatformApi &api, CallResult &) { return discard(api.finishSkill(1)); },
        [](PlatformApi &api, CallResult &) { return discard(api.notifications(false)); },
        [](PlatformApi &api, CallResult &) { return discard(api.unreadNotificationCount()); },
        [](PlatformApi &api, CallResult &) { return discard(api.notificationPreferences()); },
        [](PlatformApi &api, CallResult &) {
            return discard(api.uploadMedia(QByteArray("\x89PNG\r\n\x1a\n", 8), "image/png", "qr.png"));
        },
        [](PlatformApi &api, CallResult &result) { return keepBytes(api.paymentCollectionQr(1), result); },
        [](PlatformApi &api, CallResult &) { return api.sendEmailOtp("a@b.example", "en"); },
    };
    return all;
}

// Statuses the service and the proxies in front of it answer with; 200 weighs most.
constexpr int statuses[] = {200, 200, 200, 200, 201, 204, 206, 299, 302, 304, 400,
                            401, 403, 404, 409, 418, 429, 500, 502, 503, 504, 599};

enum Flags : std::uint8_t {
    withTraceId = 1,
    htmlType = 2,
    longerLength = 4,  // Content-Length claims more than is sent
    shorterLength = 8, // Content-Length claims less than is sent
    resetMidBody = 16, // the connection is reset halfway through the body
    withoutToken = 32, // no token set, so the unauthorized step must not run
    secondHeader = 64, // the trace id header a second time, in upper case
};

struct Harness {
    LoopbackResponder server;
    PlatformApi api;
    int unauthorizedCalls = 0;

    Harness() : api(startedBaseUrl(server), ApiTimeouts{2000ms, 2000ms}) {
        api.client().onUnauthorized = [this](ApiException) -> QCoro::Task<void> {
            ++unauthorizedCalls;
            co_return;
        };
    }

    static QString startedBaseUrl(LoopbackResponder &server) {
        require(server.listen(), "loopback server listens");
        return server.baseUrl();
    }
};

Harness &harness() {
    static Harness *instance = [] {
        ensureApplication();
        return new Harness();
    }();
    return *instance;
}

bool showsAddress(const QString &message) {
    static const QRegularExpression url(QStringLiteral(R"(https?://\S)"),
                                        QRegularExpression::CaseInsensitiveOption);
    return url.match(message).hasMatch();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    Harness &h = harness();
    FuzzInput input(data, size);
    const auto &all = operations();
    const Operation &operation = all[input.byte() % all.size()];
    const int status = statuses[input.byte() % std::size(statuses)];
    const std::uint8_t flags = input.byte();
    const QByteArray traceId = input.piece();
    const QByteArray body = input.rest();

    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + " Status\r\n";
    head += (flags & htmlType) ? "Content-Type: text/html; charset=utf-8\r\n"
                               : "Content-Type: application/json\r\n";
    if (flags & withTraceId)
        head += "x-trace-id: " + traceId.toPercentEncoding() + "\r\n";
    if (flags & secondHeader)
        head += "X-TRACE-ID: second\r\n";
    qsizetype announced = body.size();
    QByteArray sent = body;
    bool reset = false;
    if (flags & longerLength)
        announced = body.size() + 7;
    else if ((flags & shorterLength) && !body.isEmpty())
        announced = body.size() / 2;
    else if (flags & resetMidBody) {
        reset = true;
        sent = body.left(body.size() / 2);
    }
    head += "Content-Length: " + QByteArray::number(announced) + "\r\n";
    const bool intactAnswer = announced == body.size() && !reset;
    // A connection is kept only after an answer the client reads to its exact end.
    const bool close = !intactAnswer || status == 204 || status == 304;
    if (close)
        head += "Connection: close\r\n";
    h.server.setAnswer(head + "\r\n" + sent, close, reset);

    if (flags & withoutToken)
        h.api.clearSession();
    else
        h.api.client().setToken("X-Quorvel-Token", "fuzz-token");
    h.unauthorizedCalls = 0;

    CallResult result;
    const auto outcome = test::runTask(operation(h.api, result), 10s);
    require(outcome.finished, "the call ends");

    if (outcome.succeeded()) {
        require(status >= 200 && status <= 299, "success only for a 2xx status", std::to_string(status));
        if (result.bytes && intactAnswer && (status == 200 || status == 201))
            require(*result.bytes == body, "downloaded bytes are the body");
        require(h.unauthorizedCalls == 0, "no unauthorized step on success");
        return 0;
    }
    if (const auto error = outcome.apiError()) {
        require(!error->message.isEmpty(), "an exception has a message");
        require(!showsAddress(error->message), "no address in a message", show(error->message));
        if (error->statusCode)
            require(*error->statusCode == status, "the status reaches the exception",
                    std::to_string(*error->statusCode) + " for " + std::to_string(status));
        const bool unauthorized = error->statusCode == 401 || error->code == 40100;
        require(h.unauthorizedCalls == ((unauthorized && !(flags & withoutToken)) ? 1 : 0),
                "unauthorized step once for 401 or 40100 with a token, never otherwise",
                std::to_string(h.unauthorizedCalls));
        return 0;
    }
    require(outcome.errorAs<FormatError>().has_value(), "failures are ApiException or FormatError");
    require(h.unauthorizedCalls == 0, "no unauthorized step for an answer that was a success");
    return 0;
}
