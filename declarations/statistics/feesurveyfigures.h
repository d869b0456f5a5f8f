// The figures of the fee statistics survey ("Statistique des émoluments"): the period from 1 January
// to a quarter's end, the fee income of the posted entries by account root, and the proportional
// fee lines of the fee notes counted by deed category of the 2016 tariff (capital, emoluments and
// taxations, a credit note line counting -1). No window and no print here.
#pragma once

#include "platform/db/files/database.h"

#include <QDate>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace kvb {

// 1 January of the accounting date's year to the last day of quarters × 3 months.
struct FeeSurveyPeriod {
    QDate from;
    QDate to;
};
FeeSurveyPeriod FeeSurveyPeriodOf(const QString& accountingDate, int quarters);

// Capital (the bases), emoluments and taxations of a set of fee lines.
struct FeeSurveyCell {
    double capital = 0;
    double emoluments = 0;
    double taxations = 0;

    void add(double base, double amount);
    void add(const FeeSurveyCell& other);
    FeeSurveyCell minus(const FeeSurveyCell& other) const;
};

// A deed category: a row of table C. Rows 2 and 10 have no tariff numbers and are never computed;
// rows 13 to 15 are totals.
struct FeeSurveyCategory {
    int row;
    QString label;
    QString exchangeKey;
    std::vector<std::pair<int, int>> tab5Ranges; // inclusive, none for the rows without condition

    bool holds(int tab5) const;
    // " AND (VAL(TAB5)>=a AND VAL(TAB5)<=b OR ...) ", from constants only; "" without ranges.
    QString sqlCondition() const;
};
const std::array<FeeSurveyCategory, 15>& FeeSurveyCategories();
// The deed categories the control list walks, in its order: rows 1, 3–9, 11, 12, then 14.
std::vector<int> FeeSurveyListedRows();

// A proportional fee line of the period that matches a 2016 article.
struct FeeSurveyLine {
    qint32 num = 0;
    int tab5 = 0;
    QString account;
    double base = 0;
    double amount = 0;
    QDate date;
    QString invoice;
    QString serie;
    QString price;
    QString stat;
    std::optional<QString> type, nego, neuf; // nullopt: no value stored
    // Of the fee note and its client.
    QString noteNumber, noteObject, canevas;
    QDate noteDate;
    QString clientName, clientCode, clientFolder;
};

// The category row (1, 3–9, 11, 12) of a tariff number; 14 when none takes it.
int FeeSurveyRowOf(int tab5);

// The query over the proportional fee lines of the period joined with their note, client and
// article; extra is appended to the WHERE (a category's condition). Binds the period's two dates.
QString FeeSurveyLinesSql(const QString& extra);

// Every proportional fee line of the period matching an article, in ascending line date.
std::vector<FeeSurveyLine> ReadFeeSurveyLines(const FeeSurveyPeriod& period, platform::db::Database db);

// Sum of the posted amounts (credit positive) of the period's general accounts beginning 706,
// by account number.
std::vector<std::pair<QString, double>> ReadFeeSurveyIncome(const FeeSurveyPeriod& period, platform::db::Database db);
double FeeSurveyIncomeOf(const std::vector<std::pair<QString, double>>& income, const QString& root);

// tE and tTax: the emoluments and the number of the period's proportional fee lines, without
// the accounts 7062019 and 7062089, whatever their article.
struct FeeSurveyDenominators {
    double emoluments = 0;
    double lines = 0;
};
FeeSurveyDenominators ReadFeeSurveyDenominators(const FeeSurveyPeriod& period, platform::db::Database db);

// Table C: the 15 rows (index row - 1), rows 2 and 10 at zero.
std::array<FeeSurveyCell, 15> FeeSurveyTableC(const std::vector<FeeSurveyLine>& lines);

// Sales tables E1 (ancien), E2 (neuf), E3 (both): [table][row 0..6][column group 0..3].
using FeeSurveySalesTable = std::array<std::array<FeeSurveyCell, 4>, 7>;
std::array<FeeSurveySalesTable, 3> FeeSurveySales(const std::vector<FeeSurveyLine>& lines);

// The sums of the invoice's fee lines on accounts beginning root (70611 or 70612) that the
// category's query reads without its proportional-account and amount conditions.
double FeeSurveyInvoiceFixedFees(const FeeSurveyPeriod& period, const FeeSurveyCategory& category, const QString& invoice,
                                 const QString& root, platform::db::Database db);

} // namespace kvb
