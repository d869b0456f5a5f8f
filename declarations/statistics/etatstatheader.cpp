/*
 * Draws the head of a statistics page at fixed coordinates, with the office codes read from the
 * preferences at each call. The private helpers set the font and lay out label and value pairs.
 * The caller must have a page open and keeps the page counter between calls.
 */
#include "declarations/statistics/etatstatheader.h"

#include "core/records/prefs/prefs.h"
#include "core/settings/globalsettings.h"
#include "core/settings/officearea.h"
#include "core/settings/programidentity.h"
#include "print/job/format/printjobrecord.h"
#include "print/job/format/printjobwriters.h"

namespace kvb {

namespace {

const QString etatstatheaderFont = QStringLiteral("Times New Roman");

void etatstatheaderFontOf(bool bold)
{
    PrintJobFont(etatstatheaderFont, 9, bold, false, false);
}

// A bold label from 10 to its right edge, then its value 3 pixels further, 150 wide.
void etatstatheaderRow(qint32 top, const QString& label, qint32 labelRight, const QString& value)
{
    etatstatheaderFontOf(true);
    PrintJobText({10, top, labelRight, top + 17}, label + QStringLiteral(" : "), PrintJobAlign::Left);
    etatstatheaderFontOf(false);
    PrintJobText({labelRight + 3, top, labelRight + 153, top + 17}, value, PrintJobAlign::Left);
}

// Works on a copy, so the caller's date is untouched: "01/04/2024" gives "01.04.2024".
QString etatstatheaderDate(const QString& date)
{
    return QString(date).replace(u'/', u'.');
}

} // namespace

int PrintEtatStatHeader(int& page, const QString& from, const QString& to)
{
    // The total printed below is a fixed "/2", so the counter has to start at 0 for a two-page
    // statement.
    ++page;
    etatstatheaderFontOf(true);
    PrintJobText({260, 10, 510, 27}, QStringLiteral("ETAT STATISTIQUE"), PrintJobAlign::Centre);

    etatstatheaderRow(44, QStringLiteral("Code office CSN"), 115, ReadPref(Pref(17)));
    etatstatheaderFontOf(true);
    PrintJobText({410, 44, 550, 61}, QStringLiteral("Logiciel de comptabilité : "), PrintJobAlign::Left);
    etatstatheaderFontOf(false);
    PrintJobText({553, 44, 703, 61}, Settings().ProgramTitle2, PrintJobAlign::Left);
    etatstatheaderFontOf(true);
    PrintJobText({703, 44, 753, 61}, QString::number(page) + QStringLiteral("/2"), PrintJobAlign::Left);

    etatstatheaderRow(61, QStringLiteral("Code office CRPCEN"), 135, ReadPref(Pref::Crpcen));
    PrintJobText({410, 61, 510, 78}, ProgramVersionText, PrintJobAlign::Left);

    etatstatheaderRow(78, QStringLiteral("N° SIREN office"), 105, ReadPref(Pref::Siren));

    etatstatheaderFontOf(true);
    QString period = QStringLiteral("Période du : ") + etatstatheaderDate(from) + QStringLiteral(" au ") + etatstatheaderDate(to);
    if (IsSwitchedToEuro())
        period += QStringLiteral(" en EUR");
    PrintJobText({260, 95, 510, 112}, period, PrintJobAlign::Centre);
    return 6;
}

} // namespace kvb
