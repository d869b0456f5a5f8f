// The amounts of a participation to receive entered by hand: up to seven fee lines, each with its
// emolument under the tariff of the deed date and the office's share of it, then the share's
// totals. The record dialog runs it on every change and shows the texts it leaves in the sheet.
#pragma once

#include <QString>

#include <array>
#include <functional>

namespace kvb {

inline constexpr int participationLineCount = 7;

// One fee line as its boxes hold it.
struct ShareLine {
    QString nature;
    QString base;        // ASS k
    QString serie;       // 1978: the series; later tariffs: the article reference shown
    QString coeff;       // 1978: the coefficient; later tariffs: the article number
    QString prc;         // the share of the emolument, a formula text ("50 %")
    QString emol;        // EMOL k: the emolument retained (typed over or computed)
    QString theoretical; // the last computed emolument, never stored
    QString share;       // HT k
};

struct ShareSheet {
    int decreeOption = 0; // IDECRET
    QString deedDate;     // as typed
    int vatType = 0;      // ITYPETAUX: 0 normal, 1 reduced, 2 zero
    std::array<ShareLine, participationLineCount> lines;
    QString totHT, crpcen, tva, total;
};

// "TVA", "TVAR" or "TVAI" for the VAT types 0, 1 and 2.
QString GetVarTVAType(int vatType);

// The deed date when it is a date, else the accounting date.
QString ShareReckoningDate(const ShareSheet& sheet);
// 0 for the 1978 tariff, 1 for 2016, 2 for 2020.
int ShareVintage(const ShareSheet& sheet);

// A value rounded as the amount format shows it.
double RoundShareAmount(double amount);
// The base as it enters a formula: formatted with the amount format ("0,00" when empty).
QString ShareBaseText(const QString& base);
// A percentage worth 1 or more without "%" is read as a percent: "50" gives "50 %".
QString SharePercentText(const QString& prc);

// Every line and the four totals worked out again.
void CalculTout(ShareSheet& sheet);

// The minimum emolument of the 1978 tariff ("20 * UV") at the reckoning date.
double ShareMinimum(const ShareSheet& sheet);
// The 1978 emolument of a line: base [* series] [* coefficient], rounded.
double ShareLineEmolument1978(const ShareSheet& sheet, int line);

// The question put for a line below the minimum; true when the minimum is to be applied.
using ShareMinimumQuestion = std::function<bool(const QString& question)>;

// The minimum check of line (0 to 6) under the 1978 tariff: a line with a base whose emolument
// falls below the minimum (a nil one too when withNil) is offered the minimum; on yes the line is
// rewritten to it and the sheet computed again. True when the line was rewritten.
bool ApplyShareMinimum(ShareSheet& sheet, int line, bool withNil, const ShareMinimumQuestion& ask);

} // namespace kvb
