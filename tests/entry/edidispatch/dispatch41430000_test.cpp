#include "entry/edidispatch/dispatch41430000.h"
#include "core/settings/globalsettings.h"

#include <QScopeGuard>

#include "tests/entry/postingdbfixture.h"

namespace {

class Dispatch41430000Test : public kvbtest::PostingDbTest {
protected:
    void SetUp() override
    {
        PostingDbTest::SetUp();
        kvb::Settings().EdiSubscriber = true;
        collective = addAccount("", "41430000", "CLIENTS CDC");
        db.Execute("INSERT INTO VRTVALID (NUMCPT, PIECE, DATECREA, NOEDI) VALUES (?, 'E000100', #03/16/2026#, 100)",
                   {collective});
        paid(collective, client, -100, "VIR DUPONT");
        paid(collective, client2, -50, "VIR DURAND");
        paid(client, 0, -20, "AUTRE COMPTE");
    }

    // A line of the validated transfer, as its validation posted it.
    void paid(qint32 account, qint32 toCharge, double mt, const char* label)
    {
        db.Execute("INSERT INTO ECR (NOECR, DATE, PIECE, LIBELLE, MT, NUMCPT, NUMJRL, NUMLF, AVANCE, CENTRALISE) "
                   "VALUES (5, #03/16/2026#, 'E000100', ?, ?, ?, 12, ?, 0, True)",
                   {QString::fromLatin1(label), mt, account, toCharge});
        db.Execute("UPDATE CPT SET DEBIT=DEBIT+? WHERE NUM=?", {-mt, account});
    }

    QStringList dispatchLines()
    {
        platform::db::Recordset rs = db.OpenRecordset(
            "SELECT NOECR, NUMCPT, MT, LIBELLE, PIECE, NUMLF, CENTRALISE FROM ECR WHERE NUMJRL=41 ORDER BY NUM");
        QStringList lines;
        for (; !rs.Eof(); rs.MoveNext())
            lines << QStringLiteral("%1 %2 %3 %4|%5|%6|%7")
                         .arg(rs.Value(0).number())
                         .arg(rs.Value(1).number() == collective ? QStringLiteral("41430000") : QString::number(rs.Value(1).number()))
                         .arg(rs.Value(2).number())
                         .arg(rs.Value(3).text(), rs.Value(4).text())
                         .arg(rs.Value(5).number())
                         .arg(rs.Value(6).number());
        rs.Close();
        return lines;
    }

    qint32 collective = 0;
};

TEST_F(Dispatch41430000Test, EachLineIsReversedAndChargedToItsClientOnceOnly)
{
    EXPECT_TRUE(kvb::DispatchVrt41430000(QStringLiteral("16/03/2026"), true));
    dialogs.AnswerMsgBox(platform::ui::vbOK, "En raison des virements CDCNet-EDI validés le 16/03/2026,\ndes virements "
                                             "d'apurement du compte 41430000 viennent d'être comptabilisés.\n\nLe compte "
                                             "41430000 présente actuellement un solde de 0,00 ");
    EXPECT_TRUE(kvb::DispatchVrt41430000(QStringLiteral("16/03/2026"), false));

    const QString c1 = QString::number(client), c2 = QString::number(client2);
    EXPECT_EQ(dispatchLines(), (QStringList{"6 41430000 100 DE 4110-000123 - VIR DUPONT||0|0",
                                            "7 41430000 50 DE 4110-000124 - VIR DURAND||0|0",
                                            "6 " + c1 + " -100 E000100 - VIR DUPONT||0|0",
                                            "7 " + c2 + " -50 E000100 - VIR DURAND||0|0"}));
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR WHERE NUMLF>0"), 0);
    EXPECT_EQ(number("SELECT NUMCPT FROM VRTVALID"), client2);
    EXPECT_EQ(balance(collective), 0);
    EXPECT_EQ(balance(client), -120);
    EXPECT_EQ(balance(client2), -50);

    EXPECT_FALSE(kvb::DispatchVrt41430000(QStringLiteral("16/03/2026"), true));
    EXPECT_FALSE(kvb::DispatchVrt41430000(QStringLiteral("16/03/2026"), false)); // a rerun does nothing
    EXPECT_EQ(dispatchLines().size(), 4);
}

TEST_F(Dispatch41430000Test, NothingWithoutSubscriptionOutsideTheAccountingDateOrOnAnotherDay)
{
    EXPECT_FALSE(kvb::DispatchVrt41430000(QStringLiteral("17/03/2026"), true));
    EXPECT_FALSE(kvb::DispatchVrt41430000(QStringLiteral("15/03/2026"), false));
    EXPECT_FALSE(kvb::DispatchVrt41430000(QStringLiteral("pas une date"), true));
    kvb::Settings().EdiSubscriber = false;
    EXPECT_FALSE(kvb::DispatchVrt41430000(QStringLiteral("16/03/2026"), true));
    EXPECT_FALSE(kvb::DispatchVrt41430000(QStringLiteral("16/03/2026"), false));
    EXPECT_TRUE(dispatchLines().isEmpty());
}

// The REAL sending check comes first on every dispatch that may post, whatever it then finds, and
// never on a test.
TEST_F(Dispatch41430000Test, TheInstalledSendingCheckRunsFirstOutsideTheTest)
{
    QStringList order;
    kvb::InstallDispatchColisCheck([&] { order << QStringLiteral("check:") + QString::number(dispatchLines().size()); });
    const auto uninstall = qScopeGuard([] { kvb::InstallDispatchColisCheck(nullptr); });
    EXPECT_TRUE(kvb::DispatchVrt41430000(QStringLiteral("16/03/2026"), true));
    EXPECT_TRUE(order.isEmpty());
    dialogs.AnswerMsgBox(platform::ui::vbOK, "des virements d'apurement du compte 41430000 viennent d'être comptabilisés");
    EXPECT_TRUE(kvb::DispatchVrt41430000(QStringLiteral("16/03/2026"), false));
    EXPECT_FALSE(kvb::DispatchVrt41430000(QStringLiteral("15/03/2026"), false));
    kvb::Settings().EdiSubscriber = false;
    EXPECT_FALSE(kvb::DispatchVrt41430000(QStringLiteral("16/03/2026"), false));
    EXPECT_EQ(order, (QStringList{"check:0", "check:4", "check:4"}));
}

} // namespace
