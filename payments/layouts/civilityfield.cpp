#include "payments/layouts/civilityfield.h"

#include "core/files/operations/filecopy.h"
#include "core/files/operations/filedelete.h"
#include "core/files/operations/filetext.h"
#include "platform/os/files/textfile.h"
#include "platform/vb/variant/error.h"

namespace kvb {

namespace {

const QString FieldMark = QStringLiteral("$CIVILITE");
constexpr qsizetype FieldWidth = 30;
constexpr qsizetype PrintedWidth = 79;

qsizetype textStart(const QStringList& lines)
{
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines[i].trimmed() == QLatin1String("TXT"))
            return i + 1;
    return lines.size();
}

// The layout's name without ".TXT": "...\LCR\L05".
QString stem(const QString& path)
{
    return path.endsWith(QLatin1String(".TXT"), Qt::CaseInsensitive) ? path.chopped(4) : path;
}

} // namespace

QString GetCiviliteLigneColonne(const QString& path)
{
    if (!ExistsFile(path))
        return QString();
    QStringList lines;
    try {
        lines = platform::ReadTextLines(path);
    } catch (const platform::Error&) {
        return QString();
    }
    qsizetype found = 0;
    qsizetype column = 0;
    for (qsizetype i = textStart(lines); i < lines.size(); ++i) {
        const qsizetype at = lines[i].indexOf(FieldMark);
        if (at >= 0) {
            found = i - textStart(lines) + 1;
            column = at + 1;
        }
    }
    return QStringLiteral("%1,%2").arg(found).arg(column);
}

void ReadCiviliteLigneColonne(const QString& path, int& line, int& column)
{
    const QString place = GetCiviliteLigneColonne(path);
    line = place.section(u',', 0, 0).toInt();
    column = place.section(u',', 1, 1).toInt();
}

bool PutCiviliteLigneColonne(const QString& path, int line, int column, const QDateTime& now)
{
    if (line < 1 || column < 1)
        return false;
    const QString dated = stem(path) + u'-' + now.toString(QStringLiteral("yyyyMMdd-hhmmss")) + QStringLiteral(".TXT");
    const QString work = stem(path) + QStringLiteral("-NEW.TXT");
    try {
        CopyFileWhole(path, dated);
        QStringList lines = platform::ReadTextLines(path);
        const qsizetype first = textStart(lines);
        while (lines.size() < first + line)
            lines << QString();
        bool placed = false;
        for (qsizetype i = first; i < lines.size(); ++i) {
            QString& text = lines[i];
            const qsizetype old = text.indexOf(FieldMark);
            if (old >= 0) {
                const qsizetype close = text.indexOf(u'$', old + 1);
                const qsizetype end = close < 0 ? text.size() : close + 1;
                text.replace(old, end - old, QString(end - old, u' '));
            }
            if (i - first + 1 != line)
                continue;
            text = text.leftJustified(qMax<qsizetype>(500, column - 1 + FieldWidth));
            // A field that would run past the printed width could not be read back whole.
            if (column - 1 + FieldWidth <= PrintedWidth && !text.mid(column - 1, FieldWidth).contains(u'$')) {
                text.replace(column - 1, FieldWidth, FieldMark + QString(20, u' ') + u'$');
                placed = true;
            }
            text.truncate(PrintedWidth);
        }
        platform::WriteTextLines(work, lines);
        if (!placed) {
            KillFile(dated);
            return false;
        }
        CopyFileWhole(work, path);
        KillFile(work);
        return true;
    } catch (const platform::Error&) {
        return false;
    }
}

} // namespace kvb
