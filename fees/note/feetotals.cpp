/*
 * Sums the lines of a fee note and leaves the results as ready-to-show text in note.totals. One
 * pass over the rows splits the amounts by account prefix and refreshes the greyed cells along the
 * way. The second function reads the total left by the first, so TotalGrid has to run before
 * TotalGridGen, and both have to run again once a line's amount changes.
 */
#include "fees/note/feetotals.h"

#include "core/amounts/amounts.h"
#include "core/settings/amountsettings.h"
#include "core/settings/globalsettings.h"
#include "core/settings/officearea.h"
#include "platform/vb/variant/conversions.h"

#include <cmath>

namespace kvb {

namespace {

QString feetotalsTotalFormat()
{
    // Keeps the last 14 characters of the amount format, or all of it when it is shorter.
    return AmountFormat().right(14);
}

// "Prop.:1 234,50 EUR", with its counter-value once the books are in euros.
QString feetotalsPart(const char* caption, double amount)
{
    QString text = QLatin1String(caption) + FormatNum(amount, AmountFormat()) + u' ' + Settings().BookCurrency;
    if (IsSwitchedToEuro())
        text += QStringLiteral(" (") + FormatNum(amount / Settings().CounterValueRate, AmountFormat()) + u' ' +
                Settings().OtherCurrency + u')';
    return text;
}

void feetotalsGrey(FeeNote& note, int r)
{
    const QString account = note.Cell(r, FeeCol::Compte);
    const bool articleLine =
        (account.startsWith(u"7062") || account.startsWith(u"7061")) && (note.header.millesime == 1 || note.header.millesime == 2);
    // Clears the six columns first, so that a line no longer frozen loses its grey.
    for (int col = 1; col <= 6; ++col)
        note.SetGreyed(r, static_cast<FeeCol>(col), false);
    // At stage 3 the 7061 and 7062 lines are greyed whole; the return leaves the other lines free,
    // whatever their PasMod.
    if (note.header.ecretStadeInitial == 3) {
        if (account.startsWith(u"7061") || account.startsWith(u"7062")) {
            for (int col = 1; col <= 6; ++col)
                note.SetGreyed(r, static_cast<FeeCol>(col), true);
        }
        return;
    }
    if (note.Cell(r, FeeCol::PasMod) != u"1")
        return;
    note.SetGreyed(r, FeeCol::Serie, true);
    note.SetGreyed(r, FeeCol::Prix, true);
    if (account.startsWith(u"706120") || articleLine)
        note.SetGreyed(r, FeeCol::Tarif, true);
}

} // namespace

void TotalGrid(FeeNote& note)
{
    FeeNoteTotals& totals = note.totals;
    totals.total = totals.proportional = totals.fees = totals.formalities = 0;
    for (int r = 1; r <= note.RowCount(); ++r) {
        const QString account = note.Cell(r, FeeCol::Compte);
        const double amount = ParseMt(note.Cell(r, FeeCol::Total));
        totals.total += amount;
        // The first matching prefix wins, and an account outside class 7 counts in the total
        // alone: 100 on 7062, 50 on 7061 and 30 on 4457 give total 180, proportional 100,
        // formalities 50.
        if (account.startsWith(u"7062"))
            totals.proportional += amount;
        else if (account.startsWith(u"7064"))
            totals.fees += amount;
        else if (account.startsWith(u'7'))
            totals.formalities += amount;
        feetotalsGrey(note, r);
    }
    totals.totalText = FormatNum(totals.total, feetotalsTotalFormat());
    QStringList parts;
    // The absolute value keeps a negative subtotal in the tooltip, while less than a cent either
    // way is left out.
    if (std::abs(totals.proportional) >= 0.01)
        parts << feetotalsPart("Prop.:", totals.proportional);
    if (std::abs(totals.formalities) >= 0.01)
        parts << feetotalsPart("Form.:", totals.formalities);
    if (std::abs(totals.fees) >= 0.01)
        parts << feetotalsPart("Hono.:", totals.fees);
    totals.tooltip = parts.join(QStringLiteral("  -  "));
}

void TotalGridGen(FeeNote& note)
{
    FeeNoteTotals& totals = note.totals;
    // The sign is dropped: a total of 300 with a provision of 500 shows 200.
    totals.generalText = FormatNum(std::abs(totals.total - note.header.provision), feetotalsTotalFormat());
    double notInvoiced = 0;
    for (int r = 1; r <= note.RowCount(); ++r) {
        const QString account = note.Cell(r, FeeCol::Compte).trimmed();
        // Takes lines with a numeric account not ending in "N", for what their Total exceeds Mt.
        // With a balance of 1000, a Total of 300 and an Mt of 100, the new balance is 800; an
        // advanceTotal of 50 makes the next-day figure 850.
        if (platform::Val(account) > 0 && !account.endsWith(u'N'))
            notInvoiced += ParseMt(note.Cell(r, FeeCol::Total)) - ParseMt(note.Cell(r, FeeCol::Mt));
    }
    const double balance = note.header.soldeActuel;
    totals.balanceText = FormatMt(balance, AmountFormat());
    totals.newBalanceText = FormatMt(balance - notInvoiced, AmountFormat());
    totals.nextDayText = FormatMt(balance - notInvoiced + note.header.advanceTotal, AmountFormat()) + u' ';
}

} // namespace kvb
