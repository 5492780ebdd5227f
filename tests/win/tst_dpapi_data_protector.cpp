#include <algorithm>

#include "host/win/dpapi_data_protector.h"
#include "win_tests.h"

namespace quorvel::test {

namespace {

ByteBuffer bytesOf(std::string_view text) {
    return ByteBuffer(text.begin(), text.end());
}

std::string textOf(const ByteBuffer &bytes) {
    return std::string(bytes.begin(), bytes.end());
}

bool contains(const ByteBuffer &haystack, const ByteBuffer &needle) {
    return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end()) != haystack.end();
}

void roundTrip(Checker &check) {
    ByteBuffer binary(256);
    for (size_t i = 0; i < binary.size(); ++i) {
        binary[i] = static_cast<std::uint8_t>(i);
    }
    struct Row {
        const char *name;
        ByteBuffer plain;
    };
    const Row rows[] = {
        {"empty", {}},
        {"session JSON", bytesOf(R"({"accountId":7,"tokenName":"satoken","tokenValue":"0f3c-secret"})")},
        {"non-ASCII text", bytesOf("\xe4\xbb\xbb\xe5\x8a\xa1 caf\xc3\xa9")},
        {"every byte value", binary},
        {"64 KiB", ByteBuffer(64 * 1024, 0x5a)},
    };
    DpapiDataProtector protector;
    for (const Row &row : rows) {
        check.row(row.name);
        const ProtectResult sealed = protector.protect(row.plain);
        if (!check.that(sealed.ok, "protect succeeds") ||
            !check.equal(sealed.errorCode, 0, "protect error code")) {
            continue;
        }
        check.that(row.plain.size() < 16 || !contains(sealed.bytes, row.plain),
                   "sealed bytes do not hold the plain text");
        const ProtectResult opened = protector.unprotect(sealed.bytes);
        check.that(opened.ok, "unprotect succeeds");
        check.equal(textOf(opened.bytes), textOf(row.plain), "unprotected bytes");
    }
}

// Random salt: the same plain text never seals to the same bytes twice.
void freshSealEachTime(Checker &check) {
    check.row("same plain text twice");
    DpapiDataProtector protector;
    const ByteBuffer plain = bytesOf("same session");
    const ProtectResult first = protector.protect(plain);
    const ProtectResult second = protector.protect(plain);
    check.that(first.ok && second.ok, "both protects succeed");
    check.that(first.bytes != second.bytes, "the sealed forms differ");
}

// Input that is not a sealed blob fails with a system error code and no bytes.
void unprotectRejects(Checker &check) {
    DpapiDataProtector protector;
    const ProtectResult sealed = protector.protect(bytesOf("a session to cut short"));
    struct Row {
        const char *name;
        ByteBuffer input;
    };
    const Row rows[] = {
        {"empty input", {}},
        {"plain text", bytesOf(R"({"tokenValue":"not sealed"})")},
        {"zero bytes", ByteBuffer(64, 0)},
        {"first half of a sealed blob",
         ByteBuffer(sealed.bytes.begin(), sealed.bytes.begin() + sealed.bytes.size() / 2)},
    };
    for (const Row &row : rows) {
        check.row(row.name);
        const ProtectResult opened = protector.unprotect(row.input);
        check.that(!opened.ok, "unprotect fails");
        check.that(opened.errorCode != 0, "a system error code is given");
        check.that(opened.bytes.empty(), "no bytes come back");
    }
}

} // namespace

void testDpapiDataProtector(Checker &check) {
    check.group("DpapiDataProtector round trip");
    roundTrip(check);
    freshSealEachTime(check);
    check.group("DpapiDataProtector unprotect");
    unprotectRejects(check);
}

} // namespace quorvel::test
