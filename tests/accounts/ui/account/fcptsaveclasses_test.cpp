// Editing and saving an account of each class through the window's boxes and toolbar, the bank
// history growing only when the bank details change.
#include "accounts/ui/account/accountwindows.h"
#include "accounts/ui/account/fcpt.h"
#include "core/settings/globalsettings.h"
#include "core/users/techintervention.h"
#include "platform/vb/variant/conversions.h"
#include "tests/accounts/ui/account/accountwindowsfixture.h"
#include "tests/support/dialogscript.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

class SavingEachClass : public kvbtest::EachClassWindowsTest {
protected:
    void addEachClassExtras() override
    {
        db.Execute("UPDATE CPT SET PROP_MOIS='1' WHERE NUM=?", {owner});
        kvb::Settings().EdiSubscriber = true;
        kvb::Settings().EdiVersion = "8.4";
        kvb::CurrentUser().EDIRIB = 1;
    }

    void TearDown() override
    {
        kvb::Settings() = saved;
        kvb::SetTechSessionOn(false);
        kvbtest::EachClassWindowsTest::TearDown();
    }

    static void type(QLineEdit& box, const QString& text)
    {
        box.clear();
        QTest::keyClicks(&box, text);
    }

    QString stored(const QString& field, qint32 num)
    {
        platform::db::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT ") + field + QStringLiteral(" FROM CPT WHERE NUM=?"), 0, {num});
        const QString text = rs.Eof() || rs.Value(0).isNull() ? QString() : platform::CStr(rs.Value(0));
        rs.Close();
        return text;
    }

    int historyRows(qint32 num)
    {
        platform::db::Recordset rs = db.OpenRecordset("SELECT COUNT(*) FROM RIBHISTO WHERE NUMCLE=?", 0, {num});
        const int count = int(platform::CLng(rs.Value(0)));
        rs.Close();
        return count;
    }

    kvb::GlobalSettings saved = kvb::Settings();
};

TEST_F(SavingEachClass, AnEditedAccountIsSavedAndItsBankHistoryGrowsOnlyOnAChange)
{
    for (const char* code : {"", "4110", "4119", "4610", "4111", "4112", "4113"}) {
        const QString classe = QString::fromLatin1(code);
        SCOPED_TRACE(code);
        const qint32 num = accountOf.at(classe);
        db.Execute("UPDATE CPT SET BQ_FORMAT=0, BQ_BENEF='ANCIEN', BQ_SAISIE=Null WHERE NUM=?", {num});
        kvb::FCpt& w = open(classe);
        ASSERT_FALSE(w.BankLocked());

        // Another box than the bank details: no history row, no stamp.
        type(*w.Text1Box("JFC_ADRESSE"), "12 RUE DU PORT");
        ASSERT_EQ(w.Modif, "*");
        w.Toolbar[4].click();
        EXPECT_EQ(stored("JFC_ADRESSE", num), "12 RUE DU PORT");
        EXPECT_EQ(historyRows(num), 0);
        EXPECT_EQ(stored("BQ_SAISIE", num), "");
        EXPECT_TRUE(w.Modif.isEmpty());

        // The holder of the bank details: the replaced set is archived and the new one stamped.
        type(*w.Text1Box("BQ_BENEF"), "NOUVEAU");
        w.Toolbar[4].click();
        EXPECT_EQ(stored("BQ_BENEF", num), "NOUVEAU");
        EXPECT_EQ(historyRows(num), 1);
        EXPECT_TRUE(stored("BQ_SAISIE", num).contains(" - Le 15/03/2024 - "));
        EXPECT_FALSE(stored("RIB_DATE", num).isEmpty());
        EXPECT_EQ(w.Text1Box("BQ_SAISIE")->text().trimmed(), stored("BQ_SAISIE", num).trimmed()) << "the card shows the stamp";

        // Saving again without touching the bank details adds nothing.
        type(*w.Text1Box("JFC_ADRESSE"), "14 RUE DU PORT");
        w.Toolbar[4].click();
        EXPECT_EQ(stored("JFC_ADRESSE", num), "14 RUE DU PORT");
        EXPECT_EQ(historyRows(num), 1);
    }
    platform::db::Recordset rs = db.OpenRecordset("SELECT BQ_BENEF FROM RIBHISTO WHERE NUMCLE=?", 0, {first});
    EXPECT_EQ(platform::CStr(rs.Value(0)), "ANCIEN") << "the history keeps the replaced holder";
    rs.Close();
}

TEST_F(SavingEachClass, CtrlNGivesAClientAccountANewNumberThatTheSaveKeeps)
{
    db.Execute("INSERT INTO CPTNUM (ALPHA, NUMINDEX, LASTNUM) VALUES ('A', 3, 10)");
    kvb::SetTechSessionOn(true);
    kvb::FCpt& w = open("4110");
    QLineEdit* title = w.Text1Box("LIB");
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbYes, "Voulez-vous calculer un nouveau numéro mécanographique ?");
        QTest::keyClick(title, Qt::Key_N, Qt::ControlModifier);
    }
    EXPECT_EQ(w.TitleColour(), kvb::FCpt::TitleState::NewNumber);
    EXPECT_EQ(w.Text1[0].text(), "4110-003011") << "the title's check proposes the number";
    type(*w.Text1Box("JFC_ADRESSE"), "1 PLACE NEUVE");
    w.Toolbar[4].click();
    EXPECT_EQ(stored("NCPT", first), "003011");
    platform::db::Recordset rs = db.OpenRecordset("SELECT LASTNUM FROM CPTNUM WHERE NUMINDEX=3", 0);
    EXPECT_EQ(platform::CLng(rs.Value(0)), 11) << "the range's last number follows";
    rs.Close();
    EXPECT_EQ(w.TitleColour(), kvb::FCpt::TitleState::Loaded);
}

TEST_F(SavingEachClass, OnlyA411Or461AccountIsCollective)
{
    kvb::FCpt& w = open("");
    ASSERT_EQ(w.Text1[0].text(), "51200000");
    w.Combo1->setCurrentIndex(1);
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbOK, "Un compte collectif doit obligatoirement être en classe 411 ou 461.");
        w.Combo1_Click();
    }
    EXPECT_EQ(w.Combo1->currentIndex(), 0) << "back to Normal";
}

TEST_F(SavingEachClass, AGeneralNumberOpenedByTheTechnicianDoesNotStopTheSave)
{
    kvb::SetTechSessionOn(true);
    kvb::FCpt& w = open("");
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbYes, "Voulez-vous modifier le numéro de compte ?");
        QTest::keyClick(w.Text1Box("LIB"), Qt::Key_N, Qt::ControlModifier);
    }
    ASSERT_TRUE(w.Text1[0].isEnabled());
    type(*w.Text1Box("JFC_ADRESSE"), "2 QUAI HAUT");
    w.Toolbar[4].click();
    EXPECT_EQ(stored("JFC_ADRESSE", general), "2 QUAI HAUT");
    EXPECT_TRUE(w.isVisible());
}

} // namespace
