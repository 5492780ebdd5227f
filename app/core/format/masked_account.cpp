#include "core/format/masked_account.h"

namespace quorvel {

QString maskedAccount(const std::optional<QString> &number) {
    static const QString bullets = QStringLiteral("\u2022\u2022\u2022\u2022");
    if (!number || number->isEmpty())
        return bullets;
    // The last four characters, counting a character outside the basic plane (two UTF-16 units)
    // as one, so none is cut in half.
    qsizetype start = number->size();
    for (int taken = 0; taken < 4 && start > 0; ++taken) {
        --start;
        if (start > 0 && number->at(start).isLowSurrogate() && number->at(start - 1).isHighSurrogate())
            --start;
    }
    return bullets + QLatin1Char(' ') + number->mid(start);
}

} // namespace quorvel
