// The currency marks computed again from the switch-over date and the balance labels.
#include "tests/schema/upgrade/steps/earlychainfixture.h"

#include "schema/upgrade/steps/currencymarks.h"

namespace {

class CurrencyMarks : public kvbtest::EarlyChainTest {
protected:
    QString Marks() const
    {
        platform::db::Recordset rs =
            kvb::MainDb().OpenRecordset(QStringLiteral("SELECT DEV FROM ECR ORDER BY NUM"), platform::db::dbOpenSnapshot);
        QStringList marks;
        for (; !rs.Eof(); rs.MoveNext())
            marks.append(platform::CStr(rs.Value(0)));
        return marks.join(u' ');
    }
};

TEST_F(CurrencyMarks, DatesAndBalanceLabelsGiveTheMarksOnceAndForAll)
{
    RunTo131();
    kvb::WritePref(kvb::Pref(156), QStringLiteral("01/01/2002"));
    for (const char* row : {
             "INSERT INTO ECR (NUM, [DATE], DEV) VALUES (1, #12/31/2001#, NULL)",
             "INSERT INTO ECR (NUM, [DATE], DEV) VALUES (2, #01/02/2002#, 1)",
             "INSERT INTO ECR (NUM, [DATE], DEV) VALUES (3, #01/01/2002#, 1)",
             "INSERT INTO ECR (NUM, [DATE], LIBELLE, DEV) VALUES (4, #01/01/2002#, 'REPRISE SOLDE DEBITEUR EN EUR - JOURNAL 41', 0)",
             "INSERT INTO ECR (NUM, [DATE], LIBELLE, DEV) VALUES (5, #01/01/2002#, 'SOLDE CREDITEUR EN FRF', 0)",
             "INSERT INTO ECR (NUM, [DATE], LIBELLE, DEV) VALUES (6, #01/01/2002#, 'REPRISE SOLDE PROPRIETAIRE EN EUROS', 0)",
         })
        kvb::MainDb().Execute(QString::fromLatin1(row));

    kvb::SetDevEcr();
    EXPECT_EQ(Marks(), u"1 0 1 3 2 3"_qs);
    kvb::SetDevEcr();
    EXPECT_EQ(Marks(), u"1 0 1 3 2 3"_qs);
}

} // namespace
