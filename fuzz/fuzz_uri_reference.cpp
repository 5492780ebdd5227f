// The delivery address a member types: is it a URI with a scheme? The first byte picks:
//   even: the rest is the text as typed (UTF-8);
//   odd:  the rest, kept to the characters every part of a URI allows unescaped, follows a scheme
//         ("a:x" plus those characters), which must be accepted.
// Properties besides the second: an accepted text is printable ASCII without spaces, starts with a
// letter, has a scheme of letters, digits, "+", "-" and "." before its first ":", has a "%" only
// before two hexadecimal digits, and has at most one "#".
#include "core/format/uri_reference.h"
#include "fuzz_support.h"

using namespace quorvel;
using namespace quorvel::fuzz;

namespace {

bool isHex(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

void acceptedTextHasTheShapeOfAUri(const QString &text) {
    const std::string shown = text.toStdString();
    require(!text.isEmpty() && text.at(0).isLetter() && text.at(0).unicode() < 128,
            "a URI starts with a letter", shown);
    const qsizetype colon = text.indexOf(u':');
    require(colon > 0, "a URI has a scheme", shown);
    for (qsizetype i = 0; i < colon; ++i) {
        const QChar c = text.at(i);
        require(c.unicode() < 128 && (c.isLetterOrNumber() || c == u'+' || c == u'-' || c == u'.'),
                "a scheme has letters, digits, + - .", shown);
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        require(c > 0x20 && c < 0x7f, "a URI is printable ASCII without spaces", shown);
        if (c == u'%')
            require(i + 2 < text.size() && isHex(text.at(i + 1)) && isHex(text.at(i + 2)),
                    "a % starts an escape of two hexadecimal digits", shown);
    }
    require(text.count(u'#') <= 1, "a URI has at most one fragment", shown);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    FuzzInput input(data, size);
    const bool simple = input.byte() & 1;
    const QByteArray rest = input.rest();
    if (!simple) {
        const QString text = QString::fromUtf8(rest);
        if (isUriWithScheme(text))
            acceptedTextHasTheShapeOfAUri(text);
        return 0;
    }
    // Unreserved characters, sub-delimiters, ":" "@" "/" "?" are allowed anywhere after "a:x" (a path, then a
    // query).
    QString text = QStringLiteral("a:x");
    for (const char c : rest)
        if (QByteArrayView(
                "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._~!$&'()*+,;=:@/?")
                .contains(c))
            text += QLatin1Char(c);
    require(isUriWithScheme(text), "a scheme with plain characters after it is a URI", text.toStdString());
    return 0;
}
