// What the year-end prints decide before and while they run: the documents offered, the rule that
// a PDF holds all of them, the default quarter of the fee statistics, and the delivery summary.
#pragma once

#include <QDate>
#include <QString>
#include <array>

namespace kvb {

constexpr int YearEndDocumentCount = 12;

// The document boxes of the dialog, by index.
namespace yearenddoc {
inline constexpr int GeneralLedger = 0;
inline constexpr int ClassLedgers = 1;
inline constexpr int GeneralBalance = 2;
inline constexpr int ClassBalances = 3;
inline constexpr int Audit = 4;
inline constexpr int IncomeStatement = 5;
inline constexpr int BalanceSheet = 6;
inline constexpr int Annex = 7;
inline constexpr int FeeSurvey = 8;
inline constexpr int Journals = 9;
inline constexpr int Reconciliations = 10;
inline constexpr int Dashboard = 11;
} // namespace yearenddoc

struct YearEndChoices {
    std::array<bool, YearEndDocumentCount> documents{};
    // "Un compte par page" beside the general ledger (0) and the class ledgers (1).
    std::array<bool, 2> onePerPage{};
};

// The box's caption; box 8 names the ASCII archives in the closing-archive print mode.
QString YearEndDocumentLabel(int index, bool archivePrintMode);

// Whether the dialog offers the box: every one of its twelve boxes (box 8 is the fee statistics
// survey, or the ASCII archives in the closing-archive print mode).
bool YearEndDocumentOffered(int index);

// The boxes a PDF must hold: 0 to 3 in the property-management edition, else every offered box.
bool YearEndPdfComplete(const YearEndChoices& choices, bool propertyEdition);

// The fee statistics' default quarter: the month of the accounting date divided by 3, whole
// part, or 1 when that is 0.
int YearEndDefaultQuarter(const QDate& accountingDate);

// Set while a year-end PDF is made; the wizard clears it after each step.
bool& YearEndPdfFlag();

// The lines "label : pages" of the delivery sheet, each ended by CR, and their total.
class DeliverySummary {
public:
    void Add(const QString& label, int pages);
    const QString& Text() const { return text_; }
    int Total() const { return total_; }
    // The sheet's block: the lines, CR, "TOTAL : " + total, three CR, the credit line dated today.
    QString SheetText(const QDate& today) const;

private:
    QString text_;
    int total_ = 0;
};

// The base name the stored reconciliation statements of a database carry: its file name without
// the four-character extension and, for an archived exercise named with its closing date
// ("…DD-MM-YYYY.MDB"), without that date.
QString StoredStatementBaseName(const QString& databasePath);

} // namespace kvb
