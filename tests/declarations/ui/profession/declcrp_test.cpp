// The CRPCEN declaration from the prints menu: refused without the office's numbers, typed
// through the keyboard (fields, grid cells, payment mode), closed, reopened and printed to PDF
// over layouts reading its stored values; the Alsace-Moselle layout and the period change.
#include "core/records/prefs/prefs.h"
#include "core/settings/officearea.h"
#include "core/users/currentuser.h"
#include "declarations/ui/declarationsmenucommands.h"
#include "declarations/ui/profession/declcrp.h"
#include "platform/ui/windows/forms.h"
#include "print/job/format/printjobplayer.h"
#include "print/job/printjobstate.h"
#include "print/output/outputwindows.h"
#include "print/pagelayout/pagelayoutvalues.h"
#include "tests/declarations/pdfoutput.h"
#include "tests/print/pagelayoutwriter.h"
#include "tests/print/printjobfixture.h"
#include "tests/schema/schemadbfixture.h"
#include "tests/support/dialogscript.h"

#include <QMdiArea>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class DeclCrpTest : public kvbtest::SchemaDbTest {
protected:
    void SetUp() override
    {
        SchemaDbTest::SetUp();
        kvbtest::StartPrintEngine(path(QStringLiteral("work")));
        kvb::InstallOutputWindows(&output);
        kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("27/03/2026"));
        kvb::WritePref(kvb::Pref::NumeroSiret, QStringLiteral("12345678900011"));
        kvb::WritePref(kvb::Pref::Crpcen, QStringLiteral("4242"));
        kvb::CurrentUser().PROFIL = 99;
        area.show();
        kvb::declarations::RegisterMenuCommands(commands, [this] { return &area; });
        commands.Add(QStringLiteral("MenuCompta"), 31, [this](int) { ++parametersOpened; });
    }

    void TearDown() override
    {
        if (auto* open = platform::ui::FindForm<kvb::DeclCRP>())
            open->Unload();
        kvb::LayoutValues() = kvb::PageLayoutValues{};
        kvb::InstallOutputWindows(nullptr);
        kvb::SetOfficePostcode(QString());
        kvbtest::StopPrintEngine();
        SchemaDbTest::TearDown();
    }

    kvb::DeclCRP* opened()
    {
        EXPECT_TRUE(commands.Run("MenuEtat", 25));
        return platform::ui::FindForm<kvb::DeclCRP>();
    }

    // Typed into the field, then Enter as the keyboard framework receives it.
    void type(kvb::DeclCRP& window, const char* code, const char* text)
    {
        QLineEdit* box = window.Field(QString::fromLatin1(code));
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QString::fromUtf8(text));
        QTest::keyClick(box, Qt::Key_Return);
    }

    // A cell clicked, typed and left with Enter.
    void typeCell(kvb::DeclCRP& window, int grid, int line, int column, const char* text)
    {
        QTableWidget* table = window.MSFlexGrid1.at(std::size_t(grid));
        emit table->cellClicked(line - 1, column + 1);
        auto* editor = table->viewport()->findChild<QLineEdit*>(QStringLiteral("Text2"));
        ASSERT_NE(editor, nullptr);
        editor->setText(QString::fromUtf8(text));
        QTest::keyClick(editor, Qt::Key_Return);
    }

    static QString cell(kvb::DeclCRP& window, int grid, int line, int column)
    {
        const QTableWidgetItem* item = window.MSFlexGrid1.at(std::size_t(grid))->item(line - 1, column + 1);
        return item != nullptr ? item->text() : QString();
    }

    void writeLayout(const QString& name, const QStringList& codes)
    {
        QDir().mkpath(path(QStringLiteral("data/Anx")));
        kvb::PageLayoutFile layout;
        layout.LayoutVersion = 2;
        float y = 10;
        for (const QString& code : codes) {
            layout.Texts.append(kvbtest::LayoutText(15, y, 60, 5, code));
            y += 6;
        }
        ASSERT_TRUE(kvbtest::WritePageLayout(path(QStringLiteral("data/Anx/") + name), kvbtest::EncodePageLayout(layout)));
    }

    // The texts the last job drew, pages as "page n".
    static QStringList printed()
    {
        kvbtest::RecordingSink sink;
        kvb::PlayPrintJob(kvb::PrintJobEngine().JobPath, sink);
        QStringList shown;
        for (const QString& call : sink.calls) {
            if (call.startsWith(QLatin1String("page ")))
                shown.append(call);
            else if (call.startsWith(QLatin1String("text ")) && !call.contains(QLatin1String(" [] ")))
                shown.append(call.mid(call.indexOf(u'[') + 1, call.lastIndexOf(u']') - call.indexOf(u'[') - 1).trimmed());
        }
        return shown;
    }

    QMdiArea area;
    kvb::MenuCommands commands;
    kvbtest::PdfOutput output;
    kvbtest::DialogScript dialogs;
    int parametersOpened = 0;
};

TEST_F(DeclCrpTest, RefusedWithoutTheOfficesNumbers)
{
    kvb::WritePref(kvb::Pref::NumeroSiret, QString());
    const QString question = QStringLiteral("Les numéros CRPCEN et de SIRET doivent figurer sur la déclaration CRPCEN");
    dialogs.AnswerMsgBox(platform::ui::vbNo, question);
    EXPECT_EQ(opened(), nullptr);
    EXPECT_EQ(parametersOpened, 0);
    dialogs.AnswerMsgBox(platform::ui::vbYes, question);
    EXPECT_EQ(opened(), nullptr);
    EXPECT_EQ(parametersOpened, 1) << "the general parameters opened";
}

TEST_F(DeclCrpTest, TypedClosedReopenedAndPrinted)
{
    kvb::DeclCRP* window = opened();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Caption(), "Déclaration CRPCEN en euros");
    EXPECT_FALSE(window->SSTab1->isTabVisible(1)) << "the quarterly page is Alsace-Moselle's";
    EXPECT_EQ(window->Combo1[0]->currentText(), "MARS 2026") << "27/03: March";
    EXPECT_EQ(window->Combo1[0], window->focusWidget());

    type(*window, "2", "10000");
    type(*window, "3", "250");
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Le taux est obligatoire !");
    type(*window, "5", "");
    type(*window, "5", "12,5");
    EXPECT_EQ(window->Field("2")->text(), "10000");
    EXPECT_EQ(window->Field("4")->text(), "9 750,00");
    EXPECT_EQ(window->Field("5")->text(), "12,50");
    EXPECT_EQ(window->Field("6")->text(), "1 219,00");

    window->SSTab1->setCurrentIndex(2);
    typeCell(*window, 0, 1, 1, "1234,5");
    EXPECT_EQ(cell(*window, 0, 1, 1), "1 235,00");
    EXPECT_EQ(window->Field("18")->text(), "1 235,00") << "the salaries summed";
    type(*window, "21", "10");
    EXPECT_EQ(window->Field("22")->text(), "124,00");
    EXPECT_EQ(window->Field("7")->text(), "124,00") << "carried to the first page";
    EXPECT_EQ(window->Field("16")->text(), "1 343,00");

    window->SSTab1->setCurrentIndex(3);
    typeCell(*window, 2, 5, 0, "DUPONT Jean");
    typeCell(*window, 2, 5, 2, "71");
    EXPECT_EQ(cell(*window, 2, 5, 0), "DUPONT Jean");
    EXPECT_EQ(cell(*window, 2, 5, 2), "0000000000071");

    window->SSTab1->setCurrentIndex(0);
    window->Check("CHEQUE1")->click();
    window->Check("VIREMENT1")->click();
    EXPECT_FALSE(window->Check("CHEQUE1")->isChecked()) << "one payment mode";

    ASSERT_TRUE(window->Unload());
    window = opened();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Combo1[0]->currentIndex(), 2);
    EXPECT_EQ(window->Field("6")->text(), "1 219,00");
    EXPECT_EQ(window->Field("18")->text(), "1 235,00");
    EXPECT_EQ(cell(*window, 2, 5, 2), "0000000000071");
    EXPECT_TRUE(window->Check("VIREMENT1")->isChecked());

    writeLayout("CRPCEN1.for", {"[L0", "[L6", "[LVIREMENT1"});
    writeLayout("CRPCEN2.for", {"[L18"});
    writeLayout("CRPCEN3.for", {"[LT02-05/02"});
    window->CmdImprimer->click();
    EXPECT_EQ(output.titles, QStringList({"Déclaration CRPCEN en euros"}));
    EXPECT_EQ(output.pdfs, 1);
    const QStringList shown = printed();
    for (const char* value : {"1 219,00", "1 235,00", "0000000000071"})
        EXPECT_TRUE(shown.contains(QString::fromUtf8(value))) << value << " in " << shown.join(" | ").toStdString();
}

TEST_F(DeclCrpTest, TheAlsaceMoselleQuarter)
{
    kvb::SetOfficePostcode(QStringLiteral("67000"));
    kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("27/05/2026"));
    kvb::DeclCRP* window = opened();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->SSTab1->isTabVisible(0));
    EXPECT_EQ(window->SSTab1->currentIndex(), 1);
    EXPECT_EQ(window->Combo1[1]->currentText(), "2ème TRIMESTRE 2026");
    EXPECT_EQ(window->Combo1[1], window->focusWidget());
    type(*window, "102", "20000");
    type(*window, "105", "10");
    EXPECT_EQ(window->Field("106")->text(), "2 000,00");
    ASSERT_TRUE(window->Unload());
    EXPECT_EQ(db.OpenRecordset("SELECT TEXTE FROM DECLCRP WHERE LCODE='L0'").Value(u"TEXTE").text(), "1")
        << "the quarter shown, kept once";
}

TEST_F(DeclCrpTest, AnotherPeriodOffersToBlank)
{
    kvb::DeclCRP* window = opened();
    ASSERT_NE(window, nullptr);
    type(*window, "2", "5000");
    window->Combo1[0]->setCurrentIndex(4);
    emit window->Combo1[0]->activated(4);
    EXPECT_EQ(window->Field("2")->text(), "5000") << "an empty table: nothing asked";
    window->DeclSave();

    dialogs.AnswerMsgBox(platform::ui::vbNo, "Voulez-vous remettre à blanc la déclaration précédente avant de saisir ?");
    window->Combo1[0]->setCurrentIndex(5);
    emit window->Combo1[0]->activated(5);
    EXPECT_EQ(window->Field("2")->text(), "5000");

    dialogs.AnswerMsgBox(platform::ui::vbYes, "Voulez-vous remettre à blanc la déclaration précédente avant de saisir ?");
    window->Combo1[0]->setCurrentIndex(6);
    emit window->Combo1[0]->activated(6);
    EXPECT_TRUE(window->Field("2")->text().isEmpty());
    EXPECT_EQ(window->Combo1[0]->currentIndex(), 6) << "the period chosen, not the preset";

    dialogs.AnswerMsgBox(platform::ui::vbYes, "Voulez-vous vraiment remettre à blanc la déclaration ?");
    type(*window, "2", "7000");
    window->CmdRAZ->click();
    EXPECT_TRUE(window->Field("2")->text().isEmpty());
    EXPECT_EQ(window->Combo1[0]->currentIndex(), 2) << "blanking presets the period";
}

} // namespace

namespace {

TEST_F(DeclCrpTest, TheConjunctureFormIsNoLongerSent)
{
    dialogs.AnswerMsgBox(platform::ui::vbOK, "A la demande du CSN, l'envoi du formulaire n'est plus nécessaire.");
    EXPECT_TRUE(commands.Run("MenuEtat", 26));
}

TEST_F(DeclCrpTest, TheControlFromTheFeeMenu)
{
    EXPECT_TRUE(commands.Run("MenuTaxe", 17));
    EXPECT_EQ(output.titles, QStringList("Contrôle de la CRPCEN"));
    EXPECT_EQ(output.pdfs, 0) << "no posting to control";
}

} // namespace
