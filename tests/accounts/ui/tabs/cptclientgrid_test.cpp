#include "accounts/entries/clientlines.h"
#include "accounts/ui/account/accountwindows.h"
#include "accounts/ui/hooks/cptarchivehooks.h"
#include "accounts/ui/tabs/cptentriestab.h"
#include "accounts/ui/hooks/cptinsaisie.h"
#include "accounts/ui/account/fcpt.h"
#include "accounts/ui/lookup/fjlgen.h"
#include "core/settings/consultcolumns.h"
#include "core/settings/programini.h"
#include "core/users/techintervention.h"
#include "platform/uiservices/twips.h"
#include "tests/accounts/ui/account/accountwindowsfixture.h"
#include "tests/support/dialogscript.h"

#include <QApplication>
#include <QClipboard>
#include <gtest/gtest.h>

namespace {

// The archives' hooks as a test plays them: the lines text it is given, what each call asked.
class ClientGridTest : public kvbtest::AccountWindowsTest {
protected:
    void addMoreAccounts() override
    {
        kvb::WritePref(kvb::Pref::DateReouvertureExercice, "01/01/2024");
        kvb::SetConsultDebitCredit(false);
        kvb::WriteProgramParam("VISU_REPORT", "2");
        kvb::WriteProgramParam("VISU_ARCHIVE", "1");
        db.Execute("INSERT INTO ECR (NOECR, DATE, NUMCPT, NUMJRL, PIECE, LIBELLE, MT, CREDIT_CPT, DEBIT_CPT, AVANCE) "
                   "SELECT 4, ?, NUM, 1, 'R1', 'HONORAIRES', -20, 0, 20, 0 FROM CPT WHERE NCPT='1001'",
                   {QDate(2024, 2, 1)});
        platform::db::Recordset rs = db.OpenRecordset("SELECT NUM FROM ECR WHERE NOECR=4");
        lineNum = qint32(rs.Value("NUM").number());
        rs.Close();
        kvb::CptArchiveHooks hooks;
        hooks.ecrListText = [this](platform::db::Database, const QString& sql, const QList<platform::Variant>&,
                                   bool includeArchive, int grouping) {
            asked.append({sql, includeArchive, grouping});
            return QStringLiteral("5\t01/03/2020\t1\t\t\tVERSEMENT\t\t100\t100\t100\t100\t0\t10\t3\t1\t\t1\t\r"
                                  "4\t01/02/2024\t1\t\tR1\tHONORAIRES\t20\t\t-20\t80\t-20\t0\t10\t%1\t1\t\t2\t")
                .arg(lineNum);
        };
        hooks.archivedLinked = [](qint32) {
            return QList<kvb::LinkedCpt>{{42, "4112", "000042", "ALPHA", "R", "", 10, 4}};
        };
        hooks.history = [this](qint32 num) { historyShown.append(num); };
        hooks.pjExist = [this](const QString& num) { return num.toInt() == filesOf; };
        hooks.listPJ = [this](const QString& num, const QString& text, QWidget*) { listed.append(num + ' ' + text); };
        kvb::InstallCptArchiveHooks(hooks);
    }

    void TearDown() override
    {
        kvb::InstallCptArchiveHooks({});
        kvb::InstallCptInSaisie({});
        if (kvb::TheFJlGen().IsLoaded())
            kvb::TheFJlGen().Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AccountWindowsTest::TearDown();
    }

    struct Asked {
        QString sql;
        bool includeArchive;
        int grouping;
    };
    QList<Asked> asked;
    QList<qint32> historyShown;
    QStringList listed;
    int filesOf = 0;
    qint32 lineNum = 0;
};

TEST_F(ClientGridTest, AClientAccountListsItsLinesWithItsArchivedYears)
{
    ASSERT_EQ(kvb::OpenFicheCpt(first, 0, 2, false, false), 1);
    kvb::CptEntriesTab& tab = *window(1).Historique;
    ASSERT_TRUE(tab.ClientView());
    EXPECT_TRUE(tab.SSDBGrid2->isHidden());
    EXPECT_FALSE(tab.ComboGroup->isHidden());
    EXPECT_FALSE(tab.CheckArchive->isHidden());
    EXPECT_EQ(tab.ComboGroup->currentIndex(), 2);
    EXPECT_TRUE(tab.CheckArchive->isChecked());
    ASSERT_FALSE(asked.isEmpty());
    EXPECT_TRUE(asked.last().sql.contains("NUMCPT")) << asked.last().sql.toStdString();
    EXPECT_TRUE(asked.last().includeArchive);
    EXPECT_EQ(asked.last().grouping, 2);

    kvb::ClientLinesModel& lines = tab.Lines6();
    ASSERT_EQ(lines.rowCount(), 2);
    EXPECT_EQ(lines.index(0, kvb::ClLibelle).data().toString(), "VERSEMENT");
    EXPECT_EQ(lines.index(0, kvb::ClLibelle).data(Qt::ForegroundRole).value<QColor>(), QColor(0x66, 0x66, 0x66));
    EXPECT_EQ(lines.index(1, kvb::ClMontant).data().toString(), "-20,00");
    EXPECT_EQ(lines.headerData(kvb::ClLibelle, Qt::Horizontal).toString(),
              tab.Data2().headerData(kvb::ClLibelle, Qt::Horizontal).toString());
    for (int column : {int(kvb::ClDev), int(kvb::ClOrigin), int(kvb::ClNum), int(kvb::ClDebit)})
        EXPECT_TRUE(tab.SSDBGrid6->isColumnHidden(column)) << column;
    EXPECT_FALSE(tab.SSDBGrid6->isColumnHidden(kvb::ClMontant));

    // The options are kept on the workstation and list the lines again.
    tab.ComboGroup->setCurrentIndex(0);
    tab.ComboGroup_Click();
    EXPECT_EQ(kvb::ReadProgramParam("VISU_REPORT", "9"), "0");
    EXPECT_EQ(asked.last().grouping, 0);
    tab.CheckArchive->setChecked(false);
    tab.CheckArchive_Click();
    EXPECT_EQ(kvb::ReadProgramParam("VISU_ARCHIVE", "9"), "0");
    EXPECT_FALSE(asked.last().includeArchive);

    // "D/C": the client grid takes the debit and credit columns and is listed again.
    const int before = int(asked.size());
    tab.SSCommand2_Click();
    EXPECT_TRUE(tab.SSDBGrid6->isColumnHidden(kvb::ClMontant));
    EXPECT_FALSE(tab.SSDBGrid6->isColumnHidden(kvb::ClDebit));
    EXPECT_EQ(int(asked.size()), before + 1);

    // The copy takes the rows shown.
    QApplication::clipboard()->clear();
    tab.CopyEntries();
    EXPECT_EQ(QApplication::clipboard()->text(),
              "5\t01/03/2020\t1\tVERSEMENT\t\t100\t100\r\n4\t01/02/2024\t1\tHONORAIRES\t20\t\t80");
}

TEST_F(ClientGridTest, OnlyAClientAccountOfTheAccountWindowHasTheClientGrid)
{
    grantConfidential();
    ASSERT_GE(kvb::OpenFicheCpt(general, 0, 2, false, false), 0);
    EXPECT_FALSE(window(0).Historique->ClientView());
    EXPECT_FALSE(window(0).Historique->SSDBGrid2->isHidden());
    ASSERT_GE(kvb::OpenFicheCpt(owner, 0, 2, false, false), 0);
    for (kvb::FCpt* w : kvb::aFCpt()) {
        if (w->Classe == "4112") {
            EXPECT_TRUE(w->RentWindow());
            EXPECT_FALSE(w->Historique->ClientView());
            EXPECT_TRUE(w->Historique->CheckArchive->isHidden());
        }
    }
    // Without the archives, the client account keeps the entries grid.
    kvb::InstallCptArchiveHooks({});
    kvb::OpenFicheCpt(first, 0, 2, false, false);
    EXPECT_FALSE(window(1).Historique->ClientView());
    EXPECT_TRUE(window(1).ImagePJ->isHidden());
}

TEST_F(ClientGridTest, ADoubleClickOpensTheJournalOnAnOpenYearLineOnly)
{
    kvb::OpenFicheCpt(first, 0, 2, false, false);
    kvb::CptEntriesTab& tab = *window(1).Historique;
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbOK, "Cette écriture ne fait pas partie de l'exercice en cours...");
        tab.SSDBGrid6_DblClick(0);
    }
    EXPECT_FALSE(kvb::TheFJlGen().isVisible());
    tab.SSDBGrid6_DblClick(1);
    ASSERT_TRUE(kvb::TheFJlGen().isVisible());
    EXPECT_EQ(kvb::TheFJlGen().sDateMin, "01/02/2024");
}

TEST_F(ClientGridTest, CtrlOnTheArchiveBoxAsksBeforeCheckingTheAccountsNumber)
{
    int checked = 0;
    kvb::CptArchiveHooks hooks = kvb::InstalledCptArchiveHooks();
    hooks.verifNumCpt = [&checked](qint32) { return ++checked; };
    kvb::InstallCptArchiveHooks(hooks);
    kvb::OpenFicheCpt(first, 0, 2, false, false);
    kvb::CptEntriesTab& tab = *window(1).Historique;
    tab.CheckArchive_MouseDown(false);
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbNo, "Voulez-vous vérifier la bonne correspondance du NUMCPT");
        tab.CheckArchive_MouseDown(true);
    }
    EXPECT_EQ(checked, 0);
    kvb::SetTechSessionOn(true);
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbYes, "Voulez-vous vérifier la bonne correspondance du NUMCPT");
        tab.CheckArchive_MouseDown(true);
    }
    kvb::SetTechSessionOn(false);
    EXPECT_EQ(checked, 1);
    EXPECT_FALSE(window(1).IsLoaded()) << "a repaired number closes the card";
}

TEST_F(ClientGridTest, TheReminderLevelWaitsWhileTheAccountIsTyped)
{
    QStringList typed{"4110-1003"};
    kvb::InstallCptInSaisie([&typed](const QString& code) { return typed.contains(code); });
    kvb::OpenFicheCpt(first, 0, 2, false, false);
    kvb::FCpt& card = window(1);
    ASSERT_FALSE(card.ComboRel->isHidden());
    EXPECT_TRUE(card.ComboRel->isEnabled());
    EXPECT_TRUE(card.FrameEnSaisie->isHidden());
    typed.append("4110-1001");
    card.Historique->ShowSoldesFicheCpt();
    EXPECT_FALSE(card.ComboRel->isEnabled());
    EXPECT_FALSE(card.FrameEnSaisie->isHidden());
    EXPECT_EQ(card.FrameEnSaisie->text(), "Saisie en cours");
}

TEST_F(ClientGridTest, ThePaperClipAndTheArchivedLinkedAccounts)
{
    filesOf = first;
    kvb::OpenFicheCpt(first, 0, 0, false, false);
    kvb::FCpt& card = window(1);
    EXPECT_FALSE(card.ImagePJ->isHidden());
    EXPECT_EQ(card.ImagePJ->width(), platform::ui::TwipsToPixelsX(400));
    card.ImagePJ_Click();
    EXPECT_EQ(listed, QStringList{QString::number(first) + " 4110-001001"});
    filesOf = 0;
    card.RefreshImagePJ();
    EXPECT_EQ(card.ImagePJ->width(), platform::ui::TwipsToPixelsX(260));

    // Only the archive has another ALPHA: the tab shows it under its own caption.
    EXPECT_TRUE(card.SSTab1->isTabEnabled(3));
    EXPECT_EQ(card.SSTab1->tabText(3), "Comptes liés/archivés");
    EXPECT_EQ(card.Label15->text(), "Aucun compte lié dans l'exercice en cours");
    ASSERT_EQ(card.SSDBGrid3_Arch->rowCount(), 1);
    EXPECT_EQ(card.SSDBGrid3_Arch->item(0, 0)->text(), "4112-000042");
    EXPECT_EQ(card.SSDBGrid3_Arch->item(0, 6)->text(), "-6,00");
    EXPECT_EQ(card.LSoldeL_Arch->text(), "-6,00 ");
    EXPECT_FALSE(card.Label15_Arch->isHidden());
    card.SSDBGrid3_Arch_DblClick(0);
    EXPECT_EQ(historyShown, QList<qint32>{42});

    // A new card must be saved before its files.
    card.New = "*";
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbOK, "Vous devez d'abord enregistrer la fiche.");
        card.ImagePJ_Click();
    }
    EXPECT_EQ(listed.size(), 1);
}

} // namespace

namespace {

TEST_F(ClientGridTest, TheDashboardHeadingsCommandServesTheGeneralAccounts)
{
    grantConfidential();
    kvb::OpenFicheCpt(general, 0, 2, false, false);
    kvb::CptEntriesTab& tab = *window(0).Historique;
    EXPECT_FALSE(tab.Command4->isHidden());
    EXPECT_TRUE(window(1).Historique->Command4->isHidden());
    // Without the dashboard's formula file no heading counts the account.
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Le compte 51200000 n'est porté dans aucune rubrique du tableau de bord !");
    tab.Command4_Click();
}

} // namespace
