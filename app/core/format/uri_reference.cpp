/*
 * Checks a text against the URI grammar by cutting it into pieces and testing each one.
 * isUriWithScheme takes off the scheme, then the fragment, then the query, and splits the
 * remainder into authority and path. Pieces that may hold percent escapes go through allCharacters
 * with a predicate for their plain characters. The helpers work on views into the caller's text,
 * copy nothing and keep no state, and the first piece that fails ends the check.
 */
#include "core/format/uri_reference.h"

namespace quorvel {

namespace {

// Compares code units instead of using QChar::isLetter, which would also accept letters outside
// ASCII.
bool isAlpha(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}

bool isDigit(QChar c) {
    const char16_t u = c.unicode();
    return u >= '0' && u <= '9';
}

bool isHexDigit(QChar c) {
    const char16_t u = c.unicode();
    return isDigit(c) || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
}

bool isUnreserved(QChar c) {
    const char16_t u = c.unicode();
    return isAlpha(c) || isDigit(c) || u == '-' || u == '.' || u == '_' || u == '~';
}

bool isSubDelim(QChar c) {
    switch (c.unicode()) {
    case '!':
    case '$':
    case '&':
    case '\'':
    case '(':
    case ')':
    case '*':
    case '+':
    case ',':
    case ';':
    case '=':
        return true;
    default:
        return false;
    }
}

// Whether every character of `text` is allowed by `allowed` or starts a valid "%" HEXDIG HEXDIG.
template <typename Allowed> bool allCharacters(QStringView text, Allowed allowed) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('%')) {
            // The length test comes first so that the two look-aheads stay inside the view: "%4"
            // is refused, "%41" passes.
            if (i + 2 >= text.size() || !isHexDigit(text[i + 1]) || !isHexDigit(text[i + 2]))
                return false;
            // Skips the two hex digits; the loop's own step then moves past the "%".
            i += 2;
        } else if (!allowed(c)) {
            return false;
        }
    }
    // An empty text passes, which is what makes an empty path, query, fragment, user info or host
    // acceptable.
    return true;
}

// pchar without the escape: unreserved / sub-delims / ":" / "@".
bool isPathChar(QChar c) {
    return isUnreserved(c) || isSubDelim(c) || c == QLatin1Char(':') || c == QLatin1Char('@');
}

// scheme = ALPHA *( ALPHA / DIGIT / "+" / "-" / "." )
bool isScheme(QStringView text) {
    if (text.isEmpty() || !isAlpha(text[0]))
        return false;
    for (QChar c : text)
        if (!isAlpha(c) && !isDigit(c) && c != QLatin1Char('+') && c != QLatin1Char('-') &&
            c != QLatin1Char('.'))
            return false;
    return true;
}

// dec-octet: 0 to 255 without leading zeros.
bool isDecOctet(QStringView text) {
    // The limit of three digits also keeps the sum below at 999 or less, so it cannot overflow.
    if (text.isEmpty() || text.size() > 3)
        return false;
    for (QChar c : text)
        if (!isDigit(c))
            return false;
    // "0" passes, "01" does not.
    if (text.size() > 1 && text[0] == QLatin1Char('0'))
        return false;
    int value = 0;
    for (QChar c : text)
        value = value * 10 + (c.unicode() - '0');
    return value <= 255;
}

bool isIpv4(QStringView text) {
    int parts = 0;
    qsizetype start = 0;
    // Runs one step past the last character so that the final part is tested too. "1.2.3."
    // therefore ends in an empty part and fails in isDecOctet.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == QLatin1Char('.')) {
            if (!isDecOctet(text.mid(start, i - start)))
                return false;
            ++parts;
            start = i + 1;
        }
    }
    return parts == 4;
}

// h16 = 1*4HEXDIG
bool isH16(QStringView text) {
    if (text.isEmpty() || text.size() > 4)
        return false;
    for (QChar c : text)
        if (!isHexDigit(c))
            return false;
    return true;
}

// Counts the 16-bit groups of one side of "::" (a trailing IPv4 address counts two when
// `ipv4AllowedLast`); -1 when a group is malformed.
int ipv6Groups(QStringView side, bool ipv4AllowedLast) {
    // Nothing on one side of "::" is valid, as in "::1". An empty address without "::" also gets 0
    // here and then fails the test for eight groups.
    if (side.isEmpty())
        return 0;
    int groups = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= side.size(); ++i) {
        if (i != side.size() && side[i] != QLatin1Char(':'))
            continue;
        const QStringView group = side.mid(start, i - start);
        if (i == side.size() && ipv4AllowedLast && group.contains(QLatin1Char('.'))) {
            if (!isIpv4(group))
                return -1;
            groups += 2;
        } else if (isH16(group)) {
            ++groups;
        } else {
            // A stray ":" at either end leaves an empty group, which isH16 refuses, so "1:" ends
            // here.
            return -1;
        }
        start = i + 1;
    }
    return groups;
}

bool isIpv6(QStringView text) {
    const qsizetype gap = text.indexOf(u"::");
    if (gap < 0)
        return ipv6Groups(text, true) == 8;
    const QStringView left = text.left(gap);
    const QStringView right = text.mid(gap + 2);
    // A second "::" would leave the number of omitted groups ambiguous, as in "1::2::3".
    if (right.contains(u"::"))
        return false;
    // The left side is never the end of the address, so a dotted IPv4 part is not allowed there.
    const int leftGroups = ipv6Groups(left, false);
    const int rightGroups = ipv6Groups(right, true);
    // "::" stands for at least one group, so at most seven may be written out: "1:2:3:4:5:6:7::"
    // passes, "1:2:3:4::5:6:7:8" has eight and fails.
    return leftGroups >= 0 && rightGroups >= 0 && leftGroups + rightGroups <= 7;
}

// IPvFuture = "v" 1*HEXDIG "." 1*( unreserved / sub-delims / ":" )
bool isIpvFuture(QStringView text) {
    // Four characters is the shortest form, such as "v1.a"; the length test also guards text[0].
    if (text.size() < 4 || (text[0] != QLatin1Char('v') && text[0] != QLatin1Char('V')))
        return false;
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    // Below 2 covers both a missing dot (-1) and a dot with no hex digit before it.
    if (dot < 2 || dot == text.size() - 1)
        return false;
    for (QChar c : text.mid(1, dot - 1))
        if (!isHexDigit(c))
            return false;
    for (QChar c : text.mid(dot + 1))
        if (!isUnreserved(c) && !isSubDelim(c) && c != QLatin1Char(':'))
            return false;
    return true;
}

// Tests digits only: an empty port passes, as in "host:", and the number has no upper limit.
bool isPort(QStringView text) {
    for (QChar c : text)
        if (!isDigit(c))
            return false;
    return true;
}

// authority = [ userinfo "@" ] host [ ":" port ]
bool isAuthority(QStringView text) {
    // The first "@" ends the user info. In "a@b@c" the host is then "b@c", which the host check
    // refuses.
    const qsizetype at = text.indexOf(QLatin1Char('@'));
    if (at >= 0) {
        const QStringView userinfo = text.left(at);
        if (!allCharacters(userinfo,
                           [](QChar c) { return isUnreserved(c) || isSubDelim(c) || c == QLatin1Char(':'); }))
            return false;
        text = text.mid(at + 1);
    }
    // Must come before the search for the port's ":", since an IPv6 address contains colons
    // itself.
    if (text.startsWith(QLatin1Char('['))) {
        const qsizetype close = text.indexOf(QLatin1Char(']'));
        if (close < 0)
            return false;
        const QStringView literal = text.mid(1, close - 1);
        if (!isIpv6(literal) && !isIpvFuture(literal))
            return false;
        const QStringView rest = text.mid(close + 1);
        // After "]" only a port may follow: "[::1]:80" passes, "[::1]80" does not.
        return rest.isEmpty() || (rest.startsWith(QLatin1Char(':')) && isPort(rest.mid(1)));
    }
    // reg-name (an IPv4 address is one too) holds no ":", so the first one starts the port.
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    const QStringView host = colon < 0 ? text : text.left(colon);
    if (colon >= 0 && !isPort(text.mid(colon + 1)))
        return false;
    return allCharacters(host, [](QChar c) { return isUnreserved(c) || isSubDelim(c); });
}

bool isPath(QStringView text) {
    return allCharacters(text, [](QChar c) { return isPathChar(c) || c == QLatin1Char('/'); });
}

// query and fragment = *( pchar / "/" / "?" )
bool isQueryOrFragment(QStringView text) {
    return allCharacters(
        text, [](QChar c) { return isPathChar(c) || c == QLatin1Char('/') || c == QLatin1Char('?'); });
}

} // namespace

bool isUriWithScheme(QStringView text) {
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    if (colon < 0 || !isScheme(text.left(colon)))
        return false;
    QStringView rest = text.mid(colon + 1);

    // The fragment goes first because it may contain "?": in "x:a#b?c" there is no query. A second
    // "#" fails the character check.
    const qsizetype hash = rest.indexOf(QLatin1Char('#'));
    if (hash >= 0) {
        if (!isQueryOrFragment(rest.mid(hash + 1)))
            return false;
        rest = rest.left(hash);
    }
    const qsizetype question = rest.indexOf(QLatin1Char('?'));
    if (question >= 0) {
        if (!isQueryOrFragment(rest.mid(question + 1)))
            return false;
        rest = rest.left(question);
    }

    // hier-part: "//" authority path-abempty, or a path (absolute, rootless or empty); the path
    // grammar then allows any sequence of pchar and "/", since "//" was taken by the authority.
    if (rest.startsWith(u"//")) {
        rest = rest.mid(2);
        // The authority ends at the first "/", which stays with the path: "//a/b" gives "a" and
        // "/b".
        const qsizetype slash = rest.indexOf(QLatin1Char('/'));
        const QStringView authority = slash < 0 ? rest : rest.left(slash);
        if (!isAuthority(authority))
            return false;
        rest = slash < 0 ? QStringView() : rest.mid(slash);
    }
    return isPath(rest);
}

} // namespace quorvel
