// An owner's account window prints the recap of its tenants' unpaid items offscreen: the print
// choice "Récapitulatif des impayés-locataires", as the program installs it, sent to PDF.
#include "accounts/records/rentaccountprints.h"
#include "accounts/ui/account/fcpt.h"
#include "print/job/hooks/cptstatementhook.h"
#include "rents/prints/rentprintsinstall.h"
#include "tests/core/questionscript.h"
#include "tests/rents/ui/common/rentwindowprintfixture.h"

#include <QTabWidget>
#include <gtest/gtest.h>

namespace kvbtest {
namespace {

class OwnerRecapTest : public RentWindowPrintTest {
protected:
    void SetUp() override
    {
        RentWindowPrintTest::SetUp();
        kvb::InstallRentAccountPrints();
        // The account's print button asks for the statement print, which the test does not use.
        kvb::InstallCptStatementPrinter(
            [](qint32, qint16, const QString&, bool, const QString&, const QString&, bool, bool, double, bool) {});
        db.Execute("INSERT INTO BAIL (NOBAIL, NUMLOC, NUMPROP, DTENTREE) VALUES ('00007', ?, ?, ?)",
                   {accountOf.at("4111"), owner, QDate(2020, 1, 1)});
        db.Execute("INSERT INTO BAIL_LOT (NUMBAIL, NUMLOT) SELECT MAX(NUM), (SELECT NUM FROM LOT WHERE NOLOT='00001') FROM BAIL");
        db.Execute("INSERT INTO APPELS (NUMBAIL, CODE, LIB, MT, ORIGINE) SELECT MAX(NUM), 'C01', 'CHARGES 2025', 75, 1 FROM BAIL");
    }

    void TearDown() override
    {
        kvb::RentAccountPrints().PrintBauxCompte = nullptr;
        kvb::InstallCptStatementPrinter(nullptr);
        RentWindowPrintTest::TearDown();
    }
};

TEST_F(OwnerRecapTest, TheOwnersRecapGoesToPdf)
{
    kvb::FCpt& owners = EachClassWindowsTest::open("4112");
    owners.SetViewCpt("1");
    owners.SSTab1->setCurrentIndex(3);
    QuestionScript questions;
    questions.Answer(24, 1, {}, {{"Option1(36)", true}, {"Option1(24)", false}});
    owners.Toolbar_Click(5);
    EXPECT_EQ(output.titles, QStringList{"Récapitulatif des impayés-locataires"});
    EXPECT_EQ(output.pdfs, 1);
    const QStringList texts = jobTexts();
    EXPECT_TRUE(texts.contains("CHARGES 2025"));
    EXPECT_TRUE(texts.contains("TOTAL BAIL 00007"));
}

} // namespace
} // namespace kvbtest
