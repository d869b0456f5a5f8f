// "Facturation..." of the farm menu offscreen: the dialog's fields and checks, a period invoiced
// into the document, the list of the leases left without land tax opened after the run with its
// warning once, and "Factures sans calcul de taxes foncières..." by period or with nothing to show.
#include "accounts/records/classtable.h"
#include "core/records/prefs/prefs.h"
#include "farm/ui/invoicing/dfactferm.h"
#include "farm/ui/farmmenucommands.h"
#include "farm/ui/invoicing/fdivliste2.h"
#include "platform/os/processes/desktopopen.h"
#include "platform/os/paths/paths.h"
#include "print/letters/merge/letterprefs.h"
#include "print/letters/rtf/rtfmerge.h"
#include "rents/records/leasetemplates.h"
#include "rents/settings/rentsettings.h"
#include "tests/core/questionscript.h"
#include "tests/farm/farmdbfixture.h"
#include "tests/support/dialogscript.h"
#include "tests/support/qstringprint.h"
#include "tests/support/whenshownmodal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

using kvb::farm::DFactFerm;
using kvb::farm::FDivListe2;
using kvb::farm::MenuFermItem;
using platform::ui::vbOK;
using platform::ui::vbYes;

class DFactFermTest : public kvbtest::FarmDbTest {
protected:
    void SetUp() override
    {
        FarmDbTest::SetUp();
        kvb::SetClassesAux({{"41130000", "CLIENTS LOCATAIRES FERMAGES", 1}, {"41140000", "CLIENTS PROPRIETAIRES FERMAGES", 2}});
        kvb::farm::RegisterMenuCommands(commands, {.indexStore = [] { return platform::db::Database(); }});
        platform::SetDesktopOpener(QStringLiteral("/bin/true"));
        for (int month = 1; month <= 12; ++month)
            kvb::WritePref(kvb::Pref(120 + month), "15");
        for (const auto& [number, value] :
             std::vector<std::pair<int, QString>>{{74, "5"}, {76, "1000"}, {166, "0"}, {181, "0"}, {135, "2024"}, {112, "15/12/2025"}})
            kvb::WritePref(kvb::Pref(number), value);
        kvb::LoadParamLoyers();
        QDir().mkpath(path(QStringLiteral("letters")));
        kvb::WritePref(kvb::letterpref::DossierCourriers, path(QStringLiteral("letters")));
        const QString letterhead = platform::MapPath(kvb::RentLettersFolder() + QStringLiteral("Entête vierge.rtf"));
        QDir().mkpath(QFileInfo(letterhead).absolutePath());
        QFile out(letterhead);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("{\\rtf1\\ansi {\\fonttbl}\\pard ETUDE\\par }");
        out.close();
        dep = addDepartment("33", "GIRONDE");
        const qint32 owner = addAccount("4114", "000001", "PROPRIETAIRE");
        const qint32 tenant = addAccount("4113", "000001", "MARTIN");
        db.Execute("INSERT INTO BAILFERM (NOBAIL, NUMLOC, NUMPROP, NINI, TERMINE, PERFACT, MOISFACT, TAXE, TAXEHAB, TYPEBAIL, NUMDEP1, "
                   "NUMDEN1, QTDEN1, FACTIMPOT) VALUES ('000001', ?, ?, 1, 0, 3, '03/06/09/12', 2, 2, 0, ?, -1, 1000, 0)",
                   {tenant, owner, dep});
        lease = lastNum("BAILFERM");
    }
    void TearDown() override
    {
        platform::SetDesktopOpener(QString());
        kvb::SetClassesAux({});
        FarmDbTest::TearDown();
    }
    void staleCommune()
    {
        const qint32 commune = addCommune("012", "SAINT-JEAN", 1);
        db.Execute("UPDATE COMMUNE SET DTMAJ=? WHERE NUM=?", {QDate(2020, 10, 1), commune});
        addLandTax(lease, commune, 1000);
    }
    void run(MenuFermItem item) { commands.Run(QStringLiteral("MenuFerm"), int(item)); }

    kvb::MenuCommands commands;
    qint32 dep = 0;
    qint32 lease = 0;
};

TEST_F(DFactFermTest, FieldsAndChecksOfTheDialog)
{
    DFactFerm dialog;
    dialog.Load();
    EXPECT_EQ(dialog.Caption(), "Facturation");
    EXPECT_EQ(dialog.Text1->text(), "12/2025");
    EXPECT_TRUE(dialog.Label2[0].text().endsWith("date de 2024."));
    dialog.Text1->setText("3/2026");
    dialog.Text1_LostFocus();
    EXPECT_EQ(dialog.Text1->text(), "03/2026");
    dialog.Text2->setText("5");
    dialog.Text2_LostFocus();
    EXPECT_EQ(dialog.Text2->text(), "05");
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(vbOK, "Ce département n'existe pas !");
        dialog.Ok();
    }
    dialog.Text2->setText("33");
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbNo, "limiter la facturation aux baux du département n°33");
        dialog.Ok();
    }
    dialog.Text2->setText("0");
    dialog.Text2_LostFocus();
    EXPECT_EQ(dialog.Text2->text(), "");
    dialog.Text1->setText("13/2026");
    dialog.Ok(); // not a period: the dialog stays, the text as typed
    EXPECT_EQ(dialog.Text1->text(), "13/2026");
    dialog.Annuler();
    EXPECT_EQ(dialog.Text1->text(), "");
    dialog.Unload();

    kvb::WritePref(kvb::Pref(181), "1");
    DFactFerm byDay;
    byDay.Load();
    EXPECT_EQ(byDay.Label1->text(), "Jour de facturation (JJ/MM/AAAA)");
    EXPECT_EQ(byDay.Text1->text(), "15/12/2025");
    byDay.Unload();
}

TEST_F(DFactFermTest, InvoicingFromTheMenuOpensTheListOfLeasesWithoutLandTax)
{
    staleCommune();
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(vbYes, "Voulez-vous vraiment générer les factures pour l'échéance 03/2026 ?");
    dialogs.AnswerMsgBox(vbOK, "la date de mise à jour des communes est trop ancienne");
    kvbtest::WhenShownModal<DFactFerm>([](DFactFerm& dialog) {
        dialog.Text1->setText("03/2026");
        dialog.Command1[0].click();
    });
    bool listed = false;
    kvbtest::WhenShownModal<FDivListe2>([&listed](FDivListe2& window) {
        listed = true;
        EXPECT_TRUE(window.Combo1->isHidden());
        EXPECT_EQ(window.Period(), "03/2026");
        ASSERT_EQ(window.MSFlexGrid2->rowCount(), 1);
        EXPECT_EQ(window.MSFlexGrid2->item(0, 1)->text(), "000001");
        EXPECT_EQ(window.MSFlexGrid2->item(0, 2)->text(), "MARTIN");
        EXPECT_EQ(window.MSFlexGrid2->item(0, 4)->text(), "012 SAINT-JEAN");
        EXPECT_EQ(window.MSFlexGrid2->item(0, 5)->text(), "01/10/2020");
        window.close();
    });
    run(MenuFermItem::Facturation);
    EXPECT_TRUE(listed);
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(112)), "15/03/2026");
    EXPECT_EQ(count("FACTSANSTF"), 1);
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("letters/Courrier.rtf"))));
}

TEST_F(DFactFermTest, ACancelledDialogInvoicesNothing)
{
    kvbtest::DialogScript dialogs;
    kvbtest::WhenShownModal<DFactFerm>([](DFactFerm& dialog) { dialog.Command1[1].click(); });
    run(MenuFermItem::Facturation);
    EXPECT_EQ(count("FACTFERM"), 0);
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(112)), "15/12/2025");
}

TEST_F(DFactFermTest, TheMenuListShowsARecordedPeriodOrSaysThereIsNone)
{
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(vbOK, "Il n'y a pas de facture sans calcul de taxes foncières !");
        run(MenuFermItem::FacturesSansTaxesFoncieres);
    }
    const qint32 commune = addCommune("013", "SAINT-PIERRE", 1);
    db.Execute("INSERT INTO FACTSANSTF (NUMBAIL, NUMCOM, PERIODE) VALUES (?, ?, '202509')", {lease, commune});
    db.Execute("INSERT INTO FACTSANSTF (NUMBAIL, NUMCOM, PERIODE) VALUES (?, 9999, '202512')", {lease});
    db.Execute("INSERT INTO FACTSANSTF (NUMBAIL, NUMCOM, PERIODE) VALUES (8888, ?, '202512')", {commune});
    kvbtest::DialogScript dialogs;
    kvbtest::WhenShownModal<FDivListe2>([](FDivListe2& window) {
        EXPECT_EQ(window.Combo1->count(), 2);
        EXPECT_EQ(window.Period(), "09/2025");
        EXPECT_EQ(window.MSFlexGrid2->item(0, 4)->text(), "013 SAINT-PIERRE");
        window.Combo1->setCurrentIndex(1);
        // A commune deleted since leaves its cells empty; a lease deleted since, no row.
        ASSERT_EQ(window.MSFlexGrid2->rowCount(), 1);
        EXPECT_EQ(window.MSFlexGrid2->item(0, 4)->text(), "");
        window.close();
    });
    run(MenuFermItem::FacturesSansTaxesFoncieres);
}

TEST_F(DFactFermTest, StatementsFromTheMenuGoToTheOwners)
{
    db.Execute("INSERT INTO FACTFERM (NUMBAIL, PERIODE, CODE, LIB, MT, ORI) VALUES (?, '202603', 'F', 'FERMAGE', 250, 1)", {lease});
    kvbtest::QuestionScript questions;
    questions.Answer(38, 1, {{"Text1(65)", "03/2026"}}, {{"Check4", true}});
    run(MenuFermItem::RelevesFacturation);
    EXPECT_EQ(questions.LastShown().caption, "Relevés de facturation...");
    EXPECT_EQ(questions.LastShown().listIndexes.value("Combo1(5)"), 1) << "by owner";
    const QString document = kvb::ReadRtfTemplate(path(QStringLiteral("letters/Courrier.rtf")));
    EXPECT_TRUE(document.contains("RELEVE DE FACTURATION DES FERMAGES"));
    EXPECT_TRUE(document.contains("000001 PROPRIETAIRE"));
    EXPECT_TRUE(document.contains("DETAIL DE LA FACTURATION"));
}

} // namespace
