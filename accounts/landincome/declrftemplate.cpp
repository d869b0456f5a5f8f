/*
 * Turns the declaration template into rows of number, label and key. The file is decoded and split
 * into lines, then DeclRfRows walks them once with three flags: upper-casing on, "TXT" seen, and
 * rubric range entered. Each line kept is substituted first and cut up by declrfRow afterwards.
 */
#include "accounts/landincome/declrftemplate.h"

#include "platform/os/encodings/codepage850.h"
#include "platform/vb/format/format.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

namespace kvb {

namespace {

int declrfLeadingNumber(const QString& line)
{
    qsizetype digits = 0;
    while (digits < line.size() && line[digits].isDigit())
        ++digits;
    // The -1 for a line without leading digits can equal neither of the rubric numbers that open
    // and close the range.
    return digits == 0 ? -1 : line.left(digits).toInt();
}

DeclRfTemplateRow declrfRow(const QString& line)
{
    DeclRfTemplateRow row;
    const qsizetype bracket = line.indexOf(QLatin1String("[RF"));
    QString label = bracket < 0 ? line : line.left(bracket);
    if (bracket >= 0) {
        const QString keyPart = line.mid(bracket).trimmed();
        // Drops the first and last characters, "[RFL28]" becoming "RFL28", which supposes that the
        // closing bracket ends the line.
        row.key = keyPart.mid(1, keyPart.size() - 2).trimmed();
    }
    static const QRegularExpression blanks(QStringLiteral(" {2,}"));
    label = label.replace(blanks, QStringLiteral(" ")).trimmed();
    // Removes the dots that lead to the amount column. Trimming after each one also clears spaced
    // dots: "210 LOYERS . . ." ends as "210 LOYERS".
    while (label.endsWith(QLatin1Char('.')))
        label = label.left(label.size() - 1).trimmed();
    if (label.size() >= 3 && label[0].isDigit() && label[1].isDigit() && label[2].isDigit()) {
        const qsizetype blank = label.indexOf(QLatin1Char(' '));
        // A number may carry a suffix: "211bis TEXT" has its blank at 6 and gives "211bis".
        // Without a blank in the first nine characters, only the three digits are taken.
        const qsizetype end = blank >= 0 && blank < 9 ? blank : 3;
        row.number = label.left(end);
        row.label = label.mid(end).trimmed();
    } else {
        row.label = label;
    }
    return row;
}

} // namespace

QString DeclRfShareText(double share)
{
    if (share < 0)
        return QStringLiteral("   x");
    // The "###" picture shows nothing for 0, so the padding alone makes the four blanks; 30 gives
    // two blanks and "30".
    return platform::Format(platform::Variant(share), QStringLiteral("###")).rightJustified(4, QLatin1Char(' '));
}

std::vector<DeclRfTemplateRow> DeclRfRows(const QStringList& lines, int year, double share)
{
    std::vector<DeclRfTemplateRow> rows;
    bool upper = false;
    bool text = false;
    bool inside = false;
    for (QString line : lines) {
        line = line.trimmed();
        const QString mode = line.toUpper();
        // Mode lines are handled before the "TXT" test, so one placed ahead of "TXT" still governs
        // the lines after it. They never become rows.
        if (mode == QLatin1String("MODE=L") || mode == QLatin1String("MODE=GRAS")) {
            upper = true;
            continue;
        }
        if (mode == QLatin1String("MODE=C") || mode == QLatin1String("MODE=NORMAL")) {
            upper = false;
            continue;
        }
        if (mode.startsWith(QLatin1String("MODE=")))
            continue;
        // Must come before the substitutions: the placeholders are upper-case already and survive
        // it, while the "x" put in for "[D1]" keeps its lower case.
        if (upper)
            line = line.toUpper();
        line.replace(QLatin1String("[ANNEE-1]"), QString::number(year - 1) + QLatin1Char(' '));
        line.replace(QLatin1String("[ANNEE]"), QString::number(year) + QLatin1Char(' '));
        line.replace(QLatin1String("[D1]"), DeclRfShareText(share));
        if (!text) {
            text = line == QLatin1String("TXT");
            continue;
        }
        const int number = declrfLeadingNumber(line);
        if (!inside && number == 210)
            inside = true;
        if (!inside)
            continue;
        rows.push_back(declrfRow(line));
        // Tested after the row is stored, so rubric 263 is itself the last row. If no line has
        // that number, the rows run on to the end of the text.
        if (number == 263)
            break;
    }
    return rows;
}

QStringList ReadDeclRfTemplateLines(const QString& nativePath)
{
    QFile file(nativePath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = platform::DecodeCodePage850(file.readAll());
    // The capital É prints badly on the form: the template's capitals go without accent.
    text.replace(QChar(u'É'), QLatin1Char('E'));
    // The two-character line end stands first in the pattern; otherwise each one would count as
    // two breaks and add an empty line.
    QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    // The line end of the last line starts no line of its own.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

std::vector<DeclRfTemplateRow> ReadDeclRfTemplate(const QString& nativePath, int year, double share)
{
    return DeclRfRows(ReadDeclRfTemplateLines(nativePath), year, share);
}

} // namespace kvb
