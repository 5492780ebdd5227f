/*
 * Draws a random sequence of user actions and service states from one seeded generator, and words
 * them for the log. Each draw moves that generator on, so the order of calls is part of the
 * stream: an extra, missing or moved draw changes what follows for the same seed. An event or
 * fault carries values just for its own kind, and the rest keep their defaults. The caller turns
 * an index into a real control.
 */
#include "soak_stream.h"

namespace quorvel::test {

namespace {

// Keys a member presses: moving the focus, confirming, cancelling, scrolling, editing, refreshing,
// the section shortcuts and the clipboard.
const QStringList &keyNames() {
    // Repeated entries are weights: Tab fills three of the 34 places, so it comes up three times
    // as often as Return.
    static const QStringList names = {
        "Tab",    "Tab",    "Tab",    "shift+Tab", "Return",    "space",    "space",   "Escape", "Escape",
        "Up",     "Down",   "Left",   "Right",     "Page_Down", "Page_Up",  "Home",    "End",    "BackSpace",
        "Delete", "F5",     "ctrl+a", "ctrl+c",    "ctrl+v",    "ctrl+x",   "ctrl+1",  "ctrl+2", "ctrl+3",
        "ctrl+4", "ctrl+5", "ctrl+6", "ctrl+7",    "ctrl+z",    "KP_Enter", "alt+Down"};
    return names;
}

// What a member types: numbers and amounts (money fields), addresses, links, long and mixed text.
const QStringList &texts() {
    static const QStringList pieces = {"0",
                                       "12.50",
                                       "-3",
                                       "999999999999",
                                       "1,000.00",
                                       "abc",
                                       "a@b.example",
                                       "https://example.com/work?x=1",
                                       " ",
                                       "测试任务",
                                       "Xin chào",
                                       "สวัสดี",
                                       "नमस्ते",
                                       "Kumusta",
                                       "'; DROP TABLE --",
                                       "%s%n",
                                       "0.001",
                                       "1e9",
                                       "<b>x</b>",
                                       "\\",
                                       "../../etc"};
    return pieces;
}

} // namespace

// The test also builds one control map for each of these sizes, so a size added here is mapped as
// well.
const QList<QSize> &SoakStream::windowSizes() {
    static const QList<QSize> sizes = {{1440, 900}, {980, 700}, {1200, 800}, {1680, 1000}};
    return sizes;
}

QPoint SoakStream::anyPoint(QSize windowSize) {
    // The upper bound of `bounded` is exclusive, so x ends at width - 1. `qMax` keeps the bound at
    // 1 or more, which gives 0 for an empty size.
    return {int(_random.bounded(qMax(1, windowSize.width()))),
            int(_random.bounded(qMax(1, windowSize.height())))};
}

QString SoakStream::someText() {
    QString text = texts().at(int(_random.bounded(texts().size())));
    // The factor runs from 20 to 119 and the result stops at 400 characters: "12.50" repeated 100
    // times would be 500 and is cut, while "0" never gets past 119.
    if (_random.bounded(8) == 0) // now and then far more than a field expects (typing takes its time)
        text = text.repeated(int(_random.bounded(20, 120))).left(400);
    return text;
}

SoakEvent SoakStream::next(QSize windowSize, int controls, int sections) {
    SoakEvent event;
    // The limits below are cumulative, so a branch's share is the gap to the limit before it: 34
    // in 100 for controls, 8 for sections, 6 for `anywhere`. A branch with nothing to pick from
    // passes its share on. With no controls, a roll of 10 becomes a section click, and with no
    // sections either, a click anywhere.
    const int roll = int(_random.bounded(100));
    if (roll < 34 && controls > 0) {
        event.kind = SoakEvent::Kind::control;
        event.index = int(_random.bounded(controls));
    } else if (roll < 42 && sections > 0) {
        event.kind = SoakEvent::Kind::section;
        event.index = int(_random.bounded(sections));
    } else if (roll < 48) {
        event.kind = SoakEvent::Kind::anywhere;
        event.point = anyPoint(windowSize);
    } else if (roll < 54) {
        event.kind = SoakEvent::Kind::centre;
        // The middle three fifths of each side: in a 1440 x 900 window x runs from 288 to 1151 and
        // y from 180 to 719.
        event.point =
            QPoint(windowSize.width() / 5 + int(_random.bounded(qMax(1, windowSize.width() * 3 / 5))),
                   windowSize.height() / 5 + int(_random.bounded(qMax(1, windowSize.height() * 3 / 5))));
    } else if (roll < 56) {
        event.kind = SoakEvent::Kind::rightClick;
        event.point = anyPoint(windowSize);
    } else if (roll < 78) {
        event.kind = SoakEvent::Kind::key;
        event.text = keyNames().at(int(_random.bounded(keyNames().size())));
    } else if (roll < 86) {
        event.kind = SoakEvent::Kind::text;
        event.text = someText();
    } else if (roll < 97) {
        event.kind = SoakEvent::Kind::scroll;
        event.point = anyPoint(windowSize);
        // One to seven notches, never zero, with either direction equally likely.
        event.amount = int(_random.bounded(1, 8)) * (_random.bounded(2) ? 1 : -1);
    } else {
        event.kind = SoakEvent::Kind::resize;
        // The size drawn may be the one the window already has.
        event.size = windowSizes().at(int(_random.bounded(windowSizes().size())));
    }
    return event;
}

// Out of 100 rolls 35 give normal service, 25 slow, 32 failing and 8 an expired session.
ServiceFault SoakStream::nextFault() {
    ServiceFault fault;
    const int roll = int(_random.bounded(100));
    if (roll < 35) {
        fault.mode = ServiceFault::Mode::normal;
    } else if (roll < 60) {
        // One time in five the delay is 8000 to 19999 ms, otherwise 200 to 2999 ms.
        fault.mode = ServiceFault::Mode::slow;
        // Mostly slow; now and then slower than the client waits.
        fault.latencyMs =
            _random.bounded(5) == 0 ? int(_random.bounded(8000, 20000)) : int(_random.bounded(200, 3000));
    } else if (roll < 92) {
        fault.mode = ServiceFault::Mode::failing;
        static constexpr int statuses[] = {500, 502, 503, 504, 429, 404, 400};
        fault.status = statuses[_random.bounded(int(std::size(statuses)))];
        fault.count = int(_random.bounded(1, 40));
        fault.html = _random.bounded(3) == 0;
        // A fault is never both HTML and cut. `&&` also skips the second draw for an HTML page, so
        // about one failing stretch in six is cut.
        fault.cut = !fault.html && _random.bounded(4) == 0;
    } else {
        fault.mode = ServiceFault::Mode::expiredToken;
    }
    return fault;
}

int SoakStream::stretch() {
    // Gives 20 to 89 events. It must stay above zero, because the caller waits for its event
    // counter to equal the next switch point and would miss one that isn't ahead.
    return int(_random.bounded(20, 90));
}

QString SoakEvent::describe() const {
    auto at = [this] { return QStringLiteral("(%1, %2)").arg(point.x()).arg(point.y()); };
    switch (kind) {
    case Kind::control:
        // `next` leaves `text` empty for control and section clicks. The caller fills in the
        // control's name while performing the event, so describe it afterwards.
        return QStringLiteral("click on control %1 %2").arg(index).arg(text);
    case Kind::anywhere:
        return QStringLiteral("click at ") + at();
    case Kind::centre:
        return QStringLiteral("click in the middle at ") + at();
    case Kind::rightClick:
        return QStringLiteral("right click at ") + at();
    case Kind::section:
        return QStringLiteral("navigation item %1 %2").arg(index).arg(text);
    case Kind::key:
        return QStringLiteral("key ") + text;
    case Kind::text:
        // Typed text can be 400 characters long, so the log shows the first 40.
        return QStringLiteral("type \"%1\"").arg(text.left(40));
    case Kind::scroll:
        return QStringLiteral("wheel %1 at ").arg(amount) + at();
    case Kind::resize:
        return QStringLiteral("resize to %1 x %2").arg(size.width()).arg(size.height());
    }
    return {};
}

QString ServiceFault::describe() const {
    switch (mode) {
    case Mode::normal:
        return QStringLiteral("normal service");
    case Mode::slow:
        return QStringLiteral("every answer %1 ms late").arg(latencyMs);
    case Mode::failing:
        // The last marker directly follows the status, so its text brings its own space or comma:
        // "the next 12 answers 503, cut off halfway".
        return QStringLiteral("the next %1 answers %2%3")
            .arg(count)
            .arg(status)
            .arg(html  ? QStringLiteral(" as an HTML page")
                 : cut ? QStringLiteral(", cut off halfway")
                       : QString());
    case Mode::expiredToken:
        return QStringLiteral("the member's session expired");
    }
    return {};
}

} // namespace quorvel::test
