// The choices of the monthly prints dialog: the month and its documents, one box each, and
// "Un compte par page" for the ledger. Parameter 212 remembers the boxes from one month to the
// next as "/0=1//1=1/…/11=0//CHECK2=0/".
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>

namespace kvb {

constexpr int MonthEndDocumentCount = 12;

// The document boxes, by index.
namespace monthenddoc {
inline constexpr int GeneralLedger = 0;
inline constexpr int GeneralBalance = 1;
inline constexpr int ClassBalances = 2;
inline constexpr int ConjunctureForm = 3;
inline constexpr int IncomeStatement = 4;
inline constexpr int BalanceSheet = 5;
inline constexpr int Annex = 6;
inline constexpr int FeeSurvey = 7;
inline constexpr int ChargesProducts = 8;
inline constexpr int StampStatistics = 9;
inline constexpr int VatAid = 10;
inline constexpr int Dashboard = 11;
} // namespace monthenddoc

struct MonthEndChoices {
    std::array<bool, MonthEndDocumentCount> documents{};
    bool onePerPage = false; // Check2
    int month = 0;           // 0 January
};

// The box's caption.
QString MonthEndDocumentLabel(int index);

// Whether the dialog offers the box: every one of its twelve boxes prints its document.
bool MonthEndDocumentOffered(int index);

// The boxes at opening: the three mandatory documents and the dashboard checked, then boxes 4 to
// 10 and "Un compte par page" as saved; a box not offered stays unchecked.
MonthEndChoices MonthEndChoicesAtOpening(const QString& saved);

// The text parameter 212 keeps.
QString MonthEndChoicesText(const MonthEndChoices& choices);

// The boxes at opening from parameter 212, and the boxes written back into it.
MonthEndChoices ReadMonthEndChoices();
void SaveMonthEndChoices(const MonthEndChoices& choices);

// "Janvier" to the month of the accounting date.
QStringList MonthEndMonths(const QDate& accountingDate);

// The last day of the month (0 January) in that year, "DD/MM/YYYY".
QString MonthEndLastDay(int month, int year);

} // namespace kvb
