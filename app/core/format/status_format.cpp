/*
 * Turns trade and task codes into labels, colours, icon names and a progress value. The label
 * functions look their code up with keyFor, settle what an unlisted code means, and then ask
 * AppStrings for the text. Colours, icons and progress come from plain comparisons whose last
 * return is the fallback. No function changes shared state, so they can be called in any order.
 */
#include "core/format/status_format.h"

#include "core/localization/app_strings.h"
#include "core/theme/app_icons.h"

#include <QStringList>

namespace quorvel {

namespace {

// QColor built from a 32-bit number ignores the top byte and is opaque, so transparency has to be
// set separately, as background() does.
const QColor green(0xFF17A673);
const QColor amber(0xFFF79009);
const QColor red(0xFFE5484D);
const QColor indigo(0xFF5B5CE2);
const QColor blue(0xFF3385FF);

// Both pointers refer to string literals, so a key returned by keyFor stays valid after the
// temporary table is gone.
struct CodeKey {
    const char *code;
    const char *key;
};

// The catalogue key of `code` in `table`, or null when the code is not listed.
const char *keyFor(const QString &code, std::initializer_list<CodeKey> table) {
    for (const CodeKey &entry : table) {
        if (code == QLatin1String(entry.code))
            return entry.key;
    }
    // Null leaves the choice to the caller: trade and type labels put a default key in its place,
    // taskStatusLabel shows the code itself.
    return nullptr;
}

} // namespace

QString tradeStatusLabel(const AppStrings &strings, const QString &status) {
    const char *key = keyFor(status, {
                                         {"DELIVERED", "statusDelivered"},
                                         {"REWORK_REQUIRED", "statusRework"},
                                         {"COMPLETED", "statusCompleted"},
                                         {"DISPUTED", "statusDisputed"},
                                         {"CANCELLED", "statusCancelled"},
                                     });
    return strings.t(QLatin1String(key ? key : "statusClaimed"));
}

QColor TradeAppearance::background() const {
    // Tints a copy, so `color` keeps its full opacity for the icon and text.
    QColor tint = color;
    tint.setAlphaF(0.10f);
    return tint;
}

TradeAppearance tradeAppearance(const QString &status) {
    if (status == QLatin1String("COMPLETED"))
        return {green, QLatin1String(icons::verified)};
    if (status == QLatin1String("DELIVERED"))
        return {amber, QLatin1String(icons::review)};
    if (status == QLatin1String("REWORK_REQUIRED"))
        return {red, QLatin1String(icons::replay)};
    if (status == QLatin1String("DISPUTED"))
        return {red, QLatin1String(icons::gavel)};
    // CLAIMED, CANCELLED and unknown codes share this look, although CANCELLED has a label of its
    // own.
    return {indigo, QLatin1String(icons::handshake)};
}

double tradeProgress(const QString &status) {
    if (status == QLatin1String("CLAIMED"))
        return 0.45;
    if (status == QLatin1String("REWORK_REQUIRED"))
        return 0.55;
    if (status == QLatin1String("DELIVERED"))
        return 0.8;
    if (status == QLatin1String("COMPLETED"))
        return 1.0;
    return 0.25;
}

QString taskTypeLabel(const AppStrings &strings, const QString &type) {
    const char *key = keyFor(type, {
                                       {"DOUYIN_PROMOTION", "promotion"},
                                       {"COMBINED", "combined"},
                                   });
    return strings.t(QLatin1String(key ? key : "videoProduction"));
}

// These spellings must match the ones compared in taskTypeLabel and taskTypeAccent. A code added
// only here would be labelled and coloured as video production.
QStringList taskTypeCodes() {
    return {QStringLiteral("AI_VIDEO"), QStringLiteral("DOUYIN_PROMOTION"), QStringLiteral("COMBINED")};
}

TaskTypeAccent taskTypeAccent(const QString &type) {
    if (type == QLatin1String("DOUYIN_PROMOTION"))
        return {QColor(0xFFDB7A48), QLatin1String(icons::campaign)};
    if (type == QLatin1String("COMBINED"))
        return {QColor(0xFF3379CC), QLatin1String(icons::film)};
    return {QColor(0xFF7657D9), QLatin1String(icons::film)};
}

QString taskStatusLabel(const AppStrings &strings, const QString &status) {
    const char *key = keyFor(status, {
                                         {"ALL", "all"},
                                         {"DRAFT", "statusDraft"},
                                         {"PUBLISHED", "statusPublished"},
                                         {"CLAIMED", "statusClaimed"},
                                         {"COMPLETED", "statusCompleted"},
                                         {"CANCELLED", "statusCancelled"},
                                         {"CLOSED", "statusClosed"},
                                     });
    // No default key here: an unlisted code stays visible as raw text instead of passing for a
    // known status.
    return key ? strings.t(QLatin1String(key)) : status;
}

// Separate from tradeAppearance: CLAIMED is amber for a task but indigo for a trade.
QColor taskStatusColor(const QString &status) {
    if (status == QLatin1String("COMPLETED"))
        return green;
    if (status == QLatin1String("CANCELLED") || status == QLatin1String("CLOSED"))
        return red;
    if (status == QLatin1String("PUBLISHED"))
        return blue;
    if (status == QLatin1String("CLAIMED"))
        return amber;
    return indigo;
}

} // namespace quorvel
