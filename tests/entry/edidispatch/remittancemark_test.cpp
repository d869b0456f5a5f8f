#include "entry/edidispatch/remittancemark.h"

#include "tests/entry/postingdbfixture.h"

namespace {

class RemittanceMarkTest : public kvbtest::PostingDbTest {
protected:
    void line(int noEcr, const char* date, const char* codeLf)
    {
        db.Execute(QStringLiteral("INSERT INTO ECR (NOECR, DATE, MT, NUMCPT, NUMJRL, CODELF, AVANCE) VALUES (?, #%1#, 10, ?, 12, ?, 0)")
                       .arg(QLatin1String(date)),
                   {noEcr, coOwner1, QString::fromLatin1(codeLf)});
    }

    qint32 lastOf(int noEcr)
    {
        return qint32(number("SELECT MAX(NUM) FROM ECR WHERE NOECR=?", {noEcr}));
    }
};

TEST_F(RemittanceMarkTest, TheLastRemittanceLineInDateOrderIsKept)
{
    line(7, "03/16/2026", "REV");
    line(3, "03/17/2026", "REV"); // a later date wins over a higher entry number
    line(9, "03/17/2026", "LOY");
    kvb::UpdateNumEcrVerse(coOwner1);
    EXPECT_EQ(number("SELECT NUMECRVERSE FROM CPT WHERE NUM=?", {coOwner1}), lastOf(3));

    db.Execute("UPDATE ECR SET CODELF='' WHERE NUMCPT=?", {coOwner1});
    kvb::UpdateNumEcrVerse(coOwner1);
    EXPECT_EQ(number("SELECT NUMECRVERSE FROM CPT WHERE NUM=?", {coOwner1}), 0);
    kvb::UpdateNumEcrVerse(0); // nothing to do
}

} // namespace
