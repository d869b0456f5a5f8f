/*
 * Rebuilds one workstation's rows in SELTAXE by sharing each note's 70611 and 70612 totals among
 * its invoiced 7062 lines. The lines and both totals are read into memory first; one transaction
 * then deletes the old rows and inserts the new ones. Each line's share is its amount divided by
 * the note's sum.
 */
#include "fees/lists/cappingrows.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/settings/amountsettings.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/jet/jetsql.h"
#include "platform/db/statements/nativestatement.h"
#include "platform/db/statements/transaction.h"
#include "platform/vb/variant/conversions.h"

#include <QHash>
#include <vector>

namespace kvb {

namespace {

struct CappingListLine {
    qint32 note = 0;
    double base = 0;
    double amount = 0;
    QString stat;
};

double cappingRounded(const platform::Variant& value)
{
    // Rounds by formatting the value and parsing it back, so the number stored is the one the
    // amount format would show.
    return ParseMt(FormatNum(value, AmountFormat()));
}

// Each note's sum of the lines whose account begins with the root, in one grouped read.
QHash<qint32, double> cappingSums(const QString& root)
{
    QHash<qint32, double> sums;
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT NUMJTX, SUM(MT) AS [TOT] FROM LIGNES_TAXE WHERE CPT LIKE ? GROUP BY NUMJTX"),
        platform::db::dbOpenSnapshot, {root + u'*'});
    for (; !rs.Eof(); rs.MoveNext()) {
        const platform::Variant total = rs.Value(u"TOT");
        // A sum over nothing but nulls is itself null and counts as 0. Notes without such lines
        // are absent from the hash, and value() gives 0 for them too.
        sums.insert(qint32(rs.Value(u"NUMJTX").number()), total.isNull() ? 0 : total.number());
    }
    rs.Close();
    return sums;
}

std::vector<CappingListLine> cappingLines()
{
    // The ordering matters to BuildCappingRows: NUMJTX keeps a note's lines together, and NUM
    // decides which of them comes first.
    std::vector<CappingListLine> lines;
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT NUMJTX, QTBASE, MT, STAT FROM LIGNES_TAXE WHERE NUMFAC<>'' AND CPT LIKE '7062*' AND MT<>0 "
                       "ORDER BY NUMJTX, NUM"),
        platform::db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext())
        lines.push_back({qint32(rs.Value(u"NUMJTX").number()), ParseMt(RowText(rs, "QTBASE")),
                         cappingRounded(rs.Value(u"MT")), RowText(rs, "STAT")});
    rs.Close();
    return lines;
}

} // namespace

void BuildCappingRows(int workstation)
{
    const std::vector<CappingListLine> lines = cappingLines();
    const QHash<qint32, double> sums70611 = cappingSums(QStringLiteral("70611"));
    const QHash<qint32, double> sums70612 = cappingSums(QStringLiteral("70612"));
    platform::db::RunInTransaction([&] {
        // Clears this workstation's rows alone; even when there are no lines to insert, the old
        // ones go.
        MainDb().Execute(QStringLiteral("DELETE * FROM SELTAXE WHERE [USER]=?"), {workstation});
        // One row per proportional line of the year: prepared once, its values bound as numbers.
        const QByteArray insertSql =
            platform::db::TranslateJetSql(QStringLiteral("INSERT INTO SELTAXE ([USER], NUMIN, ASSIETTE, PRORATA, SUM70611, "
                                                         "SUM70612, MT7062, STAT) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"))
                .sql.toUtf8();
        platform::db::NativeStatement insert(MainDb(), insertSql.constData());
        // Bound once outside the loop and kept for each run; parameters 2 to 8 are bound again for
        // each row.
        insert.BindInteger(1, workstation);
        std::size_t first = 0;
        while (first < lines.size()) {
            std::size_t end = first;
            while (end < lines.size() && lines[end].note == lines[first].note)
                ++end;
            // The note's sum runs from its first positive-base line to its last line.
            std::size_t start = first;
            // A note with no positive base ends with start equal to end and gets no row.
            while (start < end && lines[start].base <= 0)
                ++start;
            // Take lines of base and amount (0, 50), (1000, 300), (0, 100), (500, 100). The sum
            // starts at the second line and makes 500; the two positive bases get shares of 0.6
            // and 0.2, and the 0.2 of the zero-base line goes to no row.
            double sum = 0;
            for (std::size_t i = start; i < end; ++i)
                sum += lines[i].amount;
            for (std::size_t i = start; i < end; ++i) {
                const CappingListLine& line = lines[i];
                if (line.base <= 0)
                    continue;
                // A zero or negative sum gives a share of 0, which avoids dividing by zero; the
                // row is still written.
                const double prorata = sum > 0 ? line.amount / sum : 0;
                const platform::Variant stat(line.stat);
                insert.BindInteger(2, line.note);
                insert.BindNumber(3, line.base);
                insert.BindNumber(4, prorata);
                // The unrounded share is used and the product rounded: 0.6 of a 70611 total of 200
                // stores 120. As each row is rounded alone, a note's rows need not add up exactly
                // to its total.
                insert.BindNumber(5, cappingRounded(prorata * sums70611.value(line.note)));
                insert.BindNumber(6, cappingRounded(prorata * sums70612.value(line.note)));
                insert.BindNumber(7, line.amount);
                insert.BindValue(8, stat);
                insert.Run();
            }
            first = end;
        }
    });
}

} // namespace kvb
