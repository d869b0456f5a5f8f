// Reads back the mail the program sends, as a mail reader would: headers unfolded, RFC 2047 words
// decoded, multipart bodies split into parts, base64 contents decoded.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace kvbtest {

struct MimePart {
    QByteArray headers; // unfolded, one header a line
    QByteArray content; // decoded from base64 when so encoded
    // The value of a header (name in any case), as raw text.
    QByteArray header(const QByteArray& name) const;
};

// The whole message as one part (headers and raw body), and its sub-parts when it is multipart.
MimePart ReadMime(const QByteArray& message);
QList<MimePart> ReadMimeParts(const MimePart& message);

// "=?UTF-8?B?…?=" words decoded, the blanks between two of them dropped.
QString DecodeEncodedWords(const QByteArray& text);

} // namespace kvbtest
