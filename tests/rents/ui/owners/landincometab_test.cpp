// The land-income tab of a rent owner offscreen: the rubrics of its two buildings laid out on the
// declaration's text, an adjustment typed in the detail dialog and the totals it moves.
#include "accounts/ui/tabs/ddeclajust.h"
#include "accounts/landincome/landincomeservices.h"
#include "accounts/ui/tabs/landincometab.h"
#include "core/settings/knownfolders.h"
#include "platform/os/paths/paths.h"
#include "rents/declaration/landincomeinstall.h"
#include "tests/accounts/ui/account/accountwindowsfixture.h"
#include "tests/support/dialogscript.h"
#include "tests/support/whenshownmodal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class LandIncomeTabTest : public kvbtest::AccountWindowsTest {
protected:
    void addMoreAccounts() override
    {
        kvb::InstallLandIncomeRoutines();
        kvb::WritePref(kvb::Pref(75), "2,5");
        kvb::WritePref(kvb::Pref(101), "1000");
        db.Execute("INSERT INTO IMMEUBLE (NOIMM, ADR, NO, LOC) VALUES ('001', 'RUE DES LILAS', '12', 'LYON')");
        buildingA = last("IMMEUBLE");
        db.Execute("INSERT INTO IMMEUBLE (NOIMM, ADR, NO, LOC) VALUES ('002', 'AVENUE FOCH', '3', 'PARIS')");
        buildingB = last("IMMEUBLE");
        addLot(buildingA, "1", 30, QDate(1990, 5, 1));
        addLot(buildingA, "2", 30, platform::Variant::Null());
        addLot(buildingB, "3", 25, platform::Variant::Null());
        addLot(buildingB, "4", 40, platform::Variant::Null());
        addEntry(5, lotNums[0], "L01", 1000);
        addEntry(6, lotNums[0], "L02", 1000);
        addEntry(7, lotNums[0], "TF", -300);
        addEntry(8, lotNums[1], "L01", 500);
        addEntry(9, lotNums[2], "L01", 800);
        writeTemplate();
    }

    void TearDown() override
    {
        kvb::LandIncomeServices() = {};
        AccountWindowsTest::TearDown();
    }

    qint32 last(const QString& table)
    {
        platform::db::Recordset rs = db.OpenRecordset("SELECT MAX(NUM) AS LAST FROM " + table);
        const qint32 num = qint32(rs.Value("LAST").number());
        rs.Close();
        return num;
    }

    void addLot(qint32 building, const QString& noLot, double share, const platform::Variant& completion)
    {
        db.Execute("INSERT INTO LOT (NOLOT, NUMPROP, NUMIMM, DEDFISC, TYPEDB, DTACHEVE) VALUES (?, ?, ?, ?, 0, ?)",
                   {noLot, owner, building, share, completion});
        lotNums.append(last("LOT"));
    }

    void addEntry(int noEcr, qint32 lot, const QString& code, double mt)
    {
        db.Execute("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, MT, NUMLF, CODELF, LIBELLE, DEV) "
                   "VALUES (?, ?, 0, ?, ?, ?, ?, 'LIBELLE', 0)",
                   {noEcr, QDate(2024, 2, 15), owner, mt, lot, code});
    }

    void writeTemplate()
    {
        const QString file = platform::MapPath(kvb::GetDataFolder() + "Gestion\\declrf.txt");
        QDir().mkpath(QFileInfo(file).path());
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("AIDE A LA DECLARATION [ANNEE]\r\n"
                  "TXT\r\n"
                  "209 Avant le tableau [RFL00]\r\n"
                  "MODE=GRAS\r\n"
                  "210 Loyers bruts encaiss\x82s ........ [RFL07]\r\n"
                  "MODE=NORMAL\r\n"
                  "211 Recettes brutes [RFL09]\r\n"
                  "213 Subventions [RFL11]\r\n"
                  "214 Indemnit\x82s d'assurance [RFL14]\r\n"
                  "215 Total des recettes [RFL16]\r\n"
                  "227 Taxes fonci\x8Ares [RFL33]\r\n"
                  "228 D\x82" "duction forfaitaire de[D1]% [RFL28]\r\n"
                  "240 Total des frais [RFL34]\r\n"
                  "261 Base de la contribution [RFL45]\r\n"
                  "263 Revenu net [RFL41]\r\n"
                  "264 Apr\x8As le tableau [RFL43]\r\n");
    }

    kvb::LandIncomeTab& openTab()
    {
        EXPECT_GE(kvb::OpenFicheCpt(owner, 0, 9, false, false), 0);
        for (kvb::FCpt* w : kvb::aFCpt()) {
            if (w->Classe == "4112")
                return *w->RevFonciers;
        }
        throw std::runtime_error("no owner window");
    }

    int rowOf(const kvb::LandIncomeTab& tab, const QString& number)
    {
        for (int r = 0; r < tab.MSFlexGrid3->rowCount(); ++r) {
            if (tab.MSFlexGrid3->item(r, 1)->text() == number)
                return r;
        }
        return -1;
    }

    QString cell(const kvb::LandIncomeTab& tab, const QString& number, int col)
    {
        const int row = rowOf(tab, number);
        return row < 0 ? QStringLiteral("<none>") : tab.MSFlexGrid3->item(row, col)->text();
    }

    qint32 buildingA = 0;
    qint32 buildingB = 0;
    QList<qint32> lotNums;
};

TEST_F(LandIncomeTabTest, TheTabShowsTheBuildingsRubricsOnTheDeclarationText)
{
    kvb::LandIncomeTab& tab = openTab();
    ASSERT_EQ(tab.ComboLot->count(), 2);
    EXPECT_EQ(tab.ComboLot->itemText(0), "001 - RUE DES LILAS 12 - LYON");
    ASSERT_EQ(tab.MSFlexGrid3->rowCount(), 10);
    EXPECT_EQ(cell(tab, "210", 2), QString::fromUtf8("LOYERS BRUTS ENCAISSÉS")) << "upper-cased, no dot leaders";
    EXPECT_EQ(cell(tab, "211", 2), "Recettes brutes");
    EXPECT_EQ(cell(tab, "228", 2), QString::fromUtf8("Déduction forfaitaire de 30%"));
    EXPECT_EQ(cell(tab, "210", 3), "2 500,00");
    EXPECT_EQ(cell(tab, "215", 6), "RFL16/TOT=7+9+11+14");
    EXPECT_EQ(cell(tab, "215", 5), "2 500,00");
    EXPECT_EQ(cell(tab, "228", 3), "750,00");
    // 29-32+49+30+31+47+25+33+28+46-48 over the rows the text shows: 300 + 750 (no row for 49).
    EXPECT_EQ(cell(tab, "240", 3), "1 050,00");
    EXPECT_EQ(cell(tab, "263", 3), "1 450,00");

    // The second building's lots differ in share: "[D1]" shows "x".
    tab.ComboLot->setCurrentIndex(1);
    tab.RFLoad();
    EXPECT_EQ(cell(tab, "228", 2), QString::fromUtf8("Déduction forfaitaire de x%"));
    EXPECT_EQ(cell(tab, "210", 3), "800,00");
}

TEST_F(LandIncomeTabTest, AnAdjustmentTypedInTheDetailMovesTheTotals)
{
    kvb::LandIncomeTab& tab = openTab();
    const int rents = rowOf(tab, "210");
    ASSERT_GE(rents, 0);
    kvbtest::WhenShownModal<kvb::DDeclAjust>([](kvb::DDeclAjust& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Détail de l'ajustement de la rubrique n°210"));
        ASSERT_EQ(dialog.ColNoLF[0].count(), 2) << "the building's two lots";
        ASSERT_TRUE(dialog.Text1->isVisible()) << "the first row opened on its date";
        dialog.Text1->setText("10/03");
        QTest::keyClick(dialog.Text1, Qt::Key_Return);
        dialog.ColNoLF[0].setEditText("1");
        QTest::keyClick(&dialog.ColNoLF[0], Qt::Key_Return);
        dialog.Text1->setText("PEINTURE");
        QTest::keyClick(dialog.Text1, Qt::Key_Return);
        dialog.Text1->setText("100");
        QTest::keyClick(dialog.Text1, Qt::Key_Return);
        EXPECT_EQ(dialog.lTot->text(), "100,00");
        dialog.Command1_Click(2);
    });
    tab.MSFlexGrid3_DblClick(rents);

    EXPECT_EQ(cell(tab, "210", 4), "100,00");
    EXPECT_EQ(cell(tab, "210", 5), "2 600,00");
    EXPECT_EQ(cell(tab, "215", 4), "100,00");
    EXPECT_EQ(cell(tab, "215", 5), "2 600,00");
    // 30 % of the adjustments of the receipts, and the lot owing the additional tax.
    EXPECT_EQ(cell(tab, "228", 4), "30,00");
    EXPECT_EQ(cell(tab, "261", 4), "100,00");
    EXPECT_EQ(cell(tab, "261", 7), QChar(1) + QStringLiteral("10/03/20241\tPEINTURE\t100,00"));
    EXPECT_EQ(cell(tab, "263", 4), "70,00");

    // A computed rubric cannot be adjusted; the computed deduction says why.
    tab.MSFlexGrid3_DblClick(rowOf(tab, "215"));
    EXPECT_FALSE(tab.Command4[0].isEnabled());
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Les ajustements de cette rubrique correspondent à un pourcentage");
    tab.MSFlexGrid3_DblClick(rowOf(tab, "228"));
}

} // namespace
