// Address redaction of texts the member sees. The input is the text, read as UTF-8 the way every
// message reaches the redaction (from JSON, which is strict UTF-8, or from the client's own texts).
// Properties: no "http://" or "https://" followed by more text survives, whatever the regular
// expression engine makes of the input; a text with no "." and no "://" comes back unchanged.
#include "data/network/api_client.h"
#include "fuzz_support.h"

using namespace quorvel;
using namespace quorvel::fuzz;

namespace {

// Plain search, independent of the regular expressions under test. Like them, it ends an address
// at white space, a Unicode space or U+FEFF.
bool showsUrl(const QString &text) {
    for (const QLatin1String scheme : {QLatin1String("http://"), QLatin1String("https://")}) {
        qsizetype from = 0;
        while ((from = text.indexOf(scheme, from, Qt::CaseInsensitive)) >= 0) {
            const qsizetype after = from + scheme.size();
            if (after < text.size() && !text.at(after).isSpace() && text.at(after) != QChar(0xFEFF))
                return true;
            from = after;
        }
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString redacted = _redactServiceAddress(text);
    require(!showsUrl(redacted), "no address survives", show(redacted));
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1String("://")))
        require(redacted == text, "a text without addresses stays as it is", show(text));
    return 0;
}
