#include "fees/template/feetemplatefile.h"

#include "core/amounts/amounts.h"
#include "platform/os/paths/paths.h"
#include "platform/os/encodings/windows1252.h"

#include <QFile>
#include <QLocale>

namespace kvb {
namespace {

// Marks of 9999.99 written "#,###.##": the decimal is the 6th character, the thousands the 2nd.
void feetemplatefileMarks(const QString& written, QChar& decimal, QChar& thousands)
{
    decimal = written.size() > 5 ? written.at(5) : QChar(u',');
    thousands = written.size() > 1 ? written.at(1) : QChar(u' ');
}

// Only text: no control byte but Tab and the line ends, a DOS end mark allowed as the last byte.
bool feetemplatefileIsText(const QByteArray& bytes)
{
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes.at(i));
        if (c >= 0x20 || c == '\t' || c == '\r' || c == '\n')
            continue;
        if (c == 0x1A && i == bytes.size() - 1)
            continue;
        return false;
    }
    return true;
}

} // namespace

QString FeeTemplateFile::HeaderValue(const QString& key) const
{
    for (auto it = header.crbegin(); it != header.crend(); ++it)
        if (it->first == key)
            return it->second;
    return {};
}

bool FeeTemplateFile::HasHeader(const QString& key) const
{
    for (const auto& [k, v] : header)
        if (k == key)
            return true;
    return false;
}

FeeTemplateFile ReadFeeTemplateFile(const QString& path, bool project)
{
    FeeTemplateFile file;
    CurrentNumberMarks(true, file.storedDecimal, file.storedThousands);
    QByteArray bytes;
    {
        QFile f(platform::MapPath(path));
        if (path.trimmed().isEmpty() || !f.open(QIODevice::ReadOnly)) {
            file.error = QStringLiteral("Impossible d'ouvrir le fichier '%1' !").arg(path);
            return file;
        }
        bytes = f.readAll();
        if (f.error() != QFileDevice::NoError) {
            file.error = QStringLiteral("Impossible de lire le fichier '%1' !").arg(path);
            return file;
        }
    }
    if (bytes.endsWith('\x1A'))
        bytes.chop(1);
    if (!feetemplatefileIsText(bytes)) {
        file.error = QStringLiteral("Le fichier '%1' n'est pas un canevas ni un projet lisible : il n'est pas repris.")
                         .arg(path);
        return file;
    }
    if (!bytes.isEmpty() && !bytes.endsWith('\n') && !bytes.endsWith('\r')) {
        file.error = QStringLiteral("Le fichier '%1' est incomplet (sa dernière ligne est coupée) : il n'est pas repris.")
                         .arg(path);
        return file;
    }
    QString text = platform::DecodeWindows1252(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    QStringList lines = text.split(u'\n');
    lines.removeLast(); // the empty text after the last line end

    qsizetype i = 0;
    if (project) {
        for (; i < lines.size() && !file.headerEnded; ++i) {
            const QString& line = lines.at(i);
            if (line == u"***") {
                file.headerEnded = true;
                continue;
            }
            const qsizetype eq = line.indexOf(u'=');
            if (eq >= 0)
                file.header.append({line.left(eq), line.mid(eq + 1)});
        }
        if (!file.headerEnded)
            file.warning = QStringLiteral("Le projet '%1' n'a pas de fin d'en-tête (\"***\") : aucune ligne n'en est reprise.")
                               .arg(path);
    }
    for (; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        if (line.startsWith(u"DEC=") || line.startsWith(u"SEP=")) {
            if (line.size() > 4)
                (line.startsWith(u'D') ? file.storedDecimal : file.storedThousands) = line.at(4);
        } else if (line.startsWith(u'\'')) {
            continue;
        } else if (line.startsWith(u"EXIT=")) {
            file.hasExit = true;
            file.exitRule = line.mid(5).trimmed();
        } else if (line.size() > 8 && line.at(8) == u'.') {
            const qsizetype dot = line.indexOf(u'.');
            file.lines.append({line.left(dot), line.mid(dot + 1), line});
        }
    }
    return file;
}

QStringList SplitFeeFields(const QString& rest, int count, bool keepTail)
{
    QStringList fields;
    qsizetype from = 0;
    for (int n = 0; n < count; ++n) {
        const bool last = n == count - 1;
        if (from > rest.size()) {
            fields.append(QString());
            continue;
        }
        qsizetype end = last && keepTail ? -1 : rest.indexOf(u';', from);
        if (end < 0)
            end = rest.size();
        const QString field = rest.mid(from, end - from);
        fields.append(last && keepTail ? field : field.trimmed());
        from = end + 1;
    }
    return fields;
}

void CurrentNumberMarks(bool french, QChar& decimal, QChar& thousands)
{
    if (french) {
        feetemplatefileMarks(FormatNum(9999.99, QStringLiteral("#,###.##")), decimal, thousands);
        return;
    }
    const QLocale machine = QLocale::system();
    decimal = machine.decimalPoint().at(0);
    thousands = machine.groupSeparator().isEmpty() ? QChar(u' ') : machine.groupSeparator().at(0);
}

QString LocalizeStoredNumber(const QString& text, QChar storedThousands, QChar storedDecimal, bool french)
{
    QChar decimal;
    QChar thousands;
    CurrentNumberMarks(french, decimal, thousands);
    QString out = text;
    for (QChar& c : out) {
        if (c == storedThousands)
            c = thousands;
        if (c == storedDecimal)
            c = decimal;
    }
    return out;
}

} // namespace kvb
