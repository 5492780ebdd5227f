#pragma once

#include "data/models/json_convert.h"

#include <QList>

namespace quorvel {

// The first page of a paged list. "nextCursor" and "hasMore" are checked and
// dropped: the client never loads further pages.
template <typename T> struct CursorPage {
    QList<T> items;

    static CursorPage fromJson(const Json &object) {
        JsonFields fields(object);
        CursorPage page;
        page.items = jsonRecordList<T>(fields["items"]);
        jsonOptionalText(fields["nextCursor"]);
        jsonBool(fields["hasMore"]);
        return page;
    }

    bool operator==(const CursorPage &) const = default;
};

} // namespace quorvel
