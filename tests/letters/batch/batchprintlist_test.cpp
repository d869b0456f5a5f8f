#include "letters/batch/batchprintlist.h"

#include "tests/print/letters/lettersdbfixture.h"

#include <gtest/gtest.h>

namespace batchprintlisttest {

class BatchPrintListTest : public kvbtest::LettersDbTest {
protected:
    int addFeeNote(int account, const QString& number, const QDate& date, bool finished)
    {
        db.Execute("INSERT INTO TAXE (NUMKVB, NTAXE, [DATE], OBJET, TERMINE) VALUES (?, ?, ?, 'VENTE', ?)",
                   {account, number, date, finished ? 1 : 0});
        return lastNum(QStringLiteral("TAXE"));
    }
    void addFeeLine(int feeNote, const QDate& carried)
    {
        db.Execute("INSERT INTO LIGNES_TAXE (NUMJTX, DATEKVB, NUMFAC, MT) VALUES (?, ?, 'F12', 100)", {feeNote, carried});
    }
    QStringList texts(const QList<kvb::BatchPrintLine>& lines)
    {
        QStringList list;
        for (const kvb::BatchPrintLine& line : lines)
            list << line.text;
        return list;
    }
};

TEST_F(BatchPrintListTest, AnAccountComesWithItsFeeNotesOnceAndGoesWithThem)
{
    const int durand = addAccount(QStringLiteral("DURAND"), 0, 0);
    const int martin = addAccount(QStringLiteral("MARTIN"), 0, 0);
    addFeeNote(durand, QStringLiteral("T2"), QDate(2026, 2, 1), true);
    addFeeNote(durand, QStringLiteral("T1"), QDate(2026, 1, 5), false);
    addFeeNote(martin, QStringLiteral("T3"), QDate(2026, 3, 1), true);
    kvb::BatchPrintList lists;
    EXPECT_TRUE(lists.AddAccount(durand));
    EXPECT_FALSE(lists.AddAccount(durand)) << "an account is listed once";
    EXPECT_TRUE(lists.AddAccount(martin));
    EXPECT_FALSE(lists.AddAccount(9999));
    EXPECT_EQ(texts(lists.Accounts()), (QStringList{"4110-00000001 DURAND", "4110-00000001 MARTIN"}));
    EXPECT_EQ(texts(lists.FeeNotes()), (QStringList{"4110-00000001 DURAND - T1 - 05/01/2026 - VENTE",
                                                    "4110-00000001 DURAND - T2 - 01/02/2026 - VENTE",
                                                    "4110-00000001 MARTIN - T3 - 01/03/2026 - VENTE"}));
    EXPECT_EQ(lists.FeeNotesOf(1).size(), 1);
    lists.RemoveFeeNotes({1});
    EXPECT_EQ(lists.FeeNotesOf(0).size(), 1);
    lists.RemoveAccount(0);
    EXPECT_EQ(texts(lists.Accounts()), QStringList{"4110-00000001 MARTIN"});
    EXPECT_EQ(texts(lists.FeeNotes()), QStringList{"4110-00000001 MARTIN - T3 - 01/03/2026 - VENTE"});
}

TEST_F(BatchPrintListTest, APreSelectionListsEachAccountAndFeeNoteOnce)
{
    const int debtor = addAccount(QStringLiteral("DURAND"), 500, 0);
    const int balanced = addAccount(QStringLiteral("MARTIN"), 0, 0);
    const QDate day(2026, 3, 10);
    const int first = addFeeNote(debtor, QStringLiteral("T1"), day, true);
    addFeeLine(first, day);
    addFeeLine(first, day);
    addFeeLine(addFeeNote(balanced, QStringLiteral("T2"), day, true), day);
    addFeeLine(addFeeNote(balanced, QStringLiteral("T3"), day, false), day);
    addFeeLine(addFeeNote(balanced, QStringLiteral("T4"), day, true), day.addDays(1));

    kvb::BatchPrintList all;
    all.PreSelect(day, kvb::BatchPreselection::All);
    EXPECT_EQ(all.Accounts().size(), 2);
    EXPECT_EQ(all.FeeNotes().size(), 2) << "unfinished notes and other days are left out, lines counted once";

    kvb::BatchPrintList debtors;
    debtors.PreSelect(day, kvb::BatchPreselection::Debtors);
    EXPECT_EQ(texts(debtors.Accounts()), QStringList{"4110-00000001 DURAND"});
    kvb::BatchPrintList settled;
    settled.PreSelect(day, kvb::BatchPreselection::Balanced);
    EXPECT_EQ(texts(settled.Accounts()), QStringList{"4110-00000001 MARTIN"});
}

} // namespace batchprintlisttest
