// What the rent prints share: their font, their rows under the report header and the progress
// text of a long print.
#pragma once

#include <QDate>
#include <QString>

namespace kvb {

class ProgressWindow;

// Row r of a page lies at y = 96 + 14 r.
constexpr qint32 RentPrintRowTop(int row)
{
    return 96 + 14 * row;
}

// "Arial" 8, bold or regular, never italic nor underlined.
void RentPrintFont(bool bold);

// The text in the box [left, right] of row r.
void RentPrintText(qint32 left, qint32 right, int row, const QString& text, qint32 align);

// "Préparation des données..." followed by done/total in the format "###.00 %".
QString RentPrintProgressText(int done, int total);

// The program's progress window, when it has one, shown with its stop button on "Préparation des
// données..." for a long rent print; null otherwise.
ProgressWindow* ShowRentPrintProgress(const QString& title);

// Before row done of total: false when the user asked to stop; otherwise the share is shown and
// the screen kept alive. Always true without a progress window.
bool RentPrintProgressGoesOn(ProgressWindow* progress, int done, int total);

// A date as "DD.MM.YYYY", "" when the value is not a date.
QString RentPrintDate(const QDate& date);

} // namespace kvb
