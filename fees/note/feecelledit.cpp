/*
 * Checks what a user types into a fee line's cell, then stores it in the grid's own form and
 * recomputes the line if needed. ValidFeeCell comes first and returns a text that may differ from
 * the typed one; CommitFeeCell takes the accepted text, formats it by column and decides whether
 * CalculLine must run. IsFeeArticleLine splits both the formatting and the recompute rule between
 * article lines and the others.
 */
#include "fees/note/feecelledit.h"

#include "core/amounts/amounts.h"
#include "core/records/feeformula.h"
#include "core/records/maindb.h"
#include "core/records/records.h"
#include "core/settings/amountsettings.h"
#include "core/settings/globalsettings.h"
#include "fees/note/feelinechecks.h"
#include "fees/note/feelinecompute.h"
#include "platform/vb/conversions.h"

#include <cmath>

namespace kvb {

namespace {

const QString feecelleditWhole = QStringLiteral("###,###,###");

// The series is a tariff variable whose value is a scale.
bool feecelleditSeriesExists(const QString& series)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT VALVAR FROM VARTAXE WHERE NOMVAR=?"),
                                                        platform::db::dbOpenSnapshot, {series});
    // Several records may bear the name; the search ends at the first whose value starts with
    // "S;".
    bool found = false;
    for (; !rs.Eof() && !found; rs.MoveNext())
        found = platform::CStr(GetField(rs, QStringLiteral("VALVAR"))).startsWith(u"S;");
    rs.Close();
    return found;
}

// A quantity as the cell holds it: an expression computed, a whole number without decimals, an
// amount typed in the other currency converted.
QString feecelleditQuantity(const FeeNote& note, int row, const QString& typed)
{
    // Tested before anything else, since an expression such as "2*150" has to be evaluated rather
    // than read as one amount. The result is shown without decimals.
    if (typed.contains(u'+') || typed.contains(u'*'))
        return FormatNum(EvalTaxeFormula(typed, nullptr, QString()), feecelleditWhole);
    const QString letter = Settings().OtherCurrencyLetter;
    const bool hasLetter = typed.contains(letter, Qt::CaseInsensitive);
    const double value = ParseMt(typed);
    if (!hasLetter && value != 0 && value == std::floor(value) && !typed.contains(u','))
        return FormatNum(value, feecelleditWhole);
    // Text that does not read as an amount, a blank or a zero is kept exactly as typed.
    if (value == 0)
        return typed;
    double amount = value;
    const QString bare = typed.trimmed();
    // The letter counts only at either end, and one character is cut off, so the setting must be a
    // single letter. With letter F and a rate of 2, "100F" and "F100" both give 50.
    if (bare.endsWith(letter, Qt::CaseInsensitive) || bare.startsWith(letter, Qt::CaseInsensitive)) {
        const QString number = bare.endsWith(letter, Qt::CaseInsensitive) ? bare.chopped(1) : bare.mid(1);
        amount = ParseMt(number) / Settings().CounterValueRate;
    }
    return FormatNum(amount, note.Cell(row, FeeCol::Compte).startsWith(u"7062") ? feecelleditWhole
                                                                                 : AmountFormatBlankZero());
}

} // namespace

// Under millesime 0 no line qualifies, whatever its account.
bool IsFeeArticleLine(const FeeNote& note, int row)
{
    const QString account = note.Cell(row, FeeCol::Compte);
    return note.header.millesime > 0 && (account.startsWith(u"7062") || account.startsWith(u"7061"));
}

// More than a check: for a guarantee line it moves the note's current row and runs AutoCaution, so
// it can alter the note before anything is committed.
FeeCellCheck ValidFeeCell(FeeNote& note, int row, FeeCol column, const QString& typed)
{
    FeeCellCheck check;
    check.text = typed;
    const QString text = typed.trimmed();
    switch (column) {
    case FeeCol::Nature:
        if (text.isEmpty()) {
            check.accepted = false;
            check.message = QStringLiteral("Complétez obligatoirement la \"Nature\"");
        }
        break;
    case FeeCol::Qte:
        // A star asks for a default quantity: the computed base for series SPB, or 1 for another
        // series or when that base comes back empty.
        if (text == u"*") {
            const QString base = note.Cell(row, FeeCol::Serie).trimmed() == u"SPB" ? GetBaseSPB(note) : QString();
            check.text = base.isEmpty() ? QStringLiteral("1") : base;
        } else if (ParseMt(text) != 0 && note.Cell(row, FeeCol::Nature).toUpper().contains(u"CAUTION") &&
                   (note.Cell(row, FeeCol::Serie).isEmpty() || note.Cell(row, FeeCol::Prix).isEmpty())) {
            note.SetCurrentRow(row);
            AutoCaution(note);
        }
        break;
    case FeeCol::Serie:
        // A plain number gets the suffix S: "12" becomes "12S", while "12B" stays, because its
        // numeric value written back is not the same text. An empty series is accepted without a
        // lookup.
        if (note.header.millesime == 0 && !text.isEmpty()) {
            QString series = text.toUpper();
            if (series == u"*")
                series = AutoCaution(note);
            else if (platform::Val(series) != 0 && series == QString::number(platform::Val(series)))
                series += u'S';
            check.text = series;
            if (!feecelleditSeriesExists(series)) {
                check.accepted = false;
                check.message = QStringLiteral("La série \"") + series + QStringLiteral("\" n'existe pas !");
            }
        }
        break;
    default:
        break;
    }
    return check;
}

bool CommitFeeCell(FeeNote& note, int row, FeeCol column, const QString& accepted)
{
    const QString before = note.Cell(row, column);
    const QString typed = accepted.trimmed();
    QString value;
    switch (column) {
    case FeeCol::Qte:
        value = feecelleditQuantity(note, row, typed);
        break;
    case FeeCol::Tarif:
    case FeeCol::Serie:
    case FeeCol::Prix:
        value = IsFeeArticleLine(note, row) ? typed : typed.toUpper();
        break;
    case FeeCol::Total:
        value = FormatNum(ParseMt(typed), AmountFormatBlankZero());
        break;
    default:
        value = typed;
        break;
    }
    note.SetCell(row, column, value);
    const int index = static_cast<int>(column);
    // The comparison follows the formatting, so typing the same quantity in another form does not
    // count as a change.
    const bool changed = value != before;
    // On an article line, columns from Tarif (4) onwards recompute even when unchanged, Nature and
    // Qte only when changed. On other lines a change in Nature (2) to Prix (6) is needed, so an
    // amount typed into Total (7) is stored without running CalculLine.
    const bool recompute = IsFeeArticleLine(note, row)
                               ? (changed && (column == FeeCol::Nature || column == FeeCol::Qte)) || index > 3
                               : changed && index >= 2 && index <= 6;
    if (recompute) {
        note.header.modif = true;
        note.SetCurrentRow(row);
        CalculLine(note, true, true);
    }
    return changed;
}

} // namespace kvb
