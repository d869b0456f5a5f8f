#include "core/edi/transfers/pendingtransfers.h"

#include "tests/core/maindbfixture.h"
#include "tests/support/faultinjection.h"

#include <gtest/gtest.h>

namespace {

class PendingTransfersTest : public kvbtest::MainDbTest {
protected:
    void SetUp() override
    {
        MainDbTest::SetUp();
        db.Execute("CREATE TABLE VIREMENTS (NUM COUNTER, NOECR LONG, AVANCE INTEGER, ITOT INTEGER, INDICE LONG, "
                   "LIB MEMO, MT DOUBLE, TOT DOUBLE)");
    }

    void add(qint32 noEcr, int avance, const QString& lib, double mt, int itot = 0)
    {
        db.Execute("INSERT INTO VIREMENTS (NOECR, AVANCE, ITOT, INDICE, LIB, MT) VALUES (?, ?, ?, 1, ?, ?)",
                   {noEcr, avance, itot, lib, mt});
    }

    QStringList rows(const QString& where)
    {
        platform::db::Recordset rs =
            db.OpenRecordset("SELECT INDICE, LIB, ITOT, TOT FROM VIREMENTS WHERE " + where + " ORDER BY NUM", 0);
        QStringList read;
        for (; !rs.Eof(); rs.MoveNext())
            read << QStringLiteral("%1 %2 %3 %4")
                        .arg(rs.Value("INDICE").number())
                        .arg(rs.Value("LIB").text())
                        .arg(rs.Value("ITOT").number())
                        .arg(rs.Value("TOT").number());
        rs.Close();
        return read;
    }
};

TEST_F(PendingTransfersTest, EachEntryIsNumberedLabelledAndTotalled)
{
    add(800001, 2, "NOTAIRE", 30.004);
    add(800002, 9, "ACOMPTE", 12.5);
    add(800001, 2, "DAS2", 20);
    add(800001, 2, "FRAIS", 10);
    add(800002, 9, "SOLDE", 7.25);
    kvb::RepairVrtMultiLines();

    EXPECT_EQ(rows("NOECR=800001"), (QStringList{"1 NOTAIRE 1 60", "2 NOTAIRE 1 60", "3 NOTAIRE 1 60"}));
    EXPECT_EQ(rows("NOECR=800002"), (QStringList{"1 ACOMPTE 1 19.75", "2 ACOMPTE 1 19.75"}));
}

// A failure at the second entry's total leaves every row untotalled, for the next run to do.
TEST_F(PendingTransfersTest, ARunCutShortLeavesTheRowsForTheNext)
{
    add(800001, 2, "NOTAIRE", 30);
    add(800002, 9, "ACOMPTE", 12.5);
    add(800002, 9, "SOLDE", 7.25);
    kvbtest::ExpectWholeAtEachFault(db, {"BEFORE UPDATE OF INDICE ON VIREMENTS WHEN NEW.NOECR=800002",
                                         "BEFORE UPDATE OF TOT ON VIREMENTS WHEN NEW.NOECR=800002"},
                                    {"VIREMENTS"}, [] { kvb::RepairVrtMultiLines(); });
    kvb::RepairVrtMultiLines();
    EXPECT_EQ(rows("NOECR=800002"), (QStringList{"1 ACOMPTE 1 19.75", "2 ACOMPTE 1 19.75"}));
}

TEST_F(PendingTransfersTest, TotalledAndValidatedRowsAreLeftAlone)
{
    add(800001, 2, "DEJA", 5, 1);
    add(800001, 2, "AUSSI", 5, 1);
    add(12, 0, "VALIDE", 8);
    kvb::RepairVrtMultiLines();

    EXPECT_EQ(rows("NOECR=800001"), (QStringList{"1 DEJA 1 0", "1 AUSSI 1 0"}));
    EXPECT_EQ(rows("NOECR=12"), (QStringList{"1 VALIDE 0 0"}));
}

} // namespace
