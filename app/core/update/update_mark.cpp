/*
 * Reads, raises and writes the small JSON record of the newest manifest accepted. A load gives
 * either a complete, valid mark or nothing at all. Raising works on a copy, so a higher mark
 * reaches the disk only when the caller saves the result.
 */
#include "core/update/update_mark.h"

#include "engine/file_replace.h"
#include "engine/local_data_dir.h"

#include <QDir>
#include <QFile>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

namespace quorvel {

namespace {

// A mark is a few dozen bytes; anything far larger is not one.
constexpr qint64 maxMarkBytes = 4096;

} // namespace

QString UpdateMark::defaultPath() {
    return QDir(localDataDir()).filePath(QStringLiteral("quorvel/update-mark.json"));
}

std::optional<UpdateMark> UpdateMark::load(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Asking for one byte past the limit tells a file of exactly 4096 bytes, which is still
    // parsed, from a longer one, without reading the rest.
    const QByteArray bytes = file.read(maxMarkBytes + 1);
    if (bytes.size() > maxMarkBytes)
        return std::nullopt;
    // The last argument turns exceptions off: broken text gives a discarded value, tested below,
    // instead of a throw.
    const auto json = nlohmann::json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return std::nullopt;
    const auto published = json.find("publishedAtUtc");
    const auto build = json.find("buildNumber");
    if (published == json.end() || !published->is_string() || build == json.end() ||
        !build->is_number_integer())
        return std::nullopt;
    // Integers above the signed range arrive as unsigned; 9223372036854775808 is refused here,
    // before the signed read below could wrap it.
    if (build->is_number_unsigned() &&
        build->get<std::uint64_t>() > std::uint64_t(std::numeric_limits<qint64>::max()))
        return std::nullopt;
    UpdateMark mark;
    mark.publishedAtUtc =
        QDateTime::fromString(QString::fromStdString(published->get<std::string>()), Qt::ISODateWithMs)
            .toUTC();
    mark.buildNumber = build->get<std::int64_t>();
    if (!mark.publishedAtUtc.isValid() || mark.buildNumber < 0)
        return std::nullopt;
    return mark;
}

bool UpdateMark::save(const QString &path) const {
    nlohmann::json json;
    json["publishedAtUtc"] = publishedAtUtc.toUTC().toString(Qt::ISODateWithMs).toStdString();
    json["buildNumber"] = buildNumber;
    return replaceFile(path, QByteArray::fromStdString(json.dump()) + '\n');
}

// The two fields rise independently: a mark at build 18 given a later manifest with build 17 takes
// the new time and keeps 18.
UpdateMark UpdateMark::raisedTo(const QDateTime &published, qint64 build) const {
    UpdateMark raised = *this;
    if (!raised.publishedAtUtc.isValid() || published > raised.publishedAtUtc)
        raised.publishedAtUtc = published.toUTC();
    raised.buildNumber = std::max(raised.buildNumber, build);
    return raised;
}

} // namespace quorvel
