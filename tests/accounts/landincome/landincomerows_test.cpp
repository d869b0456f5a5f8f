/*
 * Checks how stored declaration rubrics are laid out as rows with a value, an adjustment and a
 * total. SetUp builds a short layout and stores rubrics for owner key 7 and building key 3, the
 * pair each load asks for. Loading can also write a derived deduction back, so the tests read the
 * table again afterwards. The last test covers the detail text arithmetic alone.
 */
#include "accounts/landincome/landincomedetail.h"
#include "accounts/landincome/landincomerows.h"
#include "core/settings/amountsettings.h"
#include "tests/accounts/accountsdbfixture.h"

#include <gtest/gtest.h>

namespace {

class LandIncomeRowsTest : public kvbtest::AccountsDbTest {
protected:
    void SetUp() override
    {
        AccountsDbTest::SetUp();
        kvb::SetAmountFormat(QStringLiteral("##,###,###,##0.00"));
        layout = kvb::DeclRfRows({"TXT", "210 Loyers [RFL01]", "215 Frais [RFL07]", "221 Travaux [RFL09]",
                                  "222 Taxes [RFL11]", "223 Assurances [RFL14]", "224 Total frais [RFL16]",
                                  "228 Déduction [D1]% [RFL28]", "230 Charges nettes [RFL34]", "263 Fin"},
                                 2026, 30);
        // Arguments are the key, the value, the adjustment, its detail and, for a computed rubric,
        // the formula naming the rubrics it adds or takes off.
        addRub("RFL01", "1000", "", "");
        addRub("RFL07", "100", "50", "PEINTURE\t\t50,00");
        addRub("RFL09", "200", "20", "SERRURE\t\t20,00");
        addRub("RFL11", "0", "", "");
        addRub("RFL14", "0", "", "");
        addRub("RFL16", "300", "", "", "TOT=7+9+11+14");
        // The literal is split after \x01 because A is a hexadecimal digit and would otherwise be
        // read as part of the escape.
        addRub("RFL28", "90", "99", "\x01" "ANCIEN\t\t99,00");
        addRub("RFL34", "0", "", "", "TOT=1-16-28");
    }

    void addRub(const QString& key, const QString& val, const QString& adjustment, const QString& detail,
                const QString& formula = QString())
    {
        db.Execute("INSERT INTO DECLRF (NUMPROP, NUMIMM, RUB, VAL, TOTAJUST, LISTEAJUST, CALCUL) VALUES (7, 3, ?, ?, ?, ?, ?)",
                   {key, val, adjustment, detail, formula});
    }

    QString rowsText(const std::vector<kvb::LandIncomeRow>& rows)
    {
        QStringList text;
        for (const auto& row : rows)
            text << row.number + '|' + row.value + '|' + row.adjustment + '|' + row.total;
        return text.join('\n');
    }

    // Reads the table directly, past the loader. The field goes into the SQL text because a column
    // name can't be a bound parameter; the key is bound.
    QString stored(const QString& field, const QString& key)
    {
        platform::db::Recordset rs =
            db.OpenRecordset("SELECT " + field + " FROM DECLRF WHERE NUMPROP=7 AND NUMIMM=3 AND RUB=?", 0, {key});
        const QString read = rs.Value(0).text();
        rs.Close();
        return read;
    }

    std::vector<kvb::DeclRfTemplateRow> layout;
};

TEST_F(LandIncomeRowsTest, AKnownShareDerivesTheFlatDeductionFromRubric16)
{
    // Rubric 16 adds up adjustments of 50 + 20 = 70, and 30 % of that gives 21 for rubric 28 in
    // place of the stored 99. Rubric 34 follows: 1000 - 300 - 90 = 610 and 0 - 70 - 21 = -91, so
    // 519 in total. Zero rubrics show blanks.
    const auto rows = kvb::RFLoadRows(layout, {7, 3, true, 30});
    EXPECT_EQ(rowsText(rows), "210|1 000,00||1 000,00\n"
                              "215|100,00|50|150,00\n"
                              "221|200,00|20|220,00\n"
                              "222|||\n"
                              "223|||\n"
                              "224|300,00|70,00|370,00\n"
                              "228|90,00|21,00|111,00\n"
                              "230|610,00|-91,00|519,00\n"
                              "263|||");
    // Each source line gives its own share, 15 and 6, which add up to the 21. The leading \x01
    // marks the detail as derived.
    EXPECT_EQ(rows[6].detail, "\x01PEINTURE\t : 30,00% DE 50,00\t15,00\t\rSERRURE\t : 30,00% DE 20,00\t6,00\t");
    EXPECT_EQ(stored("TOTAJUST", "RFL28"), "21,00");
    EXPECT_EQ(stored("LISTEAJUST", "RFL28"), rows[6].detail);
    // A derived deduction refuses adjustment with a message; an ordinary rubric doesn't. Rows with
    // a formula or without a key can't be adjusted either.
    EXPECT_FALSE(kvb::RFAdjustRefusal(rows[6]).isEmpty());
    EXPECT_TRUE(kvb::RFAdjustRefusal(rows[1]).isEmpty());
    EXPECT_TRUE(kvb::RFAdjustable(rows[1]));
    EXPECT_FALSE(kvb::RFAdjustable(rows[5]));
    EXPECT_FALSE(kvb::RFAdjustable(rows[8]));
}

TEST_F(LandIncomeRowsTest, MixedSharesKeepTheStoredDeduction)
{
    // With a share of -1 nothing is derived: the stored 99 stays, the total is 90 + 99 = 189, the
    // detail loses its mark, and the row may be adjusted again.
    const auto rows = kvb::RFLoadRows(layout, {7, 3, true, -1});
    EXPECT_EQ(rows[6].adjustment, "99");
    EXPECT_EQ(rows[6].total, "189,00");
    EXPECT_EQ(rows[6].detail, "ANCIEN\t\t99,00");
    EXPECT_TRUE(kvb::RFAdjustRefusal(rows[6]).isEmpty());
    EXPECT_EQ(stored("TOTAJUST", "RFL28"), "99");
}

TEST_F(LandIncomeRowsTest, DetailsAddUpToWholeUnits)
{
    // Rounding comes after the sum: 10,40 + 10,40 = 20,80 gives 21, where rounding each line would
    // give 20.
    EXPECT_EQ(kvb::SumDetailRF("A\t\t10,40\rB\t\t10,40"), 21);
    EXPECT_EQ(kvb::SumDetailRF(""), 0);
    // The leading mark is skipped, and so are the empty line and the one with too few TABs, which
    // leaves 10,40.
    EXPECT_EQ(kvb::SumDetailRF("\x01" "A\t\t10,40\r\rshort\t10,40"), 10);
    EXPECT_EQ(kvb::PartDetailRF(25, "01/03/2026\tAssurance\t1000\t\t"),
              "01/03/2026\tAssurance : 25,00% DE 1 000,00\t250,00\t");
    EXPECT_EQ(kvb::PartDetailRF(50, "no amount\rA\tx\t10,00"), "A\tx : 50,00% DE 10,00\t5,00\t");
}

} // namespace
