#include "core/commands/menucommands.h"
#include "fees/ui/tariff/dvarjtx.h"
#include "fees/ui/menus/feemenucommands.h"
#include "platform/ui/windows/forms.h"
#include "print/layout/reportheaderentryno.h"
#include "print/ui/dialog/printdialogwindow.h"
#include "tests/fees/tariff/tariffschemafixture.h"
#include "tests/print/pdfprinter.h"
#include "tests/print/pdftext.h"
#include "tests/print/printjobfixture.h"
#include "tests/support/dialogscript.h"
#include "tests/support/whenshownmodal.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

class DVarJTXPrint : public kvbtest::TariffSchemaTest {
protected:
    void SetUp() override
    {
        TariffSchemaTest::SetUp();
        kvbtest::StartPrintEngine(path(QStringLiteral("work")));
        kvb::InstallReportLastEntryNo([](const QString&, platform::db::Database) { return qint32(0); });
        kvb::CurrentUser().PROFIL = 99;
        kvb::fees::RegisterMenuCommands(commands);
    }

    void TearDown() override
    {
        if (auto* open = platform::ui::FindForm<kvb::DVarJTX>())
            open->Unload();
        kvb::CurrentUser() = {};
        kvb::InstallReportLastEntryNo(nullptr);
        kvbtest::StopPrintEngine();
        TariffSchemaTest::TearDown();
    }

    // The view's list printed from "Imprimer" to a PDF printer.
    QString printed(int decree, int view)
    {
        EXPECT_TRUE(commands.Run(QStringLiteral("MenuTaxe"), 11));
        kvb::DVarJTX& window = *platform::ui::FindForm<kvb::DVarJTX>();
        window.Combo4->setCurrentIndex(decree);
        window.Combo4->activated(decree);
        window.Option1[std::size_t(view)]->click();
        const QString paper = path(QStringLiteral("paper%1.pdf").arg(view));
        {
            const kvbtest::ScopedPdfPrinter printer(paper);
            kvbtest::WhenShownModal<kvb::PrInit>([](kvb::PrInit& dialog) { dialog.Command1_Click(0); });
            window.Command1[4]->click();
        }
        return kvbtest::PdfText(paper);
    }

    kvb::MenuCommands commands;
    kvbtest::DialogScript dialogs;
};

TEST_F(DVarJTXPrint, FormalityLinesPrintWithTheLatestValueOfTheirTariff)
{
    Variable("TII", "5", "01/01/2020", 1);
    Variable("TII", "7", "01/01/2023", 1);
    db.Execute("INSERT INTO VARFORM (TARIF, LIB, NUMTALVO) VALUES ('TII', 'REQUISITION', 0)");
    db.Execute("INSERT INTO VARFORM (TARIF, LIB, NUMTALVO) VALUES ('TZZ', 'SANS TARIF', 0)");
    const QString text = printed(2, 1);
    EXPECT_TRUE(text.contains(QStringLiteral("Formalités"))) << text.toStdString();
    // The PDF's text reads the two blanks before the parenthesis as one.
    EXPECT_TRUE(text.simplified().contains(QStringLiteral("TII (7)"))) << text.toStdString();
    EXPECT_FALSE(text.simplified().contains(QStringLiteral("TZZ ("))) << "a code without a variable prints without parenthesis";
}

TEST_F(DVarJTXPrint, ArticlesPrintWithTheirMarks)
{
    Article({.prefix = "D2020_", .number = 5, .reference = "A. 444-5", .lib = "Acte de notoriété", .value = "10", .kind = 2, .r10 = 1});
    const QString text = printed(0, 3);
    EXPECT_TRUE(text.contains(QStringLiteral("Articles A. 444 du décret du 28 février 2020"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Acte de notoriété")));
    EXPECT_TRUE(text.contains(QStringLiteral("max 20%")));
}

} // namespace
