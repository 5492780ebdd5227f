// Blanks out server addresses in texts shown to the member.
#include "data/network/api_client.h"

#include <QRegularExpression>

namespace quorvel {

QString _redactServiceAddress(const QString &text) {
    // An address ends at white space, Unicode spaces (such as the ideographic space) included.
    static const QRegularExpression fullUrl(QStringLiteral(R"(https?://[^\s\p{Z}\x{FEFF}]+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    // Bare host names with optional port and path, and any other dotted word that ends in
    // two or more letters (file names too); numbers such as "1.5" stay.
    static const QRegularExpression hostLike(
        QStringLiteral(R"(\b(?:[a-z0-9-]+\.)+[a-z]{2,}(?::\d+)?(?:/[^\s\p{Z}\x{FEFF}]*)?)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QString replacement = QStringLiteral("服务端");

    QString result = text;
    result.replace(fullUrl, replacement);
    result.replace(hostLike, replacement);
    return result;
}

} // namespace quorvel
