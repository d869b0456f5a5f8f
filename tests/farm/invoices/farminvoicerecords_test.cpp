// The rows of a farm invoice: lines and land-tax breakdown added through open recordsets, the
// leases invoiced without land tax, and the conversion of a commodity rent into money.
#include "farm/invoices/farminvoicerecords.h"
#include "tests/farm/farmdbfixture.h"
#include "tests/support/qstringprint.h"
#include "tests/support/queryrows.h"

#include <gtest/gtest.h>

namespace {

using kvbtest::QueryRows;

// Exercises the functions that write a farm invoice's rows and compares the tables afterwards.
// Lines and breakdown rows go through recordsets opened by the caller, and the number returned for
// a line is what ties its breakdown to it. The list of uncomputed communes replaces rows by month,
// for one lease or for all. CalculLoyerDenrees rewrites the lease's own rent columns, which the
// two helpers set and read.
class FarmInvoiceRecordsTest : public kvbtest::FarmDbTest {
protected:
    // The rent is not in rows of its own but in six numbered groups of columns on the lease; this
    // gives one text per group, in column order.
    QStringList rentLines(qint32 lease)
    {
        QStringList lines;
        for (int k = 1; k <= 6; ++k)
            lines += QueryRows(db, QString("SELECT NUMDEP%1, NUMDEN%1, QTDEN%1 FROM BAILFERM WHERE NUM=?").arg(k), {lease});
        return lines;
    }
    // The column number is put into the SQL text because a parameter can stand for a value but not
    // for a column name.
    void setRent(qint32 lease, int k, qint32 dep, qint32 den, double qt)
    {
        db.Execute(QString("UPDATE BAILFERM SET NUMDEP%1=?, NUMDEN%1=?, QTDEN%1=? WHERE NUM=?").arg(k), {dep, den, qt, lease});
    }
};

TEST_F(FarmInvoiceRecordsTest, LinesAndTheirBreakdownAreAddedWithTheirNumbers)
{
    const qint32 lease = addLease("000001");
    platform::db::Recordset lines = db.OpenRecordset("SELECT * FROM FACTFERM", platform::db::dbOpenDynaset);
    const qint32 rent = kvb::farm::AddFactFermLine(lines, lease, "03/2024", "F", "Blé", 20, 18.5, 370, 0, "");
    // No quantity and no price here: the amount of 80 is stored as given, not worked out from
    // them.
    const qint32 tax = kvb::farm::AddFactFermLine(lines, lease, "03/2024", "T", QString(60, u'X'), 0, 0, 80, 1250, "SAINT-JEAN");
    lines.Close();
    EXPECT_NE(rent, tax);
    EXPECT_EQ(QueryRows(db, "SELECT NUMBAIL, PERIODE, CODE, LIB, QT, PRIX, MT, ORI, REVCAD, LIBCOM FROM FACTFERM WHERE NUM=?", {tax}),
              QStringList{QString("%1|202403|T|%2|0|0|80|1|1250|SAINT-JEAN").arg(lease).arg(QString(50, u'X'))})
        << "the label is cut to 50 characters";

    platform::db::Recordset detail = db.OpenRecordset("SELECT * FROM DETAILIMPOT", platform::db::dbOpenDynaset);
    const qint32 row = kvb::farm::AddDetailImpotLine(detail, tax, "Commune", 60, 20, 1);
    detail.Close();
    EXPECT_EQ(QueryRows(db, "SELECT NUMFACT, LIB, PARTLOC, PARTPROP, ORDRE FROM DETAILIMPOT WHERE NUM=?", {row}),
              QStringList{QString("%1|Commune|60|20|1").arg(tax)});
}

TEST_F(FarmInvoiceRecordsTest, TheUncomputedCommunesReplaceTheMonthsRows)
{
    const qint32 first = addLease("000001");
    const qint32 second = addLease("000002");
    // Three rows for commune 9: the one to be replaced, one of another lease in the same month,
    // and one of the same lease in another month.
    for (const auto& [numBail, periode] : {std::pair{first, "202403"}, {second, "202403"}, {first, "202312"}})
        db.Execute("INSERT INTO FACTSANSTF (NUMBAIL, NUMCOM, PERIODE) VALUES (?, 9, ?)", {numBail, QString(periode)});
    kvb::farm::UncomputedCommuneList list;
    list.Append(first, 4);
    list.Append(first, 5);
    // The text form puts a tab between lease and commune and a carriage return between pairs.
    EXPECT_EQ(list.Text(), QString("%1\t4\r%1\t5").arg(first));

    kvb::farm::SetFactSansTF(first, "202403", list);
    EXPECT_EQ(QueryRows(db, "SELECT NUMBAIL, NUMCOM, PERIODE FROM FACTSANSTF ORDER BY PERIODE, NUMBAIL, NUMCOM"),
              (QStringList{QString("%1|9|202312").arg(first), QString("%1|4|202403").arg(first),
                           QString("%1|5|202403").arg(first), QString("%1|9|202403").arg(second)}))
        << "one lease's rows are replaced, the other lease's and other months' stay";

    // The second entry has no tab, so it gives no pair and is skipped.
    list.SetText(QString("%1\t7\rsans tabulation").arg(second));
    // With -1 the whole month is replaced: the first lease's communes 4 and 5 go too, although the
    // list names the second lease only.
    kvb::farm::SetFactSansTF(-1, "202403", list);
    EXPECT_EQ(QueryRows(db, "SELECT NUMBAIL, NUMCOM FROM FACTSANSTF WHERE PERIODE='202403'"), QStringList{QString("%1|7").arg(second)});

    kvb::farm::SetFactSansTF(-1, "202403", {});
    // The row left is the one of 202312.
    EXPECT_EQ(count("FACTSANSTF"), 1) << "an empty list only deletes";
}

TEST_F(FarmInvoiceRecordsTest, CommodityRentBecomesOneMoneyLinePerDepartment)
{
    const qint32 gironde = addDepartment("33", "GIRONDE");
    const qint32 landes = addDepartment("40", "LANDES");
    const qint32 wheat = addCommodity(gironde, "BLE", 20.5, 19);
    const qint32 wine = addCommodity(gironde, "VIN", 3.333, 3);
    const qint32 maize = addCommodity(landes, "MAIS", 15, 14);
    const QString g = QString::number(gironde);
    const QString l = QString::number(landes);
    struct Case {
        const char* what;
        std::vector<std::tuple<qint32, qint32, double>> lines;
        QStringList expected;
        bool converted;
    };
    // Negative commodity numbers mark money lines, and the converted lines get -1. In the first
    // case 10 x 20.5 + 3 x 3.333 = 214.999, written as 215; a price cut to 3.33 beforehand would
    // give 214.99. In the second, commodity 999 has no record, so its line is carried over
    // unpriced along with the money line. In the last, a commodity with a zero quantity does not
    // count as something to convert.
    const Case cases[] = {
        {"two commodities of one department make one line",
         {{gironde, wheat, 10}, {gironde, wine, 3}},
         {g + "|-1|215", "0|0|0", "0|0|0", "0|0|0", "0|0|0", "0|0|0"},
         true},
        {"money lines are carried over first, then a line per department in the order met",
         {{landes, maize, 2}, {0, -2, 300}, {gironde, wheat, 1}, {gironde, 999, 5}},
         {"0|-2|300", g + "|999|5", l + "|-1|30", g + "|-1|20,5", "0|0|0", "0|0|0"},
         true},
        {"a quantity is taken to four decimals", {{gironde, wine, 1.00004}}, {g + "|-1|3,33", "0|0|0", "0|0|0", "0|0|0", "0|0|0", "0|0|0"}, true},
        {"a lease of money only is left alone",
         {{0, -1, 800}, {gironde, wheat, 0}},
         {"0|-1|800", g + "|" + QString::number(wheat) + "|0", "0|0|0", "0|0|0", "0|0|0", "0|0|0"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const qint32 lease = addLease(QString::number(count("BAILFERM") + 1));
        // Clears all six groups, so that those a case does not fill read as 0|0|0.
        for (int k = 1; k <= 6; ++k)
            setRent(lease, k, 0, 0, 0);
        int k = 0;
        for (const auto& [dep, den, qt] : c.lines)
            setRent(lease, ++k, dep, den, qt);
        kvb::farm::CalculLoyerDenrees(lease, "03/2024");
        EXPECT_EQ(rentLines(lease), c.expected);
        // PERCONV records the period of the conversion and stays empty when nothing was converted.
        EXPECT_EQ(QueryRows(db, "SELECT PERCONV FROM BAILFERM WHERE NUM=?", {lease}), QStringList{c.converted ? "03/2024" : ""});
    }
    // No lease has this number: the call must simply return.
    kvb::farm::CalculLoyerDenrees(9999, "03/2024");
}

} // namespace
