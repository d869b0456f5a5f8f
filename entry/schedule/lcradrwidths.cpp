/*
 * Measures the payee fields of a bank journal's cheque layout; a width of 0 means that the field
 * was not found, and the panel's fallback rests on this.
 */
#include "entry/schedule/lcradrwidths.h"

#include "core/settings/knownfolders.h"
#include "platform/os/paths/paths.h"

#include <QFile>
#include <QStringList>

namespace kvb {

QString ChequeLayoutPath(const QString& journal)
{
    return platform::MapPath(GetDataFolder() + QStringLiteral("LCR\\L") + journal + QStringLiteral(".TXT"));
}

LcrAdrWidths ParseLcrAdrWidths(const QString& layout)
{
    LcrAdrWidths widths;
    static const QString marks[] = {QStringLiteral("$ADR1"), QStringLiteral("$ORD1"), QStringLiteral("$ORD2")};
    for (const QString& line : layout.split(QLatin1Char('\n'))) {
        qsizetype start = -1;
        // The first mark found, in this order, stands for the whole line: a line holding both
        // $ADR1 and $ORD1 gives the address width alone.
        for (const QString& mark : marks) {
            start = line.indexOf(mark);
            if (start >= 0)
                break;
        }
        if (start < 0)
            continue;
        // "$ADR1     $" gives "ADR1" and five spaces, a width of 9. Without a closing "$" the
        // field runs to the end of the line.
        const qsizetype end = line.indexOf(QLatin1Char('$'), start + 1);
        const QString field = end < 0 ? line.mid(start + 1) : line.mid(start + 1, end - start - 1);
        const QString name = field.trimmed();
        const int width = int(field.size());
        if (name == QLatin1String("ADR1"))
            widths.adr = width;
        else if (name == QLatin1String("ORD1"))
            widths.ord1 = width;
        else if (name == QLatin1String("ORD2"))
            widths.ord2 = width;
    }
    return widths;
}

LcrAdrWidths GetLcrAdrWidths(const QString& journal)
{
    QFile file(ChequeLayoutPath(journal));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // A "\r" left in place would add 1 to the width of a field that has no closing "$".
    return ParseLcrAdrWidths(QString::fromLatin1(file.readAll()).remove(QLatin1Char('\r')));
}

LcrAdrWidths ChequePanelWidths(const QString& journal)
{
    const LcrAdrWidths widths = GetLcrAdrWidths(journal);
    return widths.adr == 0 ? LcrAdrWidths{35, 35, 0} : widths;
}

} // namespace kvb
