/*
 * Replaces an owner's lines up to a cut-off by carried balances and turns the later ones into
 * carry-forward lines. CarryForwardOwner first measures what it needs from the old lines (the
 * balance, the last date and the amounts kept back per lot), then deletes them and writes the new
 * ones, at or below the cut-off where a number is free. The totals are finally recomputed from the
 * lines themselves. With a cut-off of 0 no positive line number falls in the closed part, so those
 * lines stay in detail.
 */
#include "closing/annual/ownercarryforward.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/amounts/othercurrency.h"
#include "core/leases/duecodes.h"
#include "core/records/recordset/hasrows.h"
#include "core/records/year/maindb.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"
#include "rents/codes/keepback.h"

#include <cmath>
#include <vector>

namespace kvb {

namespace {

using platform::db::dbFailOnError;
using platform::db::dbOpenSnapshot;

double ownerSum(const QString& sql, const QList<platform::Variant>& parameters)
{
    return RoundMtFormat(MainDbNumber(sql, parameters), 0);
}

bool ownerNumUsed(qint32 num)
{
    return MainDbHasRows(QStringLiteral("SELECT TOP 1 NUM FROM ECR WHERE NUM=?"), {num});
}

// The highest NUM below the cut-off that no line uses; 0 when none is free (the next number then).
qint32 ownerFreeNumBelow(qint32 cutOff)
{
    // Walks down the used numbers until it meets a gap: with a cut-off of 100 and 99, 98 and 96 in
    // use, the candidate goes 99, 98, 97 and stops there. The number is not reserved, so a line
    // must be written before the next call or both get the same one.
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT NUM FROM ECR WHERE NUM<? ORDER BY NUM DESC"), dbOpenSnapshot, {cutOff});
    qint32 candidate = cutOff - 1;
    for (; !rs.Eof() && candidate > 0; rs.MoveNext()) {
        const qint32 used = qint32(platform::CLng(rs.Value(0)));
        if (used < candidate)
            break;
        candidate = used - 1;
    }
    rs.Close();
    return candidate > 0 ? candidate : 0;
}

// One kept-back amount of a lot; an entry fills charges or taxes and leaves the other at 0.
struct ReserveEntry {
    qint32 lot = 0;
    QString number;
    double charges = 0;
    double taxes = 0;
};

// A lot is measured for charges when its GARDECH is 0 and for taxes when its GARDEDB is 0, so it
// can give two entries, one or none. The amounts are sums of ECR lines, so this must run before
// those are deleted.
std::vector<ReserveEntry> ownerReserves(qint32 owner, qint32 cutOff)
{
    std::vector<ReserveEntry> reserves;
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT NUM, NOLOT, GARDECH, GARDEDB FROM LOT WHERE NUMPROP=? ORDER BY NUM"), dbOpenSnapshot, {owner});
    for (; !rs.Eof(); rs.MoveNext()) {
        const qint32 lot = qint32(RowNumber(rs, "NUM"));
        const QString number = RowText(rs, "NOLOT").trimmed();
        if (RowNumber(rs, "GARDECH") == 0)
            reserves.push_back({lot, number, GetMtAGarderLot(owner, lot, cutOff, 1), 0});
        if (RowNumber(rs, "GARDEDB") == 0)
            reserves.push_back({lot, number, 0, GetMtAGarderLot(owner, lot, cutOff, 2)});
    }
    rs.Close();
    return reserves;
}

void ownerRecomputeTotals(qint32 owner)
{
    const double debit = -ownerSum(QStringLiteral("SELECT SUM(MT) FROM ECR WHERE MT<0 AND NUMCPT=?"), {owner});
    const double credit = ownerSum(QStringLiteral("SELECT SUM(MT) FROM ECR WHERE MT>0 AND NUMCPT=?"), {owner});
    SetAccountTotals(owner, RoundMtFormat(debit, 0), RoundMtFormat(credit, 0));
}

} // namespace

// A kind other than 1 is read as taxes. A line counts when its code fits the kind and IsMtAGarder
// also accepts it for the lot; the sum is rounded once, at the end.
double GetMtAGarderLot(qint32 owner, qint32 lot, qint32 cutOff, int kind)
{
    QString sql = QStringLiteral("SELECT CODELF, MT, DEV FROM ECR WHERE NUMCPT=? AND NUMLF=?");
    QList<platform::Variant> parameters{owner, lot};
    if (cutOff > 0) {
        sql += QStringLiteral(" AND NUM<=?");
        parameters.append(cutOff);
    }
    double total = 0;
    platform::db::Recordset rs = MainDb().OpenRecordset(sql, dbOpenSnapshot, parameters);
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString code = RowText(rs, "CODELF");
        const bool ofKind = kind == 1 ? MatchCodeDU(code, QStringLiteral("DUCH")) || code == QLatin1String("CP")
                                            || code.startsWith(QLatin1String("CP."))
                                      : MatchCodeDU(code, QStringLiteral("DUDB")) || code == QLatin1String("TXP");
        if (!ofKind || !IsMtAGarder(code, lot))
            continue;
        const double mt = RowNumber(rs, "MT");
        const bool old = RowNumber(rs, "DEV") == 1;
        total += old ? OtherCurrencyToBooks(mt) : mt;
    }
    rs.Close();
    return RoundMtFormat(total, 0);
}

QString GetLotAdresse(qint32 lot)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT IMMEUBLE.NO, IMMEUBLE.ADR, LOT.ENTREE, LOT.BATIMENT, LOT.NIVEAU, LOT.PORTE FROM LOT INNER JOIN "
                       "IMMEUBLE ON IMMEUBLE.NUM=LOT.NUMIMM WHERE LOT.NUM=?"),
        dbOpenSnapshot, {lot});
    if (rs.Eof())
        return QString();
    QString place = RowText(rs, "ENTREE").trimmed();
    // An empty part adds no second slash: entrance A, no building, floor 2 and door 14 give
    // A/2/14. Entrance A alone gives A/, whose last slash is cut below.
    for (const char* field : {"BATIMENT", "NIVEAU", "PORTE"}) {
        if (place.isEmpty())
            break;
        if (!place.endsWith(u'/'))
            place += u'/';
        place = (place + RowText(rs, field)).trimmed();
    }
    if (place.endsWith(u'/'))
        place.chop(1);
    if (!place.isEmpty())
        place = QStringLiteral(" - ") + place;
    const QString address = RowText(rs, "NO") + u' ' + RowText(rs, "ADR") + place;
    rs.Close();
    return address;
}

void CarryForwardOwner(qint32 owner, const QString& classe, const QString& title, const ClosingYear& year)
{
    qint32 cutOff = 0;
    if (year.NewCalendarYear()) {
        platform::db::Recordset rs =
            MainDb().OpenRecordset(QStringLiteral("SELECT NUMECRVERSE FROM CPT WHERE NUM=?"), dbOpenSnapshot, {owner});
        cutOff = rs.Eof() || rs.Value(0).isNull() ? 0 : qint32(platform::CLng(rs.Value(0)));
        rs.Close();
    }
    // Shared by the sum, the date and the deletion so that all three act on the same lines.
    const QString upToCutOff = QStringLiteral(" FROM ECR WHERE (AVANCE=0 OR AVANCE IS NULL) AND NUMCPT=? AND NUM<=?");
    const double balance = ownerSum(QStringLiteral("SELECT SUM(MT)") + upToCutOff, {owner, cutOff});
    if (std::fabs(balance) < 0.01) {
        MainDb().Execute(QStringLiteral("DELETE *") + upToCutOff, {owner, cutOff}, dbFailOnError);
        SetAccountTotals(owner, 0, 0);
    } else {
        // The carried lines take the date of the closed line with the highest entry number, or the
        // reopening when that line has no usable date.
        QDate day = year.reopening;
        platform::db::Recordset last = MainDb().OpenRecordset(
            QStringLiteral("SELECT TOP 1 [DATE]") + upToCutOff + QStringLiteral(" ORDER BY NOECR DESC, [DATE] DESC"),
            dbOpenSnapshot, {owner, cutOff});
        if (!last.Eof() && platform::IsDate(last.Value(0)))
            day = platform::DateOfSerial(platform::CDate(last.Value(0)).dateSerial());
        last.Close();
        const QString dayText = day.toString(QStringLiteral("dd/MM/yyyy"));
        const std::vector<ReserveEntry> reserves =
            classe == QLatin1String("4112") ? ownerReserves(owner, cutOff) : std::vector<ReserveEntry>();
        MainDb().Execute(QStringLiteral("DELETE *") + upToCutOff, {owner, cutOff}, dbFailOnError);
        double remainder = balance;
        for (const ReserveEntry& reserve : reserves) {
            for (const bool charges : {true, false}) {
                const double amount = charges ? reserve.charges : reserve.taxes;
                if (std::fabs(amount) < 0.01)
                    continue;
                CarryLine line{owner,
                               QStringLiteral("R* - ") + reserve.number
                                   + (charges ? QStringLiteral(" - SOLDE DE CHARGES ") : QStringLiteral(" - SOLDE DE TAXES "))
                                   + dayText + QStringLiteral(" - ") + GetLotAdresse(reserve.lot),
                               amount, day};
                // A number above the cut-off would put the line among those the last query treats
                // as later than the remittance; that is also where it lands when no number is
                // free.
                line.num = ownerFreeNumBelow(cutOff);
                // The sign picks the code: a debit takes CP or TXP, two of the codes
                // GetMtAGarderLot looks for, and a credit takes C00 or T00.
                line.codeLf = charges ? (amount < 0 ? QStringLiteral("CP") : QStringLiteral("C00"))
                                      : (amount < 0 ? QStringLiteral("TXP") : QStringLiteral("T00"));
                line.numLf = reserve.lot;
                AddCarryLine(line);
                remainder -= amount;
            }
        }
        // With a balance of 1000, charges of 200 and taxes of -50, the remainder is 850.
        remainder = RoundMtFormat(remainder, 0);
        if (std::fabs(remainder) >= 0.01) {
            CarryLine line{owner, QStringLiteral("R* ") + title, remainder, day};
            // The remittance's own number is reused once its line is deleted, so NUMECRVERSE still
            // names a line of this owner. If a line still holds it, the next number is taken.
            line.num = cutOff > 0 && !ownerNumUsed(cutOff) ? cutOff : 0;
            AddCarryLine(line);
        }
        double debit = 0;
        double credit = 0;
        if (std::fabs(balance) >= 0.01)
            AddToSide(balance, debit, credit);
        SetAccountTotals(owner, debit, credit);
    }
    // The lines after the last remittance stay in detail for the owner's next statement.
    platform::db::Recordset after = MainDb().OpenRecordset(
        QStringLiteral("SELECT NUM, MT FROM ECR WHERE (AVANCE=0 OR AVANCE IS NULL) AND NUMCPT=? AND NUM>? ORDER BY NOECR, "
                       "[DATE], NUM"),
        dbOpenSnapshot, {owner, cutOff});
    // Collected before the updates, which change NOECR, one of the fields the query sorts by.
    std::vector<std::pair<qint32, double>> detail;
    for (; !after.Eof(); after.MoveNext())
        detail.emplace_back(qint32(platform::CLng(after.Value(0))), after.Value(1).isNull() ? 0 : platform::CDbl(after.Value(1)));
    after.Close();
    for (const auto& [num, mt] : detail)
        MainDb().Execute(QStringLiteral("UPDATE ECR SET NUMJRL=0, NOECR=1, AVANCE=0, MT=?, CENTRALISE=FALSE WHERE NUM=?"),
                         {RoundMtFormat(mt, 0), num}, dbFailOnError);
    // Replaces the totals set above, which leave out the lines after the cut-off.
    ownerRecomputeTotals(owner);
}

} // namespace kvb
