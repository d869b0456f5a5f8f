#include "closing/monthend/monthendchoices.h"

#include "core/records/prefs/prefs.h"

#include <QLocale>

namespace kvb {

namespace {

// "Editions mensuelles": the boxes of the last run.
constexpr Pref monthendChoicesPref = Pref(212);

const char* const monthendLabels[MonthEndDocumentCount] = {
    "Grand-livre des comptes généraux du mois",
    "Balance des comptes généraux",
    "Balances comptes particuliers",
    "Formulaire de saisie des informations conjoncturelles",
    "Compte de résultat",
    "Bilan",
    "Annexe au bilan",
    "Statistique des émoluments (CSN)",
    "Statistique des charges et produits",
    "Statistique des timbres",
    "Aide à la déclaration TVA",
    "Tableau de bord - plus utilisé (15346)",
};

// The saved value of an item "/" + key + "=" is 1.
bool monthendSaved(const QString& saved, const QString& key)
{
    const QString item = key + u'=';
    const qsizetype at = saved.indexOf(item);
    return at >= 0 && saved.mid(at + item.size(), 1) == QLatin1String("1");
}

} // namespace

QString MonthEndDocumentLabel(int index)
{
    return index >= 0 && index < MonthEndDocumentCount ? QString::fromUtf8(monthendLabels[index]) : QString();
}

bool MonthEndDocumentOffered(int index)
{
    return index >= 0 && index < MonthEndDocumentCount;
}

MonthEndChoices MonthEndChoicesAtOpening(const QString& saved)
{
    MonthEndChoices choices;
    for (const int index : {monthenddoc::GeneralLedger, monthenddoc::GeneralBalance, monthenddoc::ClassBalances,
                            monthenddoc::Dashboard})
        choices.documents[size_t(index)] = true;
    for (int index = monthenddoc::IncomeStatement; index <= monthenddoc::VatAid; ++index)
        choices.documents[size_t(index)] =
            MonthEndDocumentOffered(index) && monthendSaved(saved, u'/' + QString::number(index));
    choices.onePerPage = monthendSaved(saved, QStringLiteral("CHECK2"));
    return choices;
}

QString MonthEndChoicesText(const MonthEndChoices& choices)
{
    QString text;
    for (int index = 0; index < MonthEndDocumentCount; ++index)
        text += QStringLiteral("/%1=%2/").arg(index).arg(choices.documents[size_t(index)] ? 1 : 0);
    return text + QStringLiteral("/CHECK2=%1/").arg(choices.onePerPage ? 1 : 0);
}

MonthEndChoices ReadMonthEndChoices()
{
    return MonthEndChoicesAtOpening(ReadPref(monthendChoicesPref));
}

void SaveMonthEndChoices(const MonthEndChoices& choices)
{
    WritePref(monthendChoicesPref, MonthEndChoicesText(choices));
}

QStringList MonthEndMonths(const QDate& accountingDate)
{
    const QLocale french(QLocale::French, QLocale::France);
    QStringList months;
    for (int month = 1; accountingDate.isValid() && month <= accountingDate.month(); ++month) {
        const QString name = french.monthName(month, QLocale::LongFormat);
        months << name.left(1).toUpper() + name.mid(1);
    }
    return months;
}

QString MonthEndLastDay(int month, int year)
{
    return QDate(year, month + 1, 1).addMonths(1).addDays(-1).toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace kvb
