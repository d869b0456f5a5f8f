#include "mimeparts.h"

#include <QRegularExpression>

namespace kvbtest {

namespace {

MimePart mimepartsRead(const QByteArray& bytes)
{
    MimePart part;
    const qsizetype split = bytes.indexOf("\r\n\r\n");
    QByteArray headers = bytes.left(split);
    headers.replace("\r\n ", " ").replace("\r\n\t", " ");
    part.headers = headers;
    part.content = split < 0 ? QByteArray() : bytes.mid(split + 4);
    if (part.header("Content-Transfer-Encoding").trimmed().toLower() == "base64")
        part.content = QByteArray::fromBase64(QByteArray(part.content).replace("\r\n", ""));
    return part;
}

} // namespace

QByteArray MimePart::header(const QByteArray& name) const
{
    for (const QByteArray& line : headers.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.toLower().startsWith(name.toLower() + ":"))
            return trimmed.mid(name.size() + 1).trimmed();
    }
    return {};
}

MimePart ReadMime(const QByteArray& message)
{
    return mimepartsRead(message);
}

QList<MimePart> ReadMimeParts(const MimePart& message)
{
    static const QRegularExpression boundaryText(QStringLiteral("boundary=\"([^\"]+)\""));
    const auto match = boundaryText.match(QString::fromLatin1(message.header("Content-Type")));
    QList<MimePart> parts;
    if (!match.hasMatch())
        return parts;
    const QByteArray delimiter = "--" + match.captured(1).toLatin1();
    QList<QByteArray> pieces;
    qsizetype at = message.content.indexOf(delimiter);
    while (at >= 0) {
        const qsizetype start = at + delimiter.size();
        if (message.content.mid(start, 2) == "--")
            break;
        const qsizetype next = message.content.indexOf("\r\n" + delimiter, start);
        if (next < 0)
            break;
        parts << mimepartsRead(message.content.mid(start + 2, next - start - 2));
        at = next + 2;
    }
    return parts;
}

QString DecodeEncodedWords(const QByteArray& text)
{
    static const QRegularExpression word(QStringLiteral("=\\?UTF-8\\?B\\?([A-Za-z0-9+/=]*)\\?=(\\s+(?==\\?))?"));
    QByteArray decoded;
    qsizetype last = 0;
    const QString source = QString::fromLatin1(text);
    for (auto it = word.globalMatch(source); it.hasNext();) {
        const auto match = it.next();
        decoded += text.mid(last, match.capturedStart() - last);
        decoded += QByteArray::fromBase64(match.captured(1).toLatin1());
        last = match.capturedEnd();
    }
    decoded += text.mid(last);
    return QString::fromUtf8(decoded);
}

} // namespace kvbtest
