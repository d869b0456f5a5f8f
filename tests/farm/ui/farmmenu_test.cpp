// The "Fermages" menu offscreen: its guard, then a department, a commodity, a commune numbered by
// "*" and a departmental index added through their windows, the refusals those windows give, the
// commune search, and the cadastral revision run and undone.
#include "accounts/records/classtable.h"
#include "core/amounts/workdate.h"
#include "accounts/records/rowvalues.h"
#include "core/records/prefs/prefs.h"
#include "farm/ui/references/dcommu.h"
#include "farm/ui/references/dcommuz.h"
#include "farm/ui/references/ddenrees.h"
#include "farm/ui/references/ddepart.h"
#include "farm/ui/references/dfindcommu.h"
#include "farm/ui/references/dindiceferm.h"
#include "farm/ui/farmmenucommands.h"
#include "rents/indices/rentindices.h"
#include "tests/core/questionscript.h"
#include "tests/farm/farmdbfixture.h"
#include "tests/support/dialogscript.h"
#include "tests/support/qstringprint.h"
#include "tests/support/whenshownmodal.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

using kvb::farm::MenuFermItem;
using platform::ui::vbNo;
using platform::ui::vbOK;
using platform::ui::vbYes;

class FarmMenuTest : public kvbtest::FarmDbTest {
protected:
    void SetUp() override
    {
        FarmDbTest::SetUp();
        store = kvb::OpenRentIndexStore(path(QStringLiteral("data/Gestion/Indice.MDB")));
        kvb::SetClassesAux({{"41130000", "CLIENTS LOCATAIRES FERMAGES", 1}, {"41140000", "CLIENTS PROPRIETAIRES FERMAGES", 2}});
        kvb::farm::RegisterMenuCommands(commands, {.indexStore = [this] { return store; }});
    }
    void TearDown() override
    {
        kvb::SetClassesAux({});
        store.Close();
        FarmDbTest::TearDown();
    }
    void run(MenuFermItem item) { commands.Run(QStringLiteral("MenuFerm"), int(item)); }
    static QStringList column(const QTableWidget& grid, int col)
    {
        QStringList cells;
        for (int row = 0; row < grid.rowCount(); ++row)
            cells.append(grid.item(row, col)->text());
        return cells;
    }
    static void type(kvb::NavForm& form, QLineEdit& box, const QString& text)
    {
        box.setText(text);
        emit box.textEdited(text);
        QString prompt;
        form.ValidControl(prompt, box);
    }

    platform::db::Database store;
    kvb::MenuCommands commands;
};

TEST_F(FarmMenuTest, EveryEntryWaitsForBothFarmClasses)
{
    kvb::SetClassesAux({{"41130000", "CLIENTS LOCATAIRES FERMAGES", 1}});
    for (const MenuFermItem item : {MenuFermItem::Departements, MenuFermItem::RevenusCadastraux, MenuFermItem::ComptesLocataires}) {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(vbOK, "Veuillez créer les collectifs suivant :\r411400 'CLIENTS PROPRIETAIRES FERMAGES' et \r"
                                   "411300 'CLIENTS LOCATAIRES FERMAGES'.\r\rVous devrez ensuite réinitialiser le programme.");
        run(item);
    }
    EXPECT_EQ(kvb::ReadPref(kvb::Pref::AnneeDerniereRevisionRevenusCadastraux), "");
}

TEST_F(FarmMenuTest, ADepartmentIsAddedModifiedAndKeptWhileHeld)
{
    const qint32 held = addDepartment("02", "AISNE");
    addCommodity(held, "BLE");
    kvbtest::QuestionScript questions;
    questions.Answer(32, 1, {{"Text1(59)", "01"}, {"Text1(60)", "AIN"}});
    questions.Answer(32, 1, {{"Text1(59)", "2A"}, {"Text1(60)", "CORSE DU SUD"}});
    kvbtest::WhenShownModal<kvb::farm::DDepart>([&](kvb::farm::DDepart& dialog) {
        EXPECT_EQ(dialog.Caption(), "Départements");
        EXPECT_EQ(column(*dialog.MSFlexGrid1, 0), (QStringList{"02 - AISNE"}));
        dialog.Command1[0].click();
        EXPECT_EQ(questions.LastShown().caption, "Ajout");
        EXPECT_EQ(column(*dialog.MSFlexGrid1, 0), (QStringList{"01 - AIN", "02 - AISNE"}));
        dialog.SelectNum(held);
        dialog.Command1[1].click();
        EXPECT_EQ(questions.LastShown().caption, "Modification");
        EXPECT_EQ(questions.LastShown().texts.value("Text1(59)"), "02");
        EXPECT_EQ(column(*dialog.MSFlexGrid1, 0), (QStringList{"01 - AIN", "2A - CORSE DU SUD"}));
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(vbOK, "tant que des denrées sont définies pour ce département !");
        dialog.SelectNum(held);
        dialog.Command1[2].click();
        dialog.MSFlexGrid1->setCurrentCell(0, 0);
        dialogs.AnswerMsgBox(vbYes, "Voulez-vous vraiment supprimer le département '01 - AIN' ?");
        dialog.Command1[2].click();
        EXPECT_EQ(column(*dialog.MSFlexGrid1, 0), (QStringList{"2A - CORSE DU SUD"}));
        dialog.Command1[3].click();
    });
    run(MenuFermItem::Departements);
    EXPECT_EQ(count("DEPARTEMENT"), 1);
}

TEST_F(FarmMenuTest, CommoditiesWaitForADepartmentAndAreKeptWhileALeaseNamesThem)
{
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(vbOK, "Veuillez d'abord définir les départements !");
        run(MenuFermItem::Denrees);
    }
    const qint32 dep = addDepartment("33", "GIRONDE");
    kvbtest::QuestionScript questions;
    questions.Answer(31, 1, {{"Text1(56)", "BLE"}, {"Text1(57)", "20,5"}, {"Text1(58)", "19"}});
    kvbtest::WhenShownModal<kvb::farm::DDenrees>([&](kvb::farm::DDenrees& dialog) {
        EXPECT_EQ(dialog.Combo1->currentText(), "33 - GIRONDE");
        dialog.Command1[0].click();
        ASSERT_EQ(dialog.MSFlexGrid1->rowCount(), 1);
        EXPECT_EQ(dialog.MSFlexGrid1->item(0, 1)->text(), "20,50");
        const qint32 wheat = dialog.CurrentNum();
        db.Execute("UPDATE BAILFERM SET NUMDEN3=? WHERE NUM=?", {wheat, addLease("00001")});
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(vbOK, "Cette denrée ne peut être supprimée tant qu'elle est référencée dans un bail !");
        dialog.Command1[2].click();
        dialog.close();
    });
    run(MenuFermItem::Denrees);
    EXPECT_EQ(number("SELECT COURS FROM DENREES WHERE NUMDEP=?", {dep}), 20.5);
}

TEST_F(FarmMenuTest, ACommuneNumberedByAStarIsAddedAndTheBuiltKindShowsItsBoxes)
{
    addCommune("007", "AUBAGNE");
    kvbtest::WhenShownModal<kvb::farm::DCommu>([&](kvb::farm::DCommu& list) {
        kvbtest::WhenShownModal<kvb::farm::DCommuZ>([&](kvb::farm::DCommuZ& record) {
            EXPECT_EQ(record.Caption(), "Ajout");
            record.Text1[0].setText("*");
            record.Text1[1].setText("saint-jean");
            emit record.Text1[1].textEdited("saint-jean");
            record.Combo1[2].setCurrentIndex(0);
            record.Text1[8].setText("25");
            record.Text1[10].setText("3");
            EXPECT_FALSE(record.Text1[10].isVisibleTo(&record)) << "built land has no chamber of agriculture box";
            record.Command1[0].click();
        });
        list.Command1[0].click();
        EXPECT_EQ(column(*list.MSFlexGrid1, 0), (QStringList{"007", "008"}));
        EXPECT_EQ(list.MSFlexGrid1->item(list.MSFlexGrid1->currentRow(), 1)->text(), "SAINT-JEAN") << "the new row is current";
        list.Command1[3].click();
    });
    run(MenuFermItem::Communes);
    EXPECT_EQ(number("SELECT TXDEPART FROM COMMUNE WHERE NOCOM='008'"), 25);
    EXPECT_EQ(number("SELECT TXCHAMBRE FROM COMMUNE WHERE NOCOM='008'"), 3) << "a hidden box keeps its value";
    EXPECT_EQ(number("SELECT BATI FROM COMMUNE WHERE NOCOM='008'"), 0);
}

TEST_F(FarmMenuTest, TheBuiltKindEmptiesTheBoxesOfTheOtherKindButLoadingLosesNothing)
{
    const qint32 num = addCommune("012", "SAINT-JEAN", 0);
    db.Execute("UPDATE COMMUNE SET TXDEPART=25, TXOM=10, DTMAJ=NULL WHERE NUM=?", {num});
    kvb::farm::DCommuZ record(db);
    record.Load();
    record.numCom = num;
    platform::db::Recordset rs = db.OpenRecordset("SELECT * FROM COMMUNE WHERE NUM=?", platform::db::dbOpenDynaset, {num});
    record.GetFields(rs);
    EXPECT_EQ(record.Text1[0].text(), "012");
    EXPECT_EQ(record.Text1[8].text(), "25,00");
    EXPECT_EQ(record.Text1[2].text(), "15/06/2026") << "an empty date shows the accounting date";
    record.Text1[10].setText("4");
    record.Combo1[2].setCurrentIndex(1);
    EXPECT_EQ(record.Text1[12].text(), "") << "non-built land has no household waste";
    EXPECT_EQ(record.Text1[10].text(), "");
    EXPECT_EQ(record.Text1[8].text(), "25,00") << "the département rate stays, hidden";
    record.Combo1[2].setCurrentIndex(0);
    EXPECT_EQ(record.Text1[8].text(), "");
    rs.Close();
    record.Unload();
}

TEST_F(FarmMenuTest, ARecordRefusedAtOkStaysOpen)
{
    addCommune("012", "SAINT-JEAN");
    kvb::farm::DCommuZ record(db);
    record.Load();
    record.Text1[0].setText("12");
    record.Text1[1].setText("AUTRE");
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(vbOK, "Ce numéro existe déjà !");
    record.Ok();
    EXPECT_EQ(record.retVal, 0);
    record.Text1[0].setText("13");
    record.Text1[3].setText("100,01");
    dialogs.AnswerMsgBox(vbOK, "Le taux n'est pas valable !");
    record.Ok();
    EXPECT_EQ(record.retVal, 0);
    record.Text1[3].setText("100");
    record.Ok();
    EXPECT_EQ(record.retVal, 1);
    record.Unload();
}

TEST_F(FarmMenuTest, TheKeypadsDecimalKeyTypesAComma)
{
    kvb::farm::DCommuZ record(db);
    record.Load();
    record.Text1[3].clear();
    QTest::keyClicks(&record.Text1[3], "12");
    QTest::keyClick(&record.Text1[3], Qt::Key_Period, Qt::KeypadModifier);
    QTest::keyClicks(&record.Text1[3], "5");
    EXPECT_EQ(record.Text1[3].text(), "12,5");
    record.Unload();
}

TEST_F(FarmMenuTest, ACommuneInALeaseIsKept)
{
    const qint32 num = addCommune("012", "SAINT-JEAN");
    addLandTax(addLease("00001"), num, 10);
    kvb::farm::DCommu list(db);
    list.Load();
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(vbOK, "Cette commune ne peut être supprimée car elle est utilisée dans une ou plusieurs fiches de bail !");
    list.Supprimer();
    EXPECT_EQ(count("COMMUNE"), 1);
    list.Unload();
}

TEST_F(FarmMenuTest, ACommuneIsFoundByNumberOrByANameHoldingAQuoteAndAStar)
{
    const qint32 twelve = addCommune("012", "SAINT-JEAN");
    const qint32 starred = addCommune("003", "L'ISLE*D'ABEAU");
    addCommune("004", "L'ISLE-JOURDAIN");
    EXPECT_EQ(kvb::farm::FindCommuDlg(db, "12", false), twelve) << "a single match answers unseen";
    EXPECT_EQ(kvb::farm::FindCommuDlg(db, "L'ISLE*", false), starred);
    EXPECT_EQ(kvb::farm::FindCommuDlg(db, "NULLEPART", false), 0);

    kvbtest::WhenShownModal<kvb::farm::DFindCommu>([](kvb::farm::DFindCommu& dialog) {
        EXPECT_EQ(dialog.ResultCount(), 2);
        EXPECT_FALSE(dialog.Command2->isVisibleTo(&dialog));
        emit dialog.SSDBGrid1->cellDoubleClicked(1, 0);
    });
    EXPECT_NE(kvb::farm::FindCommuDlg(db, "l'isle", false), starred) << "the second row, by number";

    kvbtest::WhenShownModal<kvb::farm::DFindCommu>([](kvb::farm::DFindCommu& dialog) {
        EXPECT_TRUE(dialog.Command2->isVisibleTo(&dialog));
        dialog.Command2->click();
    });
    EXPECT_EQ(kvb::farm::FindCommuDlg(db, "", true), -1);
}

TEST_F(FarmMenuTest, ADepartmentalIndexIsAddedAndSavedOnClosing)
{
    const qint32 dep = addDepartment("33", "GIRONDE");
    db.Execute("INSERT INTO INDICEDEP (NUMDEP, DTMAJ, INDICE, PRC) VALUES (?, #10/01/2024#, 120.1, 0.5)", {dep});
    const QString today = kvb::ValueDate(kvb::GetWorkDate()).toString("dd/MM/yyyy");
    kvbtest::WhenShownModal<kvb::farm::DIndiceFerm>([&](kvb::farm::DIndiceFerm& dialog) {
        EXPECT_EQ(dialog.Caption(), "Indices de révision départementaux...");
        EXPECT_EQ(dialog.Text1[0].text(), "01/10/2024");
        EXPECT_EQ(dialog.MSFlexGrid1->item(0, 3)->text(), "0,50 %");
        dialog.Command1[0].click();
        EXPECT_EQ(column(*dialog.MSFlexGrid1, 1), (QStringList{today, "01/10/2024"}));
        type(dialog, dialog.Text1[1], "122,5");
        type(dialog, dialog.Text1[2], "1,52");
        EXPECT_EQ(dialog.MSFlexGrid1->item(0, 3)->text(), "1,52 %");
        {
            kvbtest::DialogScript dialogs;
            dialogs.AnswerMsgBox(vbOK, "L'indice au " + today + " existe déja !");
            dialog.Command1[0].click();
        }
        EXPECT_EQ(dialog.MSFlexGrid1->rowCount(), 2) << "the first new row is kept";
        type(dialog, dialog.Text1[2], "1,6");
        dialog.close();
    });
    run(MenuFermItem::IndicesDepartementaux);
    EXPECT_EQ(count("INDICEDEP"), 2);
    EXPECT_DOUBLE_EQ(number("SELECT INDICE FROM INDICEDEP WHERE NUMDEP=? ORDER BY DTMAJ DESC", {dep}), 122.5);
    EXPECT_DOUBLE_EQ(number("SELECT PRC FROM INDICEDEP WHERE NUMDEP=? ORDER BY DTMAJ DESC", {dep}), 1.6);
}

TEST_F(FarmMenuTest, WithoutADepartmentNoIndexIsAdded)
{
    kvb::farm::DIndiceFerm dialog(db);
    dialog.Load();
    EXPECT_EQ(dialog.Combo1->count(), 0);
    EXPECT_FALSE(dialog.Text1[0].isEnabled());
    dialog.Nouvel();
    EXPECT_EQ(dialog.MSFlexGrid1->rowCount(), 0);
    dialog.Unload();
    EXPECT_EQ(count("INDICEDEP"), 0);
}

TEST_F(FarmMenuTest, AnIndexDateIsRefusedWhenInvalidOrAnotherRows)
{
    const qint32 dep = addDepartment("33", "GIRONDE");
    db.Execute("INSERT INTO INDICEDEP (NUMDEP, DTMAJ, INDICE) VALUES (?, #10/01/2024#, 120)", {dep});
    db.Execute("INSERT INTO INDICEDEP (NUMDEP, DTMAJ, INDICE) VALUES (?, #10/15/2025#, 121)", {dep});
    kvb::farm::DIndiceFerm dialog(db);
    dialog.Load();
    QString prompt;
    dialog.Text1[0].setText("01/10/2024");
    EXPECT_FALSE(dialog.ValidControl(prompt, dialog.Text1[0]));
    EXPECT_EQ(prompt, "Un indice existe déjà au 01/10/2024 !");
    dialog.Text1[0].setText("01/10/2025");
    EXPECT_TRUE(dialog.ValidControl(prompt, dialog.Text1[0])) << "the same month of another row is no clash";

    dialog.Text1[0].setText("45/45");
    emit dialog.Text1[0].textEdited("45/45");
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(vbOK, "Date invalide");
        dialog.close();
    }
    EXPECT_TRUE(dialog.IsLoaded()) << "a refused box keeps the window open";
    EXPECT_EQ(dialog.Text1[0].text(), "");
    dialog.Text1[0].setText("15/10/2025");
    dialog.close();
    EXPECT_FALSE(dialog.IsLoaded());
}

TEST_F(FarmMenuTest, TheCadastralRevisionRunsAndIsUndoneFromTheMenu)
{
    const qint32 commune = addCommune("001", "VILLE", 0);
    const qint32 tax = addLandTax(addLease("00001"), commune, 1000);
    {
        kvbtest::QuestionScript questions;
        kvbtest::DialogScript dialogs;
        questions.Answer(28, 1, {{"Text1(46)", "2"}, {"Text1(47)", "3"}});
        dialogs.AnswerMsgBox(vbYes, "Voulez-vous vraiment indexer les revenus cadastraux ?");
        dialogs.AnswerMsgBox(vbOK, "L'indexation des revenus cadastraux est terminée.");
        run(MenuFermItem::RevenusCadastraux);
    }
    EXPECT_DOUBLE_EQ(number("SELECT REVENU FROM IMPOT WHERE NUM=?", {tax}), 1020);
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(vbYes, "Voulez-vous annuler cette augmentation");
        run(MenuFermItem::RevenusCadastraux);
    }
    EXPECT_DOUBLE_EQ(number("SELECT REVENU FROM IMPOT WHERE NUM=?", {tax}), 1000);
}

} // namespace
