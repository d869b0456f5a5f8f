// The annual declaration tabs of the IFU history window on a year of levies: tab 2 builds the
// TD-RCM and checks it, a record shows its zones with the missing ones in red, a double click
// corrects the beneficiary and its row turns "OK", and the file goes to the desktop with the year
// marked as declared; the records are searched by beneficiary; tab 3 builds the TD-DE.
#include "accounts/ui/parties/finterv.h"
#include "accounts/ui/search/dfindinterv.h"
#include "core/ini/inikeys.h"
#include "declarations/ui/declarationsmenucommands.h"
#include "declarations/ui/ifu/fhistoifu.h"
#include "declarations/ui/ifu/ifuofficeparams.h"
#include "entry/levies/ifuhistorylink.h"
#include "platform/ui/windows/forms.h"
#include "print/layout/reportheaderentryno.h"
#include "print/output/outputwindows.h"
#include "tests/declarations/pdfoutput.h"
#include "tests/print/printjobfixture.h"
#include "tests/declarations/ifu/tdfilefixture.h"
#include "tests/support/whenshownmodal.h"

#include <QCoreApplication>
#include <QDir>
#include <QMdiArea>
#include <gtest/gtest.h>

namespace {

using platform::ui::vbOK;

class FHistoIfuDeclarationsTest : public kvbtest::TdFileTest {
protected:
    void SetUp() override
    {
        TdFileTest::SetUp();
        kvbtest::StartPrintEngine(path(QStringLiteral("work")));
        kvb::InstallOutputWindows(&output);
        kvb::InstallReportLastEntryNo([](const QString&, platform::db::Database) { return qint32(1); });
        kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("15/03/2024"));
        kvb::CurrentUser().PROFIL = 99;
        home = qgetenv("HOME");
        qputenv("HOME", path("home").toUtf8());
        QDir().mkpath(path("home/Desktop"));
        area.show();
        kvb::declarations::RegisterMenuCommands(commands, [this] { return &area; });
        dupont = person("DUPONT", {{"IFU_PREN", "Jean"}, {"IFU_NAISS_DT", QDate(1970, 5, 12)}, {"IFU_NAISS_PAYS", "FRANCE"},
                                   {"IFU_NAISS_DPT", "75"}, {"IFU_NAISS_COMMUNE", "PARIS"}, {"IFU_PAYS", "FRANCE"}, {"IFU_RESIDENT", 1}});
        martin = person("MARTIN", {{"IFU_PREN", "Paul"}, {"IFU_NAISS_DT", QDate(1960, 1, 2)}, {"IFU_NAISS_PAYS", "ALLEMAGNE"},
                                   {"IFU_PAYS", "ALLEMAGNE"}, {"IFU_RESIDENT", 2}});
        paid(dupont, QDate(2024, 2, 10), 100, 12.8);
        paid(martin, QDate(2024, 2, 11), 300, 38.4);
    }

    void TearDown() override
    {
        if (auto* open = platform::ui::FindForm<kvb::FHistoIFU>())
            open->Unload();
        kvb::InstallIfuHistoryLink({});
        kvb::InstallIfuOfficeParams({});
        kvb::InstallOutputWindows(nullptr);
        kvb::InstallReportLastEntryNo(nullptr);
        kvbtest::StopPrintEngine();
        qputenv("HOME", home);
        TdFileTest::TearDown();
    }

    kvb::FHistoIFU& opened()
    {
        EXPECT_TRUE(commands.Run("MenuEtat", 28));
        kvb::FHistoIFU* window = platform::ui::FindForm<kvb::FHistoIFU>();
        EXPECT_NE(window, nullptr);
        return *window;
    }

    static QString cell(const QTableWidget* grid, int row, int column)
    {
        const QTableWidgetItem* item = grid->item(row, column);
        return item ? item->text() : QString();
    }

    static int zoneRow(const QTableWidget* grid, const QString& code)
    {
        for (int row = 0; row < grid->rowCount(); ++row)
            if (cell(grid, row, 0) == code)
                return row;
        return -1;
    }

    QString ifuData(const char* key) const
    {
        return kvb::ReadIniKey("RCM2024", key, "-", kvb::OfficeFolders().Ifu + "IFU_DATA.TXT");
    }

    QMdiArea area;
    kvb::MenuCommands commands;
    kvbtest::PdfOutput output;
    QByteArray home;
    qint32 dupont = 0, martin = 0;
};

TEST_F(FHistoIfuDeclarationsTest, RcmBuiltCorrectedAndHandedOver)
{
    kvb::FHistoIFU& window = opened();
    dialogs.AnswerMsgBox(vbOK, "Plus de 5% des bénéficiaires (1 sur 4, soit 25%) présentent une anomalie sur la rubrique R123");
    window.SSTab1->setCurrentIndex(2);
    ASSERT_EQ(window.SSDBGrid4->rowCount(), 6);
    EXPECT_EQ(window.FichierTD(), kvb::OfficeFolders().Ifu + "TELETD\\TD-RCM - 2024 - INITIALE.txt");
    EXPECT_EQ(cell(window.SSDBGrid4, 1, 2), "DUPONT Jean");
    EXPECT_EQ(cell(window.SSDBGrid4, 1, 7), "1 anomalie (R123)");
    EXPECT_EQ(cell(window.SSDBGrid4, 3, 7), "OK");
    EXPECT_EQ(window.lblAnomalie->text(), "Cette déclaration comporte 1 anomalie ! ");
    EXPECT_FALSE(window.Picture8->isHidden()) << "the hint to double-click";
    EXPECT_TRUE(window.Picture6->isHidden()) << "the directive note is tab 3's";
    EXPECT_EQ(window.Command5->text(), "Télédéclaration 'TD-RCM'...");
    EXPECT_EQ(ifuData("2561-NBENEF"), "2");

    window.SSDBGrid4->setCurrentCell(1, 1);
    const int r123 = zoneRow(window.MSFlexGrid2, "R123");
    ASSERT_GE(r123, 0);
    EXPECT_TRUE(cell(window.MSFlexGrid2, r123, 1).endsWith(" [obligatoire]"));
    EXPECT_EQ(window.MSFlexGrid2->item(r123, 1)->foreground().color(), QColor(255, 0, 0));

    // The anomaly report.
    EXPECT_FALSE(window.Command12->isHidden());
    window.Command12->click();
    EXPECT_EQ(output.titles, QStringList{"Déclaration RCM - 2561 - Rapport d'anomalies"});
    EXPECT_EQ(output.pdfs, 1);

    // The paper forms warn of the anomalies first; "Non" prints nothing.
    dialogs.AnswerMsgBox(platform::ui::vbNo, "Ces déclarations contiennent 1 anomalie(s) figurant en rouge dans la grille !\r\n\r\n"
                                             "Voulez-vous vraiment les imprimer ?");
    window.Command4->click();
    EXPECT_EQ(output.pdfs, 1);

    // Refused while the communes are missing.
    dialogs.AnswerMsgBox(vbOK, "contient 1 anomalie(s) figurant en rouge");
    window.Command5->click();
    EXPECT_EQ(ifuData("TD-RCM-DONE"), "-");

    // The amounts record only explains which line to use.
    window.SSDBGrid4->setCurrentCell(2, 1);
    dialogs.AnswerMsgBox(vbOK, "Pour modifier un bénéficiaire, double-cliquez sur une ligne 'R1 - BÉNÉFICIAIRE'.");
    window.SSDBGrid4_DblClick();

    // The beneficiary corrected in its party window.
    window.SSDBGrid4->setCurrentCell(1, 1);
    kvbtest::WhenShownModal<kvb::FInterv>([this](kvb::FInterv& party) {
        EXPECT_EQ(party.numINTERV, dupont);
        EXPECT_TRUE(party.IntervQuietMode) << "no question about a resident abroad from the history";
        db.Execute("UPDATE INTERV SET IFU_NAISS_INSEE='75056' WHERE NUM=?", {dupont});
        party.Hide();
    });
    window.SSDBGrid4_DblClick();
    EXPECT_EQ(cell(window.SSDBGrid4, 1, 7), "OK");
    EXPECT_EQ(window.SSDBGrid4->currentRow(), 1);
    EXPECT_EQ(window.AnomalyTotal(), 0);
    EXPECT_EQ(window.lblAnomalie->text(), "Aucune anomalie détectée dans cette déclaration ");
    EXPECT_TRUE(window.Picture8->isHidden());
    EXPECT_TRUE(window.Command12->isHidden());

    dialogs.AnswerMsgBox(vbOK, "a été placé sur le bureau.");
    window.Command5->click();
    const QStringList desktop = QDir(path("home/Desktop")).entryList(QDir::Files);
    ASSERT_EQ(desktop.size(), 1);
    EXPECT_TRUE(desktop.first().endsWith(" - TD-RCM2024.txt"));
    EXPECT_EQ(ifuData("TD-RCM-DONE"), "1");

    // The paper forms, one page per beneficiary, to PDF.
    EXPECT_TRUE(window.Command4->isEnabled());
    EXPECT_EQ(window.Command4->text(), "Déclarations '2561'...");
    window.Command4->click();
    EXPECT_EQ(output.titles.last(), "Déclarations annuelles 2561");
    EXPECT_EQ(output.pdfs, 2);

    // The statements 2561-TER handed to the beneficiaries.
    ASSERT_FALSE(window.Command6->isHidden());
    EXPECT_TRUE(window.Command6->isEnabled());
    window.Command6->click();
    EXPECT_EQ(output.titles.last(), "Déclarations annuelles 2561-TER");
    EXPECT_EQ(output.pdfs, 3);

    // The office's own record is corrected in the general parameters.
    int parameters = 0;
    commands.Add("MenuCompta", 31, [&parameters](int) { ++parameters; });
    window.SSDBGrid4->setCurrentCell(0, 1);
    window.SSDBGrid4_DblClick();
    EXPECT_EQ(parameters, 1);
    EXPECT_EQ(cell(window.SSDBGrid4, 0, 7), "OK");
    EXPECT_EQ(window.SSDBGrid4->currentRow(), 0);
}

TEST_F(FHistoIfuDeclarationsTest, RecordsSearchedByBeneficiary)
{
    kvb::FHistoIFU& window = opened();
    dialogs.AnswerMsgBox(vbOK, "Plus de 5% des bénéficiaires");
    window.SSTab1->setCurrentIndex(2);
    EXPECT_EQ(window.Combo2[2].currentIndex(), 1);
    EXPECT_FALSE(window.Combo2[2].isEnabled()) << "the records are searched by beneficiary only";
    window.Text3[2].setText("MARTIN");
    // The search dialog answers its only match.
    kvbtest::WhenShownModal<kvb::DFindInterv>([](kvb::DFindInterv& find) { find.Hide(); });
    QString message;
    EXPECT_TRUE(window.ValidControl(2, message));
    EXPECT_EQ(window.BeneficiaryTarget(), martin);
    EXPECT_EQ(window.SSDBGrid4->currentRow(), 3);
    EXPECT_EQ(cell(window.SSDBGrid4, 3, 2), "MARTIN Paul");
    dialogs.AnswerMsgBox(vbOK, "Le début de la liste est atteinte !");
    window.Command2_Click(6);
    EXPECT_EQ(window.SSDBGrid4->currentRow(), 3) << "the first record of the beneficiary stays selected";
    window.SSDBGrid4->setCurrentCell(0, 1);
    window.Command2_Click(8);
    EXPECT_EQ(window.SSDBGrid4->currentRow(), 3);
}

TEST_F(FHistoIfuDeclarationsTest, DirectiveTab)
{
    kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("15/03/2015"));
    db.Execute("UPDATE IFU_IMPOT SET [DATE]=DateAdd('yyyy', -9, [DATE])");
    kvb::FHistoIFU& window = opened();
    ASSERT_TRUE(window.SSTab1->isTabVisible(3));
    window.Combo3->setCurrentIndex(window.Combo3->findText("2015"));
    window.SSTab1->setCurrentIndex(3);
    ASSERT_EQ(window.SSDBGrid4->rowCount(), 3);
    EXPECT_EQ(cell(window.SSDBGrid4, 1, 1), "B - Bénéficiaire");
    EXPECT_EQ(cell(window.SSDBGrid4, 1, 2), "MARTIN Paul");
    EXPECT_FALSE(window.Picture6->isHidden());
    EXPECT_TRUE(window.Command6->isHidden());
    EXPECT_EQ(window.Command5->text(), "Télédéclaration 'TD-DE'...");
    EXPECT_EQ(window.lblAnomalie->text(), "Aucune anomalie détectée dans cette déclaration ");

    // The tip box above the file button speaks of the 2561-Quater.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(window.Command5, &enter);
    EXPECT_FALSE(window.Picture7->isHidden());
    EXPECT_EQ(window.lTooltipTitre->text(), "Télédéclaration 'TD-DE'...");
    EXPECT_TRUE(window.lTooltipText->text().startsWith("Génération du fichier informatisé contenant l'ensemble des déclarations 2561-Quater"));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(window.Command5, &leave);
    EXPECT_TRUE(window.Picture7->isHidden());
}

} // namespace
