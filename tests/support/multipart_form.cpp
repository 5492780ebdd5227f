// Reads a recorded multipart/form-data body back into its parts.
#include "fake_http_server.h"

#include <QRegularExpression>

namespace quorvel::test {

namespace {

// A parameter of a header value such as `form-data; name="file"; filename="a.png"`.
std::optional<QByteArray> headerParameter(const QByteArray &value, const QByteArray &name) {
    // The name must stand at the start of the value or after a ";", so asking for "name" does not
    // match inside "filename=". Group 1 holds a quoted value, group 2 a bare one.
    const QRegularExpression pattern(QStringLiteral("(?:^|;)\\s*%1=(?:\"([^\"]*)\"|([^;\\s]*))")
                                         .arg(QRegularExpression::escape(QString::fromLatin1(name))),
                                     QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(QString::fromUtf8(value));
    if (!match.hasMatch())
        return std::nullopt;
    // A quoted empty value such as filename="" leaves both groups empty but still returns a value,
    // an empty one. That is how multipartParts() tells it from an absent parameter.
    return (match.capturedLength(1) > 0 ? match.captured(1) : match.captured(2)).toUtf8();
}

} // namespace

QList<MultipartPart> RecordedRequest::multipartParts() const {
    const QByteArray contentType = header("content-type");
    if (!contentType.toLower().startsWith("multipart/form-data"))
        return {};
    // Read from the header as sent, because the case of a boundary matters; only the type test
    // above uses a lower-case copy.
    const std::optional<QByteArray> boundary = headerParameter(contentType, "boundary");
    if (!boundary || boundary->isEmpty())
        return {};

    const QByteArray delimiter = "--" + *boundary;
    QList<MultipartPart> parts;
    qsizetype pos = body.indexOf(delimiter);
    // With boundary X and the body "--X\r\nA: b\r\n\r\nhi\r\n--X--", the first section runs from 5
    // to 15, giving the head "A: b" and the data "hi". pos then moves to 17, and the "--" found at
    // 20 ends the loop.
    while (pos >= 0) {
        pos += delimiter.size();
        if (body.mid(pos, 2) == "--")
            break; // closing delimiter
        pos += 2;  // CRLF after the delimiter
        // The CRLF before a delimiter belongs to the delimiter, so both are searched for together
        // and the data ends before it.
        const qsizetype next = body.indexOf("\r\n" + delimiter, pos);
        if (next < 0)
            break;
        const QByteArray section = body.mid(pos, next - pos);
        const qsizetype headEnd = section.indexOf("\r\n\r\n");
        MultipartPart part;
        const QByteArray head = headEnd < 0 ? section : section.left(headEnd);
        part.data = headEnd < 0 ? QByteArray() : section.mid(headEnd + 4);
        for (const QByteArray &line : head.split('\n')) {
            const qsizetype colon = line.indexOf(':');
            if (colon > 0)
                part.headers[line.left(colon).trimmed().toLower()] = line.mid(colon + 1).trimmed();
        }
        const QByteArray disposition = part.headers.value("content-disposition");
        part.name = headerParameter(disposition, "name").value_or(QByteArray());
        const std::optional<QByteArray> fileName = headerParameter(disposition, "filename");
        part.hasFileName = fileName.has_value();
        part.fileName = fileName.value_or(QByteArray());
        part.contentType = part.headers.value("content-type");
        parts.append(part);
        pos = next + 2;
    }
    return parts;
}

} // namespace quorvel::test
