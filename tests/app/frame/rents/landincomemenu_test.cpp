// "Aide à la déclaration de revenus fonciers..." from the program's "Loyers" and "Fermages" menus:
// enabled, asking for the plain or the detailed aid; the detailed aid of a rent owner printed to PDF.
#include "accounts/records/classtable.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/knownfolders.h"
#include "platform/os/paths/paths.h"
#include "print/ui/dialog/printdialogwindow.h"
#include "tests/app/frame/demoofficefixture.h"
#include "tests/core/questionscript.h"
#include "tests/print/pdfprinter.h"
#include "tests/print/pdftext.h"
#include "tests/support/whenshownmodal.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

class LandIncomeMenu : public kvbtest::DemoOfficeTest {
protected:
    void TearDown() override
    {
        kvb::SetClassesAux({});
        DemoOfficeTest::TearDown();
    }

    void rentClasses()
    {
        kvb::SetClassesAux({{"41110000", "LOCATAIRES", 1}, {"41120000", "PROPRIETAIRES", 2}, {"41130000", "CLIENTS LOCATAIRES FERMAGES", 1},
                            {"41140000", "CLIENTS PROPRIETAIRES FERMAGES", 2}});
    }

    qint32 last(const QString& table)
    {
        platform::db::Recordset rs = kvb::MainDb().OpenRecordset("SELECT MAX(NUM) AS LAST FROM " + table);
        const qint32 num = qint32(rs.Value("LAST").number());
        rs.Close();
        return num;
    }
};

TEST_F(LandIncomeMenu, BothMenusAskTheirQuestion)
{
    rentClasses();
    for (const auto& [menu, row] : {std::pair{"MenuLoyer", 50}, std::pair{"MenuFerm", 36}}) {
        SCOPED_TRACE(menu);
        ASSERT_NE(frame->Menu(menu), nullptr);
        EXPECT_TRUE(frame->Menu(menu)->Enabled(row));
        kvbtest::QuestionScript questions;
        questions.Answer(4, 0);
        frame->MenuClick(menu, row);
        EXPECT_EQ(questions.LastShown().mode, 4);
    }
}

TEST_F(LandIncomeMenu, TheDetailedAidOfARentOwnerPrintsToPdf)
{
    rentClasses();
    platform::db::Database db = kvb::MainDb();
    const int year = kvb::ReadPref(kvb::Pref::DateComptable).right(4).toInt();
    db.Execute("INSERT INTO CPT (CLASSE, NCPT, LIB, JFC_NOM) VALUES ('4112', '009901', 'PROPRIETAIRE AIDE', 'PROPRIETAIRE AIDE')");
    const qint32 owner = last("CPT");
    db.Execute("INSERT INTO IMMEUBLE (NOIMM, ADR, NO, LOC) VALUES ('09901', 'RUE DES TESTS', '3', 'LYON')");
    db.Execute("INSERT INTO LOT (NOLOT, NUMPROP, NUMIMM, DEDFISC, TYPEDB) VALUES ('1', ?, ?, 30, 0)", {owner, last("IMMEUBLE")});
    db.Execute("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, MT, NUMLF, CODELF, LIBELLE, DEV) "
               "VALUES (99901, ?, 0, ?, 1500, ?, 'L01', 'LOYER JANVIER', 0)",
               {QDate(year, 2, 1), owner, last("LOT")});
    // The office's text of the return: without it only the operations without effect are detailed.
    const QString file = platform::MapPath(kvb::GetDataFolder() + QStringLiteral("Gestion\\declrf.txt"));
    QDir().mkpath(QFileInfo(file).path());
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("TXT\r\n211 Loyers bruts [RFL07]\r\n215 Total des recettes [RFL16]\r\n263 Revenu net [RFL43]\r\n");
    out.close();
    const QString paper = path(QStringLiteral("aide.pdf"));
    {
        const kvbtest::ScopedPdfPrinter printer(paper);
        kvbtest::QuestionScript questions;
        questions.Answer(4, 1, {}, {{"Option1(1)", true}});
        kvbtest::WhenShownModal<kvb::PrInit>([](kvb::PrInit& print) { print.Command1_Click(0); });
        frame->MenuClick(QStringLiteral("MenuLoyer"), 50);
    }
    const QString text = kvbtest::PdfText(paper);
    EXPECT_TRUE(text.contains(QStringLiteral("Détail des opérations"))) << text.left(2000).toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("LOYER JANVIER")));
    EXPECT_TRUE(text.contains(QStringLiteral("FOLIO 1/1")));
}

} // namespace
