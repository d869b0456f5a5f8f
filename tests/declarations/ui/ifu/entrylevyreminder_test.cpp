// The entry window opened on a day whose previous month owes levies: the reminder's questions lead
// to the IFU history window, which prints the month's 2777 aid and closes, or, with the paper form,
// shows the month while the entry window closes.
#include "core/ini/inikeys.h"
#include "core/settings/officefolders.h"
#include "declarations/ui/declarationsmenucommands.h"
#include "declarations/ui/ifu/fhistoifu.h"
#include "entry/levies/ifuhistorylink.h"
#include "entry/ui/grid/entrymenucommands.h"
#include "platform/ui/windows/forms.h"
#include "print/layout/reportheaderentryno.h"
#include "print/output/outputwindows.h"
#include "tests/declarations/pdfoutput.h"
#include "tests/entry/ui/grid/fsaisiefixture.h"
#include "tests/print/printjobfixture.h"

#include <gtest/gtest.h>

namespace {

class EntryLevyReminder : public kvbtest::FSaisieTest {
protected:
    void SetUp() override
    {
        FSaisieTest::SetUp();
        kvbtest::StartPrintEngine(path(QStringLiteral("work")));
        kvb::InstallOutputWindows(&output);
        kvb::InstallReportLastEntryNo([](const QString&, platform::db::Database) { return qint32(1); });
        kvb::InitOfficeFolders();
        kvb::CurrentUser().PROFIL = 99;
        kvb::WriteIniKey("PARAM", "MAJIFU", "1", path("windows/KVB.INI"));
        addAccount("", "44260000", "ETAT PRELEVEMENTS");
        kvb::WritePref(kvb::Pref::IfuComptePrelevementObligatoire, "44260000");
        db.Execute("INSERT INTO INTERV (ADR1, IFU_NOM, IFU_PREN, IFU_STATUT, IFU_BENEF, DELETED) VALUES ('MARTIN', 'MARTIN', 'PAUL', 0, 1, 0)");
        db.Execute("INSERT INTO IFU_IMPOT (DATE, NUMINTERV, NUMCPT41, ECR_DATE, ECR_NOECR, INTERET, ASSIETTE, TAUX1, PREL1, TAUX2, PREL2, "
                   "PREL2_1, PREL2_2, PREL2_3, CONTREPASSE, SIMULATION) VALUES (?, ?, ?, ?, 8, 100, 100, 12.8, 12.8, 17.2, 17.2, 9.2, "
                   "0.5, 7.5, 0, 0)",
                   {QDate(2026, 2, 10), qint32(number("SELECT MAX(NUM) FROM INTERV")), client, QDate(2026, 2, 10)});
        kvb::declarations::RegisterMenuCommands(commands, [this] { return &area; });
    }

    void TearDown() override
    {
        if (auto* history = platform::ui::FindForm<kvb::FHistoIFU>())
            history->Unload();
        kvb::InstallIfuHistoryLink({});
        kvb::InstallOutputWindows(nullptr);
        kvb::InstallReportLastEntryNo(nullptr);
        kvbtest::StopPrintEngine();
        FSaisieTest::TearDown();
    }

    kvbtest::PdfOutput output;
};

TEST_F(EntryLevyReminder, TheOnlineDeclarationsAidPrintedFromTheReminder)
{
    makeFile("data/ANX/IFU/IFU.TXT", "[2777]\r\nMILLESIME=2018\r\n");
    dialogs.AnswerMsgBox(platform::ui::vbNo, "la télédéclaration 2777 du mois 02/2026 avant le 15/03/2026.\r\n\r\nCette opération a-t-elle été faite ?");
    dialogs.AnswerMsgBox(platform::ui::vbYes, "Voulez-vous imprimer le document 'Aide à la déclaration 2777'");
    kvb::entry::StartEntryWindow(*window, false, commands);
    EXPECT_EQ(output.titles, QStringList({"Aide à la télédéclaration mensuelle 2777"}));
    EXPECT_EQ(platform::ui::FindForm<kvb::FHistoIFU>(), nullptr) << "the aid closed the history window";
    EXPECT_NE(kvb::entry::OpenFSaisie(), nullptr) << "the entry window stays";
}

TEST_F(EntryLevyReminder, ThePaperFormsAidShowsTheMonthAndClosesTheEntryWindow)
{
    dialogs.AnswerMsgBox(platform::ui::vbYes, "Voulez-vous imprimer ce document d'aide maintenant ?");
    kvb::entry::StartEntryWindow(*window, false, commands);
    EXPECT_EQ(kvb::entry::OpenFSaisie(), nullptr);
    auto* history = platform::ui::FindForm<kvb::FHistoIFU>();
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(history->Combo1->currentText(), "02/2026");
    EXPECT_EQ(history->SSDBGrid1->rowCount(), 1);
    EXPECT_TRUE(output.titles.isEmpty());
}

} // namespace
