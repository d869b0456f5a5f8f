#include "shell/timers/timernotices.h"

namespace kvb {

namespace {

// One more than last time: the user is told that a new one has just been prepared.
QString timernoticesRise(int n, int& lastSeen, const QString& newOne, const QString& text)
{
    const int before = lastSeen;
    lastSeen = n;
    if (n <= before)
        return QString();
    return n == before + 1 ? newOne + QStringLiteral("\r\n\r\n") + text : text;
}

} // namespace

QString TransferRequestNotice(int n, int& lastSeen, const QString& ediTitle)
{
    return timernoticesRise(n, lastSeen,
                            QStringLiteral("Une nouvelle demande de virement vient d'être préparée par le traitement "
                                           "d'actes."),
                            QStringLiteral("Il y a actuellement ") + QString::number(n)
                                + QStringLiteral(" demande(s) de virement ") + ediTitle + QStringLiteral(" en attente."));
}

QString InvoiceNotice(int n, int& lastSeen)
{
    return timernoticesRise(n, lastSeen,
                            QStringLiteral("Une nouvelle facture dématérilisée vient d'être préparée par le traitement "
                                           "d'actes."),
                            QStringLiteral("Il y a actuellement ") + QString::number(n)
                                + QStringLiteral(" factures dématérialisées en attente."));
}

bool DayCaptionOutOfStep(const QString& mainCaption, const QString& accountingDate, const QString& dayType)
{
    QString caption = mainCaption;
    const bool simplified = caption.endsWith(SimplifiedDayMark);
    if (simplified)
        caption.chop(SimplifiedDayMark.size());
    const bool dateChanged = caption.right(10) != accountingDate;
    const bool typeChanged = (simplified && dayType.trimmed() == QLatin1String("0"))
                             || (!simplified && dayType.trimmed() == QLatin1String("1"));
    return dateChanged || typeChanged;
}

} // namespace kvb
