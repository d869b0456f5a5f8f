#include "core/commands/menucommands.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/programini.h"
#include "core/users/currentuser.h"
#include "platform/os/ini/inifile.h"
#include "platform/uiservices/msgbox.h"
#include "print/layout/reportheaderentryno.h"
#include "print/pagelayout/pagelayoutvalues.h"
#include "print/ui/dialog/ddateannexe.h"
#include "print/ui/dialog/printdialogwindow.h"
#include "reports/ui/reportmenucommands.h"
#include "tests/reports/ui/reportmenufixture.h"
#include "tests/print/pagelayoutwriter.h"
#include "tests/print/pdfprinter.h"
#include "tests/print/pdftext.h"
#include "tests/print/printjobfixture.h"
#include "tests/support/dialogscript.h"
#include "tests/support/whenshownmodal.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

class AnnexMenu : public kvbtest::ReportMenuTest {
protected:
    void TearDown() override
    {
        kvb::LayoutValues() = kvb::PageLayoutValues{};
        ReportMenuTest::TearDown();
    }

    // The entry run with its date answered, printed to a PDF printer; its text.
    QString printedFromMenu(int entry, const QString& date)
    {
        const QString paper = path(QStringLiteral("paper%1.pdf").arg(entry));
        {
            const kvbtest::ScopedPdfPrinter printer(paper);
            kvbtest::WhenShownModal<kvb::DdateAnnexe>([date, entry](kvb::DdateAnnexe& dialog) {
                EXPECT_EQ(dialog.Text1->text(), "15/04/2024") << entry;
                EXPECT_EQ(dialog.Check1->isHidden(), entry != 17 && entry != 18) << "the breakdown box of the dashboards";
                dialog.Text1->setText(date);
                kvbtest::WhenShownModal<kvb::PrInit>([](kvb::PrInit& print) { print.Command1_Click(0); });
                dialog.Command1_Click(0);
            });
            EXPECT_TRUE(commands.Run(QStringLiteral("MenuEtat"), entry));
        }
        return QFile::exists(paper) ? kvbtest::PdfText(paper) : QString();
    }

    void writeLayout(const QString& name, const QString& label, const QString& field)
    {
        kvb::PageLayoutFile layout;
        layout.LayoutVersion = 2;
        layout.Texts = {kvbtest::LayoutText(15, 15, 120, 8, label), kvbtest::LayoutText(140, 15, 40, 8, field)};
        ASSERT_TRUE(kvbtest::WritePageLayout(path("data/Anx/" + name), kvbtest::EncodePageLayout(layout)));
    }

};

TEST_F(AnnexMenu, TheSituationPrintsAtTheDateAnswered)
{
    const QString text = printedFromMenu(8, "31/03/2024");
    EXPECT_TRUE(text.contains("Situation bilantielle")) << text.toStdString();
    EXPECT_TRUE(text.contains("Limitée au 31/03/2024"));
    EXPECT_TRUE(text.contains("51200000 BANQUE CDC"));
    EXPECT_TRUE(text.contains("RESULTAT BENEFICIAIRE"));
}

TEST_F(AnnexMenu, TheDashboardComputesItsFormulasIntoItsPages)
{
    QDir().mkpath(path("data/Anx"));
    QFile formulas(path("data/Anx/TDB_2011.ANX"));
    ASSERT_TRUE(formulas.open(QIODevice::WriteOnly));
    formulas.write("N005=NUM7061CC 'fees\r\nN006=NUM512SD\r\n");
    formulas.close();
    writeLayout("TDB1_2011.for", "PRODUITS DU MOIS", "[5");
    writeLayout("TDB3_2011.for", "TRESORERIE", "[6");
    writeLayout("TDB4_2011.for", "EMOLUMENTS FIXES", "[804");
    writeLayout("TDB2_2011.for", "FIN DU TABLEAU", "");
    const QString text = printedFromMenu(17, "15/04/2024");
    EXPECT_TRUE(text.contains("PRODUITS DU MOIS")) << text.toStdString();
    const QString pages = text.left(text.indexOf("INFORMATIONS COMPLEMENTAIRES"));
    EXPECT_EQ(pages.count("250,00"), 3) << "the fees, the bank and the added fee statement";
    EXPECT_TRUE(pages.contains("FIN DU TABLEAU"));
    EXPECT_TRUE(text.contains("5. Comptes clients")) << "the complementary page follows the layouts";
}

TEST_F(AnnexMenu, ADashboardPrintedForAnEarlierDayKeepsItsValues)
{
    QDir().mkpath(path("data/Anx"));
    QFile formulas(path("data/Anx/TDB_2011.ANX"));
    ASSERT_TRUE(formulas.open(QIODevice::WriteOnly));
    formulas.write("N139=NUM512SD\r\n");
    formulas.close();
    writeLayout("TDB1_2011.for", "PRODUITS DU MOIS", "[5");
    writeLayout("TDB3_2011.for", "TRESORERIE", "[6");
    writeLayout("TDB4_2011.for", "EMOLUMENTS FIXES", "[804");
    writeLayout("TDB2_2011.for", "FIN DU TABLEAU", "");
    const auto kept = [this](const QDate& day) {
        platform::db::Recordset rs = db.OpenRecordset("SELECT COUNT(*) AS N FROM VALENR WHERE [DATE]=?", 4, {day});
        const int n = int(rs.Value("N").number());
        rs.Close();
        return n;
    };
    printedFromMenu(17, "15/04/2024");
    EXPECT_EQ(kept(QDate(2024, 4, 15)), 0) << "the accounting day's values are kept by its closing";
    printedFromMenu(17, "31/03/2024");
    EXPECT_EQ(kept(QDate(2024, 3, 31)), 20);
}

TEST_F(AnnexMenu, TheTimeOfTheDashboardIsShownWhenTheOfficeAsksForIt)
{
    kvb::SetProgramIniPath(path("KVB.INI"));
    platform::WritePrivateProfileString(QStringLiteral("PARAM"), QStringLiteral("DUREE_TDB"), QStringLiteral("1"), kvb::ProgramIniPath());
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Le fichier de formules 8899.ANX est introuvable !");
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Durée TDB : 00:");
    printedFromMenu(21, "15/04/2024");
    dialogs.VerifyAllUsed();
    kvb::SetProgramIniPath(QString());
}

TEST_F(AnnexMenu, TheBreakdownBoxPrintsTheDashboardWithItsHeadingsBrokenDownForAllowedUsers)
{
    QDir().mkpath(path("data/Anx"));
    QFile formulas(path("data/Anx/TDB_2011.ANX"));
    ASSERT_TRUE(formulas.open(QIODevice::WriteOnly));
    formulas.write("N005=NUM7061CC 'fees\r\nN006=NUM512SD\r\n");
    formulas.close();
    writeLayout("TDB1_2011.for", "PRODUITS DU MOIS", "[5");
    writeLayout("TDB3_2011.for", "TRESORERIE", "[6");
    writeLayout("TDB4_2011.for", "EMOLUMENTS FIXES", "[804");
    writeLayout("TDB2_2011.for", "FIN DU TABLEAU", "");
    const QString paper = path("breakdown.pdf");
    {
        const kvbtest::ScopedPdfPrinter printer(paper);
        kvbtest::WhenShownModal<kvb::DdateAnnexe>([](kvb::DdateAnnexe& dialog) {
            dialog.Check1->setChecked(true);
            kvbtest::WhenShownModal<kvb::PrInit>([](kvb::PrInit& print) { print.Command1_Click(0); });
            dialog.Command1_Click(0);
        });
        EXPECT_TRUE(commands.Run(QStringLiteral("MenuEtat"), 17));
    }
    const QString text = kvbtest::PdfText(paper);
    EXPECT_TRUE(text.contains("PRODUITS DU MOIS")) << text.toStdString();
    EXPECT_TRUE(text.contains("Ventilation des rubriques"));

    kvb::CurrentUser().PROFIL = 2; // a collaborator let into the dashboard
    kvb::CurrentUser().COMPTA2 = 1;
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Vos droits d'accès n'autorisent pas l'accès à l'édition du Tableau de bord avec ventilation");
    kvbtest::WhenShownModal<kvb::DdateAnnexe>([](kvb::DdateAnnexe& dialog) {
        dialog.Check1->setChecked(true);
        dialog.Command1_Click(0);
    });
    EXPECT_TRUE(commands.Run(QStringLiteral("MenuEtat"), 17));
}

TEST_F(AnnexMenu, ADateAfterTheAccountingDateOrAMissingFileIsRefused)
{
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, "La date ne peut pas être supérieure à la dernière journée comptable !");
    kvbtest::WhenShownModal<kvb::DdateAnnexe>([](kvb::DdateAnnexe& dialog) {
        dialog.Text1->setText("16/04/2024");
        dialog.Command1_Click(0);
    });
    EXPECT_TRUE(commands.Run(QStringLiteral("MenuEtat"), 19));
    dialogs.VerifyAllUsed();

    dialogs.AnswerMsgBox(platform::ui::vbOK, "Le fichier de formules 8899.ANX est introuvable !");
    const QString paper = path("none.pdf");
    {
        const kvbtest::ScopedPdfPrinter printer(paper);
        kvbtest::WhenShownModal<kvb::DdateAnnexe>([](kvb::DdateAnnexe& dialog) {
            kvbtest::WhenShownModal<kvb::PrInit>([](kvb::PrInit& print) { print.Command1_Click(0); });
            dialog.Command1_Click(0);
        });
        EXPECT_TRUE(commands.Run(QStringLiteral("MenuEtat"), 21));
    }
    EXPECT_FALSE(QFile::exists(paper)) << "nothing printed";
}

} // namespace
