#pragma once

#include <QStringView>

namespace quorvel {

// Whether `text`, exactly as given, is a URI reference with a scheme by the grammar of RFC 3986
// (its rule "URI": scheme ":" hier-part, an optional "?" query and "#" fragment). Any scheme is
// accepted ("https:", "tel:", "urn:"); nothing is trimmed, so surrounding white space, characters
// outside ASCII, a bad percent escape or a malformed IP literal make it false. Pure and linear in
// the length of the text: it reads outside input (the delivery address a member types).
bool isUriWithScheme(QStringView text);

} // namespace quorvel
