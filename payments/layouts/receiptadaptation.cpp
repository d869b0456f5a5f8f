#include "payments/layouts/receiptadaptation.h"

#include "platform/os/files/textfile.h"
#include "platform/vb/variant/error.h"

namespace kvb {

namespace {

const QString Marker = QStringLiteral("MTCHQ");

// The marker goes after the first line, a header line as a rule; a layout that opens with its
// text part gets it in front, where it is an ignored header line, not a printed one.
QStringList withMarker(QStringList lines)
{
    const bool textFirst = !lines.isEmpty() && lines.front().startsWith(QLatin1String("TXT"));
    lines.insert(textFirst ? 0 : qMin<qsizetype>(1, lines.size()), Marker);
    return lines;
}

} // namespace

bool AdaptReceiptLayout(const QString& path, const QDateTime& now)
{
    try {
        const QStringList lines = platform::ReadTextLines(path);
        for (const QString& line : lines)
            if (line.toUpper() == Marker)
                return true;
        qsizetype d = 0;
        QString p0;
        qsizetype t = 0;
        qsizetype c = 0;
        for (qsizetype k = 1; k <= lines.size(); ++k) {
            const QString& line = lines[k - 1];
            if (line.contains(QLatin1String("$DTIR"))) {
                d = k;
                p0 = line;
            }
            if (t == 0 && d > 0 && line.contains(QLatin1String("$TOTDEV1"))) {
                t = k;
                c = line.indexOf(QLatin1String("$TOTDEV1")) + 1;
            }
        }
        const bool room = t >= d + 3;
        if (!room && t > 0 && t <= 3)
            return true;
        const QString p = p0.leftJustified(c - 1, u' ', true) + QStringLiteral("$MTCHQ$");
        QStringList adapted;
        if (room) {
            for (const QString& line : lines)
                adapted << (line.trimmed() == p0.trimmed() ? p : line);
        } else if (t == 0) {
            adapted = lines;
        } else {
            adapted = lines.mid(0, t - 4);
            adapted << p << QString() << QString();
            adapted << lines.mid(t - 1);
        }
        const qsizetype slash = qMax(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
        const QString copy = path.left(slash + 1) + QStringLiteral("RC - ") + now.toString(QStringLiteral("yyyyMMdd-hhmmss"))
                             + QStringLiteral(".TXT");
        platform::WriteTextLines(copy, withMarker(lines));
        platform::WriteTextLines(path, withMarker(adapted));
        return true;
    } catch (const platform::Error&) {
        return false;
    }
}

} // namespace kvb
