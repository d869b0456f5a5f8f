#include "closing/yearend/yearendrules.h"


#include <algorithm>

namespace kvb {

namespace {

const char* const yearendLabels[YearEndDocumentCount] = {
    "Grand-livre des comptes généraux",
    "Grands-livres des comptes particuliers",
    "Balance des comptes généraux",
    "Balances des comptes particuliers",
    "Suivi des modifications des paramètres et données comptables",
    "Compte de résultat",
    "Bilan",
    "Annexe au bilan",
    "Statistique des émoluments (CSN)",
    "Journaux",
    "Etats de rapprochements bancaires",
    "Tableau de bord",
};

} // namespace

QString YearEndDocumentLabel(int index, bool archivePrintMode)
{
    if (index == yearenddoc::FeeSurvey && archivePrintMode)
        return QStringLiteral("Archives ASCII");
    if (index < 0 || index >= YearEndDocumentCount)
        return QString();
    return QString::fromUtf8(yearendLabels[index]);
}

bool YearEndDocumentOffered(int index)
{
    return index >= 0 && index < YearEndDocumentCount;
}

bool YearEndPdfComplete(const YearEndChoices& choices, bool propertyEdition)
{
    const int required = propertyEdition ? yearenddoc::ClassBalances + 1 : YearEndDocumentCount;
    for (int index = 0; index < required; ++index) {
        if (YearEndDocumentOffered(index) && !choices.documents[size_t(index)])
            return false;
    }
    return true;
}

int YearEndDefaultQuarter(const QDate& accountingDate)
{
    const int quarter = accountingDate.isValid() ? accountingDate.month() / 3 : 0;
    return quarter == 0 ? 1 : quarter;
}

bool& YearEndPdfFlag()
{
    static bool flag = false;
    return flag;
}

void DeliverySummary::Add(const QString& label, int pages)
{
    text_ += label + QStringLiteral(" : ") + QString::number(pages) + QLatin1Char('\r');
    total_ += pages;
}

QString DeliverySummary::SheetText(const QDate& today) const
{
    return text_ + QLatin1Char('\r') + QStringLiteral("TOTAL : ") + QString::number(total_) + QStringLiteral("\r\r\r") +
           QStringLiteral("Documents calculés avec TALVO-COMPTA le ") + today.toString(QStringLiteral("dd.MM.yyyy")) +
           QLatin1Char('\r');
}

QString StoredStatementBaseName(const QString& databasePath)
{
    QString name = databasePath;
    const int slash = std::max(name.lastIndexOf(QLatin1Char('\\')), name.lastIndexOf(QLatin1Char('/')));
    name = name.mid(slash + 1);
    name.chop(4);
    const QString tail = name.right(10);
    if (name.size() >= 10 && (QDate::fromString(tail, QStringLiteral("dd-MM-yyyy")).isValid() ||
                              QDate::fromString(tail, QStringLiteral("dd.MM.yyyy")).isValid()))
        name.chop(10);
    return name;
}

} // namespace kvb
