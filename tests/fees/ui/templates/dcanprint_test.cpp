// The "Canevas" menu's prints driven offscreen from "Traitement des canevas...": the open template
// printed from "Imprimer..." and "Imprimer avec graphique...", and the list of the templates of
// the tariff asked for from "Imprimer la liste...".
#include "core/settings/globalsettings.h"
#include "fees/templateedit/document/canevasfiles.h"
#include "print/layout/reportheaderentryno.h"
#include "print/ui/dialog/printdialogwindow.h"
#include "tests/core/questionscript.h"
#include "tests/fees/ui/templates/dcanfixture.h"
#include "tests/print/pdfprinter.h"
#include "tests/print/pdftext.h"
#include "tests/print/printjobfixture.h"

#include <QComboBox>
#include <QFile>

namespace {

class DCanPrintTest : public kvbtest::DCanTest {
protected:
    void SetUp() override
    {
        DCanTest::SetUp();
        kvbtest::StartPrintEngine(path(QStringLiteral("work")));
        kvb::InstallReportLastEntryNo([](const QString&, platform::db::Database) { return qint32(1); });
    }
    void TearDown() override
    {
        kvb::InstallReportLastEntryNo(nullptr);
        kvbtest::StopPrintEngine();
        DCanTest::TearDown();
    }
    static void PrintWhenAsked()
    {
        kvbtest::WhenShownModal<kvb::PrInit>([](kvb::PrInit& dialog) { dialog.Command1_Click(0); });
    }
};

TEST_F(DCanPrintTest, BothTemplatePrintEntriesPrintTheOpenTemplate)
{
    kvb::DCan* window = OpenTemplate("VENTE");
    ASSERT_NE(window, nullptr);
    for (const int entry : {10, 11}) {
        const QString paper = path(QStringLiteral("paper%1.pdf").arg(entry));
        {
            const kvbtest::ScopedPdfPrinter printer(paper);
            PrintWhenAsked();
            ASSERT_TRUE(commands.Run("MenuCanevas", entry));
        }
        const QString printed = kvbtest::PdfText(paper);
        for (const char* text : {"Canevas : VENTE", "Tarif décret du 8 mars 1978, modifié", "Coeff./Prix", "47200000", "Frais"})
            EXPECT_TRUE(printed.contains(QString::fromUtf8(text))) << entry << ' ' << text << printed.toStdString();
        EXPECT_TRUE(window->MSFlexGrid1->isEnabled());
    }
}

TEST_F(DCanPrintTest, TheTemplateListOfTheTariffAsked)
{
    ASSERT_TRUE(OpenTemplatesWindow());
    const QStringList versions{QString::fromUtf8("décret du 28 février 2020"), QString::fromUtf8("décret du 26 février 2016"),
                               QString::fromUtf8("décret du 8 mars 1978, modifié")};
    kvbtest::QuestionScript questions;
    questions.SetItems("Combo4", versions);
    questions.Answer(56, 0);
    ASSERT_TRUE(commands.Run("MenuCanevas", 12)) << "cancelled: nothing";
    EXPECT_EQ(kvb::ReadPref(kvb::Pref::DecretParDefautCanevas), "2") << "the 1978 decree stays proposed";

    questions.Answer(56, 1, {{"Combo4", versions[1]}});
    ASSERT_TRUE(commands.Run("MenuCanevas", 12)) << "the 2016 folder holds no template: no print dialog";
    EXPECT_EQ(kvb::ReadPref(kvb::Pref::DecretParDefautCanevas), "1");

    const QString paper = path(QStringLiteral("list.pdf"));
    {
        const kvbtest::ScopedPdfPrinter printer(paper);
        PrintWhenAsked();
        questions.Answer(56, 1, {{"Combo4", versions[2]}});
        ASSERT_TRUE(commands.Run("MenuCanevas", 12));
    }
    EXPECT_EQ(kvb::ReadPref(kvb::Pref::DecretParDefautCanevas), "2") << "the decree option of 1978";
    const QString printed = kvbtest::PdfText(paper);
    for (const char* text : {"Liste des CANEVAS", "Tarif décret du 8 mars 1978, modifié", "TRESOR", "VENTE"})
        EXPECT_TRUE(printed.contains(QString::fromUtf8(text))) << text << printed.toStdString();
}

// The list of a tariff printed, "Ouvrir..." proposes the folder of that tariff, and the list
// proposes it again.
TEST_F(DCanPrintTest, TheTariffOfThePrintedListIsTheOneOuvrirProposesNext)
{
    kvb::GlobalSettings& settings = kvb::Settings();
    const kvb::GlobalSettings saved = settings;
    settings.Tariff2020On = true;
    settings.Tariff2020Start = QStringLiteral("01/07/2020");
    ASSERT_TRUE(OpenTemplatesWindow());
    kvbtest::QuestionScript questions;
    questions.SetItems("Combo4", {QString::fromUtf8("décret du 28 février 2020"), QString::fromUtf8("décret du 26 février 2016"),
                                  QString::fromUtf8("décret du 8 mars 1978, modifié")});
    questions.Answer(56, 1, {{"Combo4", QString::fromUtf8("décret du 28 février 2020")}});
    ASSERT_TRUE(commands.Run("MenuCanevas", 12)) << "the 2020 folder holds no template: no print dialog";
    EXPECT_EQ(kvb::ReadPref(kvb::Pref::DecretParDefautCanevas), "3");
    EXPECT_EQ(kvb::MillesimeOfCanevasDecree(3), 2);

    int proposed = -1;
    kvbtest::WhenShownModal<kvb::DOpenSav>([&proposed](kvb::DOpenSav& dialog) {
        proposed = dialog.Combo4->currentData().toInt();
        dialog.Command1[1]->click();
    });
    commands.Run("MenuCanevas", 1);
    EXPECT_EQ(proposed, 3) << "the 2020 decree, not 1978";
    EXPECT_EQ(kvb::ReadPref(kvb::Pref::DecretParDefautCanevas), "3");
    settings = saved;
}

} // namespace
