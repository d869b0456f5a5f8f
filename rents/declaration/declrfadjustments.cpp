/*
 * Reads the typed adjustment lists held in the LISTEAJUST column of DECLRF and turns them into
 * year totals, report lines and a generated RFL28 row. DetailItems splits a list into items whose
 * fields are separated by tabs, and the amount, year and lot tests work on one item at a time.
 * MajAjustPartRF is the writer: it reads a building's lists, applies the share and stores the
 * result back in the same table. GetTotLoyersImmRF goes through a building's lots, weighing each
 * lot's rents from ECR plus its adjustments against a threshold, and shares one DeclRfTaItems
 * between the lots so that the lists are queried once.
 */
#include "rents/declaration/declrfadjustments.h"

#include "accounts/landincome/landincomedetail.h"
#include "accounts/landincome/landincomeitems.h"
#include "accounts/landincome/landincomerows.h"
#include "core/amounts/amounts.h"
#include "core/amounts/othercurrency.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/recordset/records.h"
#include "core/settings/amountsettings.h"
#include "platform/db/statements/nativestatement.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/format/format.h"
#include "rents/declaration/additionaltax.h"

#include <QDate>

namespace kvb {

namespace {

// Null becomes an empty string, so callers can split or compare the result without testing for it.
QString declrfText(const platform::db::Recordset& rs, const QString& field)
{
    const platform::Variant value = GetField(rs, field);
    return value.isNull() ? QString() : platform::CStr(value);
}

// A lot without a completion date gives an empty string, which is handed on as such to GetTauxTA.
QString declrfDateText(const platform::Variant& date)
{
    return date.isNull() || date.isEmpty() ? QString() : platform::Format(date, QStringLiteral("DD/MM/YYYY"));
}

// The query must name its single result TOT. SUM over no matching row yields Null, which counts as
// 0 here.
double declrfSum(const QString& sql, const QList<platform::Variant>& parameters)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(sql, 0, parameters);
    const platform::Variant total = rs.Eof() ? platform::Variant::Null() : rs.Value(u"TOT");
    rs.Close();
    return total.isNull() ? 0.0 : platform::CDbl(total);
}

} // namespace

// Items of other years are skipped, and rounding is applied once to the sum rather than to each
// item, so that rounding differences don't add up.
double DeclRfYearTotal(const QString& list, int year)
{
    double total = 0;
    for (const QString& item : DetailItems(list)) {
        if (DetailItemOfYear(item, year))
            total += DetailItemAmount(item);
    }
    return RoundMtFormat(total, 0);
}

// Appends to the lines already present, one per item and whatever its year; the caller's vector is
// never cleared here.
void AjoutAjustReportRF(qint32 building, const QString& rubric, const QString& list, std::vector<DeclRfReportLine>& lines)
{
    for (const QString& item : DetailItems(list)) {
        lines.push_back({building, rubric, DetailItemAmount(item), item.section(QLatin1Char('\t'), 0, 0),
                         item.section(QLatin1Char('\t'), 1, 1)});
    }
}

// Rebuilds the RFL28 row of an owner's building from its four adjustment rubrics. A share of -1
// means no part to compute: the list and total stay empty, and an existing row is emptied rather
// than deleted. With totalFollows, a difference in TOTAJUST alone does not cause a write.
void MajAjustPartRF(double share, qint32 owner, qint32 building, bool totalFollows)
{
    // The building's rows read once: the adjustments of rubrics 7, 9, 11 and 14 in that order, and
    // the generated row's number.
    static const QString keys[] = {DeclRfKey(7), DeclRfKey(9), DeclRfKey(11), DeclRfKey(14)};
    static const QString generatedKey = DeclRfKey(28);
    QStringList lists[4];
    qint64 generated = 0;
    // The generated row's TOTAJUST and LISTEAJUST as stored (none: Null); not comparable when
    // either holds other than a text.
    std::optional<QString> storedTotal;
    std::optional<QString> storedList;
    bool storedTexts = false;
    {
        // This inner block ends the read statement before the update or insert below runs on the
        // same table.
        platform::db::NativeStatement read(MainDb(),
                                           "SELECT RUB, LISTEAJUST, NUM, TOTAJUST FROM DECLRF WHERE NUMPROP=?1 AND NUMIMM=?2 ORDER BY NUM");
        read.BindInteger(1, owner);
        read.BindInteger(2, building);
        while (read.Step()) {
            const QString key = read.Text(0);
            // Rows come in NUM order, so the RFL28 row with the lowest number is the one kept up
            // to date; 0 means none was found.
            if (key == generatedKey && generated == 0) {
                generated = read.Integer(2);
                storedTexts = (read.IsNull(1) || read.IsText(1)) && (read.IsNull(3) || read.IsText(3));
                if (!read.IsNull(1))
                    storedList = read.Text(1);
                if (!read.IsNull(3))
                    storedTotal = read.Text(3);
            }
            // Several rows may hold the same rubric, so each keeps its lists in NUM order.
            // Grouping by rubric makes the joined text independent of the order in which the
            // rubrics were stored.
            for (int k = 0; k < 4; ++k) {
                if (key == keys[k] && !read.IsNull(1))
                    lists[k].append(read.Text(1));
            }
        }
    }
    QString joined;
    if (share != -1) {
        for (const QStringList& rubricLists : lists) {
            for (const QString& list : rubricLists) {
                if (list.isEmpty())
                    continue;
                // Puts one carriage return before each list unless the text already ends with one:
                // "A", "B\r" and "C" give "\rA\rB\rC", without an empty item between B and C.
                if (!joined.endsWith(QLatin1Char('\r')))
                    joined += QLatin1Char('\r');
                joined += list;
            }
        }
    }
    QString list;
    QString total;
    if (!joined.isEmpty()) {
        const QString part = PartDetailRF(share, joined);
        list = ComputedDetailMark + part;
        const double sum = SumDetailRF(part);
        // Adjustments that cancel out, such as 50 and -50, leave the total empty while the list
        // still keeps its items.
        total = sum == 0 ? QString() : FormatNum(sum, AmountFormat());
    }
    const platform::Variant totalValue(total);
    const platform::Variant listValue = DeclRfMemo(list);
    // A generated row that stands as it would be written is left alone.
    const bool unchanged =
        storedTexts && (totalFollows || storedTotal == total) && (list.isEmpty() ? !storedList : storedList == list);
    if (generated != 0 && unchanged)
        return;
    if (generated != 0) {
        platform::db::NativeStatement update(MainDb(), "UPDATE DECLRF SET TOTAJUST=?1, LISTEAJUST=?2 WHERE NUM=?3");
        update.BindValue(1, totalValue);
        update.BindValue(2, listValue);
        update.BindInteger(3, generated);
        update.Run();
    } else {
        platform::db::NativeStatement insert(MainDb(),
                                             "INSERT INTO DECLRF (NUMPROP, NUMIMM, RUB, TOTAJUST, LISTEAJUST) VALUES (?1, ?2, 'RFL28', ?3, ?4)");
        insert.BindInteger(1, owner);
        insert.BindInteger(2, building);
        insert.BindValue(3, totalValue);
        insert.BindValue(4, listValue);
        insert.Run();
    }
}

// Loaded on the first call and kept for the life of the object, so rows changed in DECLRF
// afterwards are not seen by it.
const QStringList& DeclRfTaItems::Items()
{
    if (items_)
        return *items_;
    items_.emplace();
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT LISTEAJUST FROM DECLRF WHERE NUMPROP=? AND NUMIMM=? AND (RUB='RFL07' OR RUB='RFL09' OR "
                       "RUB='RFL14') ORDER BY RUB"),
        0, {owner_, building_});
    for (; !rs.Eof(); rs.MoveNext())
        *items_ += DetailItems(declrfText(rs, QStringLiteral("LISTEAJUST")));
    rs.Close();
    return *items_;
}

// Returns 0 without loading the items when the rate is not positive; otherwise sums the year's
// items of that lot, unrounded.
double DeclRfTaItems::LotAdjustments(const QString& noLot, const QString& completion)
{
    if (ParseMt(GetTauxTA(0, completion, 0)) <= 0)
        return 0;
    const int year = LandIncomeYear();
    double total = 0;
    for (const QString& item : Items()) {
        if (DetailItemOfLot(item, noLot) && DetailItemOfYear(item, year))
            total += DetailItemAmount(item);
    }
    return total;
}

// dateCondition is inserted into the SQL as it stands and must hold one "?" per entry of dates, in
// the same order.
double DeclRfLotRents(qint32 owner, qint32 lot, const QString& dateCondition, const QList<platform::Variant>& dates)
{
    const QString base = QStringLiteral("SELECT SUM(MT) AS [TOT] FROM ECR WHERE NUMCPT=? AND ") + dateCondition
                         + QStringLiteral(" AND NUMLF=? AND CODELF LIKE 'L*' AND ");
    // The order follows the placeholders: owner, dates, then lot.
    QList<platform::Variant> parameters{owner};
    parameters += dates;
    parameters.append(lot);
    // Entries with DEV=1 are summed apart and converted before being added to the rest; a Null DEV
    // counts with the DEV=0 entries.
    const double former = OtherCurrencyToBooks(declrfSum(base + QStringLiteral("DEV=1"), parameters));
    return RoundMtFormat(former + declrfSum(base + QStringLiteral("(DEV=0 OR DEV IS NULL)"), parameters), 0);
}

// Gives one line per adjustment item of the lots retained, joined by carriage returns, or an empty
// string when no lot qualifies.
QString GetTotLoyersImmRF(qint32 building, qint32 owner)
{
    const double threshold = ParseMt(ReadPref(Pref(101)));
    const QDate newYear(LandIncomeYear(), 1, 1);
    QStringList lines;
    DeclRfTaItems items(owner, building);
    platform::db::Recordset lots = MainDb().OpenRecordset(
        QStringLiteral("SELECT NUM, NOLOT, TYPEDB, DTACHEVE FROM LOT WHERE NUMIMM=? ORDER BY NOLOT"), 0, {building});
    for (; !lots.Eof(); lots.MoveNext()) {
        const int typeDb = lots.Value(u"TYPEDB").isNull() ? 0 : int(platform::CLng(lots.Value(u"TYPEDB")));
        const QString completion = declrfDateText(lots.Value(u"DTACHEVE"));
        if (ParseMt(GetTauxTA(typeDb, completion, 1)) <= 0)
            continue;
        const qint32 lot = qint32(platform::CLng(lots.Value(u"NUM")));
        const double rents = DeclRfLotRents(owner, lot, QStringLiteral("(DATE>?)"), {newYear});
        const QString noLot = declrfText(lots, QStringLiteral("NOLOT"));
        // The threshold itself is excluded: with 1000, a lot with rents of 900 and adjustments of
        // 100 is skipped, and one reaching 1001 is kept.
        if (rents + items.LotAdjustments(noLot, completion) <= threshold)
            continue;
        // Once a lot is retained, its items are listed for all years, although the test above
        // counted those of the declared year.
        for (const QString& item : items.Items()) {
            if (DetailItemOfLot(item, noLot))
                lines.append(item.section(QLatin1Char('\t'), 0, 0) + QLatin1Char('\t') + item.section(QLatin1Char('\t'), 1, 1)
                             + QLatin1Char('\t') + FormatNum(ParseMt(item.section(QLatin1Char('\t'), 2, 2)), AmountFormat()));
        }
    }
    lots.Close();
    return lines.join(QLatin1Char('\r'));
}

} // namespace kvb
