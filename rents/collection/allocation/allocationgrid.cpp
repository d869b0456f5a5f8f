/*
 * Keeps the allocation lines consistent as text cells: it parses and formats amounts, adds or
 * strips the payment prefix of labels, clears an allocation and computes the totals. Amounts live
 * in the lines as text, so calculations go through parsing, rounding and formatting back. The
 * prefix is recognised by a no-break space inside the label, which the adding and stripping
 * methods must share. "Solde" is derived and stays stale after an edit until the totals are
 * recomputed.
 */
#include "rents/collection/allocation/allocationgrid.h"

#include "core/amounts/amounts.h"
#include "core/amounts/othercurrency.h"
#include "core/settings/amountsettings.h"
#include "core/settings/globalsettings.h"
#include "core/settings/officearea.h"
#include "core/settings/uppercaseentry.h"

#include <cmath>

namespace kvb::rents {

namespace {

// Marks the end of a prefix word. An ordinary space before "s/" is taken as part of the label
// itself, so it is not stripped.
const QChar allocationNbsp(0x00A0);

QString allocationCaps(const QString& text)
{
    return UpperCaseEntry() ? text.toUpper() : text;
}

QString allocationTotalText(double amount)
{
    return FormatNum(amount, AmountFormat()) + QLatin1Char(' ');
}

} // namespace

QString PrefixEntry(int index)
{
    switch (index) {
    case 1:
        return QStringLiteral("Part C.A.F.");
    case 2:
        return QStringLiteral("Part M.S.A.");
    default:
        // The prefix logic compares the box's text with this wording to recognise the automatic
        // choice, so both must stay identical.
        return QStringLiteral("<Automatique> (acompte, solde...)");
    }
}

QString AllocationGrid::LeaseWord() const
{
    return farm ? QStringLiteral("fermage") : QStringLiteral("loyer");
}

double CellAmount(const QString& text)
{
    return text.isEmpty() ? 0 : ParseMt(text);
}

bool IsZeroAmount(double amount)
{
    return std::abs(amount) < 0.01;
}

double RoundAmount(double amount)
{
    // The grid's amounts are sums of amounts already in hundredths (units in the CFP area), so
    // rounding the scaled value gives what the amount format would show, without formatting.
    const double scale = IsCfpArea() ? 1 : 100;
    const double rounded = std::round(amount * scale) / scale;
    // Turns a negative zero, such as -0.004 once rounded, into a plain 0 so that no "-0" can be
    // shown.
    return rounded == 0 ? 0 : rounded;
}

QString AmountCell(double amount)
{
    if (IsZeroAmount(amount))
        return QString();
    // The two amount formats of the program written directly, every cell of a loading or an
    // allocation going through here; any other format through FormatNum.
    const QString format = AmountFormat();
    const bool cents = format == QLatin1String("##,###,###,##0.00");
    if (!cents && format != QLatin1String("#,###,###,###,##0"))
        return FormatNum(amount, format);
    // The sign is taken off first so that it does not count in the digit grouping. 1234567.5
    // becomes "1234567.50", whose whole part has 7 digits; blanks go in before the second and
    // fifth, giving "1 234 567,50".
    const QString digits = QString::number(std::abs(RoundAmount(amount)), 'f', cents ? 2 : 0);
    const qsizetype point = cents ? digits.size() - 3 : digits.size();
    QString text = amount < 0 ? QStringLiteral("-") : QString();
    for (qsizetype i = 0; i < point; ++i) {
        if (i > 0 && (point - i) % 3 == 0)
            text += QLatin1Char(' ');
        text += digits.at(i);
    }
    if (cents)
        text += QLatin1Char(',') + digits.right(2);
    return text;
}

QString LFEnlevePrefixe(const QString& lib)
{
    QString bare = lib;
    // The search runs on an upper-case copy because prefixes may have been capitalised; the 3
    // characters skipped below are the no-break space, "s" and "/".
    const qsizetype mark = bare.contains(allocationNbsp) ? bare.toUpper().indexOf(QString(allocationNbsp) + QStringLiteral("S/")) : -1;
    if (mark >= 0)
        bare = bare.mid(mark + 3).trimmed();
    if (bare.startsWith(QStringLiteral("Annul."), Qt::CaseInsensitive))
        bare = bare.mid(6).trimmed();
    return bare;
}

QString LFAjoutPrefixe(const QString& lib, double recu, double du, double deja, const PrefixChoice& prefix)
{
    QString head;
    if (recu > 0) {
        QString word;
        // A chosen entry or a text typed over entry 0 wins over the automatic words; a blank text
        // falls back to them.
        if (prefix.visible && !prefix.text.trimmed().isEmpty()
            && (prefix.index > 0 || prefix.text != PrefixEntry(0))) {
            word = prefix.text;
        } else {
            // For 500 called: 200 received first is an "Acompte", the 300 that follows is a
            // "Solde", and 500 paid in one go gets no word because nothing was received before.
            const double stillDue = RoundAmount(du - deja);
            if (recu < stillDue)
                word = QStringLiteral("Acompte");
            else if (std::abs(recu + deja - du) < 0.01 && !IsZeroAmount(deja) && !IsZeroAmount(recu))
                word = QStringLiteral("Solde");
        }
        if (!word.isEmpty())
            head = allocationCaps(word) + allocationNbsp + allocationCaps(QStringLiteral("s/"));
    } else if (recu < 0 && du > 0) {
        head = allocationCaps(QStringLiteral("Annul. "));
    }
    // The old prefix is stripped first, so repeated calls do not pile prefixes up; a zero receipt
    // just leaves the bare label.
    return head + LFEnlevePrefixe(lib);
}

void LF_MaintientPrefixe(AllocationGrid& grid)
{
    for (AllocationLine& line : grid.lines) {
        if (line.ceRecu.isEmpty() || line.IsAccount())
            continue;
        line.lib = allocationCaps(LFAjoutPrefixe(line.lib, CellAmount(line.ceRecu), CellAmount(line.appel),
                                                 CellAmount(line.dejaRecu), grid.prefix));
    }
}

AllocationLine AccountLine(const QString& lib)
{
    AllocationLine line;
    line.bail = QStringLiteral("00000");
    line.code = QStringLiteral("CPTE");
    line.lib = lib;
    // Origin "3" lets the lease cell be edited and makes the clearing remove the line.
    line.origine = QStringLiteral("3");
    line.leaseKey = QStringLiteral("0");
    return line;
}

AllocationLine ExcessAccountLine(const AllocationGrid& grid)
{
    return AccountLine(allocationCaps(QStringLiteral("Excédent") + allocationNbsp + QStringLiteral("s/") + grid.LeaseWord()));
}

void SetSoldeAnt(AllocationGrid& grid)
{
    if (grid.excess < 0.01)
        return;
    AllocationLine line = ExcessAccountLine(grid);
    // Placed under "Déjà reçu" with nothing called, the excess shows as a positive "Solde", which
    // the automatic allocation then draws on.
    line.dejaRecu = AmountCell(grid.excess);
    grid.lines.push_back(line);
}

void RAZ(AllocationGrid& grid)
{
    // Goes from the bottom up so that an erased row does not shift those still to visit.
    for (std::size_t row = grid.lines.size(); row-- > 0;) {
        AllocationLine& line = grid.lines[row];
        if (line.origine == QLatin1String("3") && row > 0) {
            grid.lines.erase(grid.lines.begin() + std::ptrdiff_t(row));
            continue;
        }
        line.ceRecu.clear();
        line.lib = LFEnlevePrefixe(line.lib);
    }
    // Comes after the loop, which would otherwise remove the new account line too.
    SetSoldeAnt(grid);
}

ReceiptAmount ReadReceiptAmount(const QString& text)
{
    ReceiptAmount receipt;
    const QString typed = text.trimmed();
    const GlobalSettings& settings = Settings();
    // The letter converts the amount only if a positive rate is set; without one, the whole text
    // is parsed as a books amount.
    if (!typed.isEmpty() && typed.endsWith(settings.OtherCurrencyLetter, Qt::CaseInsensitive)
        && settings.CounterValueRate > 0) {
        receipt.typed = ParseMt(typed.chopped(1));
        receipt.amount = OtherCurrencyToBooks(receipt.typed);
        receipt.converted = true;
    } else {
        receipt.typed = receipt.amount = ParseMt(typed);
    }
    return receipt;
}

AllocationTotals LFTotFlex(AllocationGrid& grid, const TotalsInput& input)
{
    double ceRecu = 0, du = 0, deja = 0, account = 0;
    for (AllocationLine& line : grid.lines) {
        const double r = CellAmount(line.ceRecu), a = CellAmount(line.appel), d = CellAmount(line.dejaRecu);
        ceRecu += r;
        du += a;
        deja += d;
        if (line.IsAccount())
            account += r;
        // Negative means still due: 100 now plus 200 before against 500 called gives -200.
        line.solde = AmountCell(RoundAmount(r + d - a));
    }
    AllocationTotals totals;
    double soldeAnt = RoundAmount(input.soldeCompta + account);
    totals.totCeRecu = allocationTotalText(ceRecu);
    totals.totDu = allocationTotalText(du);
    totals.totRecu = allocationTotalText(deja);
    totals.totSolde = allocationTotalText(ceRecu + deja - du);
    // Text that is not a number reads as 0 and counts as no delay.
    const int delay = input.delayText.trimmed().toInt();
    if (input.delayVisible && delay > 0) {
        soldeAnt = RoundAmount(soldeAnt + ceRecu);
        totals.soldeCaption = QStringLiteral("Solde jusqu'au ") + input.entryDate.addDays(delay).toString(QStringLiteral("dd/MM"));
    } else {
        totals.soldeCaption = QStringLiteral("Solde en ") + input.editionWord.trimmed().toLower();
    }
    totals.soldeAnt = FormatNum(soldeAnt, AmountFormat());
    // The reminder level falls to 0 as soon as the lines together are paid or overpaid; otherwise
    // the given level stands.
    totals.niveau = input.nivRelance > 0 && RoundAmount(ceRecu + deja - du) >= 0 ? 0 : input.nivRelance;
    const ReceiptAmount receipt = ReadReceiptAmount(input.amountText);
    if (receipt.converted)
        totals.ecart = allocationTotalText(receipt.amount - ceRecu);
    totals.soldeImput = FormatNum(RoundAmount(receipt.amount - ceRecu), AmountFormat());
    return totals;
}

} // namespace kvb::rents
