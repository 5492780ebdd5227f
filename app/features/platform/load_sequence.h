#pragma once

#include <QtGlobal>

namespace quorvel {

// Keeps overlapping loads of one set of data from writing older answers over newer ones. A load
// takes a ticket when it sends its request and applies its answer only when `admit` says so: no
// load that was sent later has been applied yet. A change whose answer the service has just
// given (a saved setting) is newer than every load still running and is recorded with
// `supersede`, so a load sent before it cannot put the old value back.
class LoadSequence {
public:
    quint64 ticket() { return ++_issued; }

    // True when the ticket's answer may be applied; it then becomes the newest applied one.
    bool admit(quint64 ticket) {
        if (ticket < _applied)
            return false;
        _applied = ticket;
        return true;
    }

    void supersede() { _applied = ticket(); }

private:
    quint64 _issued = 0;
    quint64 _applied = 0;
};

} // namespace quorvel
