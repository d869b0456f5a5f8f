#include "closing/asciiarchives/asciiarchiverecords.h"

#include <cmath>

namespace kvb {

QString AsciiText(const QString& text, int width)
{
    return text.leftJustified(width, u' ', true);
}

QString AsciiNumber(qint64 value, int width)
{
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0')).right(width);
}

QString AsciiAccountNumber(const QString& classe, const QString& ncpt)
{
    return (classe + ncpt).leftJustified(12, u'0', true);
}

QString AsciiOneLine(const QString& text)
{
    QString line = text;
    line.remove(u'\r');
    line.remove(u'\n');
    return line;
}

QDate AsciiFirstLineDate(const QString& label, const QDate& date)
{
    if (label.startsWith(QLatin1String("R*")) && label.size() > 12 && label.at(12) == u' ') {
        const QDate carried = QDate::fromString(label.mid(2, 10), QStringLiteral("dd/MM/yyyy"));
        if (carried.isValid())
            return carried;
    }
    return date;
}

QString AsciiPlanRecord(const QString& classe, const QString& ncpt, const QString& label, qint64 firstEntry, const QDate& firstDate)
{
    return AsciiAccountNumber(classe, ncpt) + AsciiText(AsciiOneLine(label), 65) + AsciiNumber(firstEntry, 10)
           + (firstDate.isValid() ? firstDate.toString(QStringLiteral("yyyyMMdd")) : QString(8, u' '));
}

QString AsciiEcriRecord(const AsciiEcriLine& line)
{
    const bool credit = line.amount > 0;
    const QString piece = line.piece.isEmpty() || !QStringLiteral("FARL").contains(line.piece.at(0)) ? QString() : line.piece;
    return line.date.toString(QStringLiteral("yyyyMMdd")) + AsciiNumber(line.entry, 10) + AsciiText(AsciiOneLine(line.label), 100)
           + (credit ? line.journalAccount : line.account) + (credit ? line.account : line.journalAccount)
           + AsciiNumber(std::llround(std::abs(line.amount) * 100), 15) + AsciiNumber(line.journal, 2) + QStringLiteral("  ")
           + QString(15, u' ') + AsciiText(line.feeNote.right(7), 7) + AsciiText(piece, 8);
}

QStringList AsciiIdenTail(int ecriParts, const QString& deeds, const QString& successions, const QDate& today)
{
    // The count of parts written as the old basic wrote a number: with its sign's blank.
    const QString parts = ecriParts > 1 ? QStringLiteral("ECRI :  ") + QString::number(ecriParts) : QString();
    return {AsciiText(parts, 10), AsciiText(deeds, 6), AsciiText(successions, 6), today.toString(QStringLiteral("yyyyMMdd")),
            QStringLiteral("NON")};
}

} // namespace kvb
