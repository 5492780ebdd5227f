#pragma once

#include "data/models/json_convert.h"

#include <QList>
#include <QString>

#include <optional>

namespace quorvel {

// One page of a paged list. The core data load reads only the first page of each list; the
// member's own tasks can be followed further through `nextCursor` ("load more").
template <typename T> struct CursorPage {
    QList<T> items;
    std::optional<QString> nextCursor; // where the next page starts, when the service gives one
    bool hasMore = false;

    static CursorPage fromJson(const Json &object) {
        JsonFields fields(object);
        CursorPage page;
        page.items = jsonRecordList<T>(fields["items"]);
        page.nextCursor = jsonOptionalText(fields["nextCursor"]);
        page.hasMore = jsonBool(fields["hasMore"]);
        return page;
    }

    // A further page exists and the service said where it starts.
    bool canContinue() const { return hasMore && nextCursor && !nextCursor->isEmpty(); }

    bool operator==(const CursorPage &) const = default;
};

} // namespace quorvel
