#include "platform/os/files/textfile.h"

#include "platform/os/files/fileerror.h"
#include "platform/os/paths/paths.h"
#include "platform/os/files/textfilereader.h"
#include "platform/os/encodings/windows1252.h"

#include <QFile>
#include <QSaveFile>

namespace platform {

namespace {

QByteArray textFileLinesBytes(const QStringList& lines, TextEncoding encoding, LineEnd end)
{
    const QLatin1String ending = end == LineEnd::CrLf ? QLatin1String("\r\n") : QLatin1String("\n");
    QString text;
    for (const QString& line : lines) {
        text += line;
        text += ending;
    }
    return EncodeText(text, encoding);
}

void textFileReplace(const QString& path, const QByteArray& bytes)
{
    const QString native = MapPath(path);
    QSaveFile file(native);
    // A folder we may not create files in still lets a writable file be rewritten in place.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        RaiseFileError(native, FileAccess::Write);
}

} // namespace

QString DecodeText(QByteArrayView bytes, TextEncoding encoding)
{
    if (encoding == TextEncoding::Windows1252)
        return DecodeWindows1252(bytes);
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    return QString::fromUtf8(bytes);
}

QByteArray EncodeText(QStringView text, TextEncoding encoding)
{
    return encoding == TextEncoding::Windows1252 ? EncodeWindows1252(text) : text.toUtf8();
}

QString ReadTextFile(const QString& path, TextEncoding encoding)
{
    const QString native = MapPath(path);
    QFile file(native);
    if (!file.open(QIODevice::ReadOnly))
        RaiseFileError(native, FileAccess::Read);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        RaiseFileError(native, FileAccess::Read);
    return DecodeText(bytes, encoding);
}

QStringList ReadTextLines(const QString& path, TextEncoding encoding)
{
    TextFileReader reader(path, encoding);
    QStringList lines;
    QString line;
    while (reader.readLine(line))
        lines.append(line);
    return lines;
}

void WriteTextFile(const QString& path, const QString& text, TextEncoding encoding)
{
    textFileReplace(path, EncodeText(text, encoding));
}

void WriteTextLines(const QString& path, const QStringList& lines, TextEncoding encoding, LineEnd end)
{
    textFileReplace(path, textFileLinesBytes(lines, encoding, end));
}

void AppendTextLines(const QString& path, const QStringList& lines, TextEncoding encoding, LineEnd end)
{
    const QString native = MapPath(path);
    const QByteArray bytes = textFileLinesBytes(lines, encoding, end);
    QFile file(native);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append) || file.write(bytes) != bytes.size()
        || !file.flush())
        RaiseFileError(native, FileAccess::Write);
}

} // namespace platform
