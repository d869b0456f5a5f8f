#include "accounts/ui/search/dfindinterv.h"
#include "core/ui/forms/menus/statushelp.h"
#include "tests/accounts/accountsdbfixture.h"
#include "tests/support/qstringprint.h"
#include "tests/support/whenshownmodal.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class DFindIntervTest : public kvbtest::AccountsDbTest {
protected:
    // An INTERV row; deleted holds 0, 1 or Null (an empty variant). Answers its NUM.
    qint32 party(const QString& name, int benef, const QString& usage = QString(), const platform::Variant& deleted = 0)
    {
        db.Execute("INSERT INTO INTERV (ADR1, IFU_BENEF, IFU_NOMUSAGE, DELETED, LOC) VALUES (?, ?, ?, ?, 'NANTES')",
                   {name, benef, usage.isEmpty() ? platform::Variant() : platform::Variant(usage), deleted});
        platform::db::Recordset rs = db.OpenRecordset("SELECT MAX(NUM) AS LAST FROM INTERV");
        const qint32 num = qint32(rs.Value("LAST").number());
        rs.Close();
        return num;
    }

    // The dialog as FindIntervenant prepares it, searched for text and not shown.
    void prepare(kvb::DFindInterv& dialog, int benef, const QString& text)
    {
        dialog.Load();
        dialog.iIFU_Benef = benef;
        dialog.command("INIT");
        dialog.Text1->setText(text);
        dialog.command("FIND");
    }

    static QStringList names(const kvb::DFindInterv& dialog)
    {
        QStringList shown;
        for (int row = 0; row < dialog.ResultCount(); ++row)
            shown << dialog.SSDBGrid1->item(row, 0)->text();
        return shown;
    }
};

TEST_F(DFindIntervTest, DeletedPartiesAndTheOtherModeAreNeverFound)
{
    party("DURAND", 0, QString(), 0);
    party("DURAND FILS", 0, QString(), platform::Variant()); // deleted flag empty: found
    party("DURAND PERE", 0, QString(), 1);
    party("DURAND BENEF", 1);
    kvb::DFindInterv dialog;
    prepare(dialog, 0, "  dura\r\n");
    EXPECT_EQ(dialog.Text1->text(), "dura");
    EXPECT_EQ(names(dialog), (QStringList{"DURAND", "DURAND FILS"}));
    EXPECT_EQ(dialog.Label2->text(), "Intervenants contenant \"dura\"");
    EXPECT_EQ(dialog.res, "-1") << "two rows: no answer yet";
    EXPECT_FALSE(dialog.SSDBGrid1->isColumnHidden(1)) << "IBAN shown for parties";
    dialog.Unload();
}

TEST_F(DFindIntervTest, ABeneficiaryIsFoundByItsUsageNameAndShownWithIt)
{
    const qint32 martin = party("DUPONT EPOUSE", 1, "MARTIN");
    party("MARTINEZ", 0);
    kvb::DFindInterv dialog;
    prepare(dialog, 1, "MART");
    EXPECT_EQ(names(dialog), QStringList{"DUPONT EPOUSE - [MARTIN]"});
    EXPECT_EQ(dialog.res, QString::number(martin)) << "one row answers at once";
    EXPECT_EQ(dialog.Label2->text(), "Bénéficiaires contenant \"MART\"");
    EXPECT_TRUE(dialog.SSDBGrid1->isColumnHidden(1)) << "no bank details for beneficiaries";
    dialog.Unload();
}

TEST_F(DFindIntervTest, NoMatchAnswersMinusOneWithTheCaptionOfTheMode)
{
    party("DURAND", 0);
    for (int benef : {0, 1}) {
        kvb::DFindInterv dialog;
        prepare(dialog, benef, "ZZZ");
        EXPECT_EQ(dialog.ResultCount(), 0);
        EXPECT_EQ(dialog.res, "-1");
        EXPECT_EQ(dialog.Label2->text(), benef ? "Aucun bénéficiaire trouvé..." : "Aucun intervenant trouvé...");
        dialog.Unload();
    }
}

TEST_F(DFindIntervTest, ALeadingStarSearchesContainingTheRestOtherCharactersMatchThemselves)
{
    party("DURAND", 0);
    party("DUPONT", 0, "LEDUC");
    party("A*B", 0);
    party("C?D", 0);
    const struct {
        const char* text;
        QStringList names;
    } cases[] = {
        {"*", {"A*B", "C?D", "DUPONT - [LEDUC]", "DURAND"}},
        {"*DU", {"DUPONT - [LEDUC]", "DURAND"}},
        {"*UC", {"DUPONT - [LEDUC]"}},
        {"**", {"A*B"}},
        {"?", {"C?D"}},
        {"A*", {"A*B"}},
    };
    for (const auto& c : cases) {
        kvb::DFindInterv dialog;
        prepare(dialog, 0, c.text);
        EXPECT_EQ(names(dialog), c.names) << c.text;
        dialog.Unload();
    }
}

TEST_F(DFindIntervTest, AnnulerKeepsTheSingleMatchEscapeAndTheCloseBoxAnswerZero)
{
    const qint32 durand = party("DURAND", 0);
    kvbtest::WhenShownModal<kvb::DFindInterv>([](kvb::DFindInterv& dialog) {
        EXPECT_EQ(dialog.Caption(), "Recherche d'un intervenant");
        dialog.Command3->click();
    });
    EXPECT_EQ(kvb::FindIntervenant("DUR", false, "4110", 0, false), durand);

    kvbtest::WhenShownModal<kvb::DFindInterv>([](kvb::DFindInterv& dialog) {
        EXPECT_EQ(dialog.Caption(), "Recherche d'un bénéficiaire");
        EXPECT_EQ(dialog.Label1->text(), "Bénéficiaire à rechercher");
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(kvb::FindIntervenant("DUR", false, "4110", 0, true), 0);

    kvbtest::WhenShownModal<kvb::DFindInterv>([](kvb::DFindInterv& dialog) { dialog.close(); });
    EXPECT_EQ(kvb::FindIntervenant("DUR", false, "4110", 0, false), 0);
}

TEST_F(DFindIntervTest, EnterInTheBoxSearchesAndTheBoxTellsTheStatusBar)
{
    party("L'HERMITE", 0);
    QStringList status;
    kvb::SetStatusHelpTarget([&status](const QString& text) { status << text; });
    kvb::DFindInterv dialog;
    prepare(dialog, 0, QString());
    EXPECT_EQ(dialog.ResultCount(), 0) << "a blank text searches nothing";
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    dialog.Text1->setFocus();
    QApplication::processEvents();
    dialog.Text1->setText("L'H");
    QTest::keyClick(dialog.Text1, Qt::Key_Return);
    EXPECT_EQ(names(dialog), QStringList{"L'HERMITE"});
    dialog.Unload();
    kvb::SetStatusHelpTarget(nullptr);
    EXPECT_TRUE(status.contains("<*nom> recherche contenant le nom"));
    EXPECT_EQ(status.last(), QString());
}

} // namespace
