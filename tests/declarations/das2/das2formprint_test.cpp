// The DAS2 preparatory and control edition: the anomaly lines, the name and address of a slot,
// the sheet pictures in turn, the letters and amounts of the two zones, sheet numbers, the
// declarant on the second sheet, the summary's totals, the summary alone when nothing is
// declarable, and missing pictures.
#include "declarations/das2/das2formprint.h"
#include "print/job/format/printjobplayer.h"
#include "print/job/printjobstate.h"
#include "print/layout/reportheaderentryno.h"
#include "print/output/outputwindows.h"
#include "tests/declarations/das2/das2fixture.h"
#include "tests/declarations/pdfoutput.h"
#include "tests/print/printjobfixture.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

TEST(Das2Form, AnomaliesAddressesAndSheets)
{
    struct Case {
        const char* what;
        kvb::Das2FormParty party;
        QStringList anomalies;
    };
    const auto party = [](const QString& siret, bool category, const QString& adr2) {
        kvb::Das2FormParty p;
        p.ref = "ABC";
        p.adr1 = "CABINET";
        p.adr2 = adr2;
        p.cp = "75001";
        p.loc = "PARIS";
        p.siret = siret;
        p.categoryKnown = category;
        return p;
    };
    const std::vector<Case> cases{
        {"complete", party("12345678900012", true, "1 RUE X"), {}},
        {"blanks in the SIRET", party("123 456 789 00012", true, "1 RUE X"), {"ABC - CABINET : Le numéro de siret doit comporter 14 chiffres"}},
        {"no SIRET, no category, no street", party("", false, ""),
         {"ABC - CABINET : Le numéro de siret doit comporter 14 chiffres", "ABC - CABINET : La catégorie (profession) doit être complétée",
          "ABC - CABINET : L'adresse doit être complétée"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(kvb::Das2FormAnomalies(c.party), c.anomalies);
    }

    kvb::Das2FormParty p;
    p.adr1 = "CABINET";
    p.adr2 = "BATIMENT B";
    p.adr3 = "12 RUE DES LILAS";
    kvb::Das2FormAddress a = kvb::Das2FormAddressOf(p);
    EXPECT_EQ(a.name, "CABINET");
    EXPECT_EQ(a.complement, "BATIMENT B");
    EXPECT_EQ(a.number, "12");
    EXPECT_EQ(a.street, "RUE DES LILAS");
    p.adr1 = "*CACHE";
    p.adr2 = "NOM IMPRIME";
    p.adr3 = "3 AVENUE FOCH";
    a = kvb::Das2FormAddressOf(p);
    EXPECT_EQ(a.name, "NOM IMPRIME");
    EXPECT_EQ(a.complement, "");
    EXPECT_EQ(a.street, "AVENUE FOCH");

    EXPECT_EQ((QStringList{kvb::Das2SheetPicture(1), kvb::Das2SheetPicture(2), kvb::Das2SheetPicture(3), kvb::Das2SheetPicture(4)}),
              (QStringList{"DAS2T2.GIF", "DAS2I1.GIF", "DAS2I2.GIF", "DAS2I1.GIF"}));
}

class Das2FormPrintTest : public kvbtest::Das2Test {
protected:
    void SetUp() override
    {
        Das2Test::SetUp();
        kvbtest::StartPrintEngine(path(QStringLiteral("work")));
        kvb::InstallOutputWindows(&output);
        kvb::InstallReportLastEntryNo([](const QString&, platform::db::Database) { return qint32(1); });
        das2Row(party({"A", "CABINET A", {{"SIRET", "44455566600011"}}}), 0, 800, 900);
        das2Row(party({"B", "CABINET B"}), 0, 0, 1500);
        das2Row(party({"C", "CABINET C"}), 0, 0, 2000);
        das2Row(party({"D", "CABINET D"}), 0, 1300, 0);
        das2Row(party({"E", "SOUS LE SEUIL"}), 0, 0, 1200.40);
    }

    void TearDown() override
    {
        kvb::InstallOutputWindows(nullptr);
        kvb::InstallReportLastEntryNo(nullptr);
        kvbtest::StopPrintEngine();
        Das2Test::TearDown();
    }

    QStringList print()
    {
        kvb::PrintDas2Form("EDITION PREPARATOIRE", "Déclaration DAS2");
        kvbtest::RecordingSink sink;
        kvb::PlayPrintJob(kvb::PrintJobEngine().JobPath, sink);
        return sink.calls;
    }

    kvbtest::PdfOutput output;
};

TEST_F(Das2FormPrintTest, SheetsSlotsAndSummary)
{
    for (const char* name : {"DAS2T1.GIF", "DAS2T2.GIF", "DAS2I1.GIF"}) {
        QImage picture(757, 1070, QImage::Format_RGB32);
        picture.fill(Qt::white);
        ASSERT_TRUE(picture.save(path(QStringLiteral("data/ANX/") + name), "PNG"));
    }
    const QStringList calls = print();
    EXPECT_EQ(output.pdfs, 1);
    const auto has = [&calls](const QString& call) { return calls.contains(call); };
    // Commissions and fees of A in the two zones of the first slot; B's fees alone in the first zone.
    for (const char* call : {"text 41,300,61,313 [C] 0", "text 71,300,136,313 [800] 2", "text 151,300,171,313 [H] 0", "text 181,300,261,313 [900] 2",
                             "text 41,618,61,631 [H] 0", "text 71,618,136,631 [1500] 2",
                             // sheet 1 of 2 on T2, sheet 2 of 2 on I1 with the declarant's SIRET
                             "text 475,983,525,996 [1] 1", "text 537,983,587,996 [2] 1", "text 395,1005,445,1018 [2] 1",
                             "text 452,124,470,134 [1] 1",
                             // the summary's totals
                             "text 130,515,200,528 [5600] 2", "text 275,515,345,528 [900] 2"})
        EXPECT_TRUE(has(QString::fromUtf8(call))) << call;
    EXPECT_TRUE(calls.join('\n').contains("Exercice 2026"));
    EXPECT_FALSE(calls.join('\n').contains("SOUS LE SEUIL"));
    // The anomaly report comes first, for the third parties lacking data.
    EXPECT_TRUE(calls.join('\n').contains("B - CABINET B : Le numéro de siret doit comporter 14 chiffres"));
}

TEST_F(Das2FormPrintTest, MissingPicturesLeaveTheDataWithoutHeaders)
{
    const QStringList calls = print();
    EXPECT_EQ(output.pdfs, 1);
    EXPECT_FALSE(calls.join('\n').contains("Exercice 2026"));
    EXPECT_TRUE(calls.contains("text 71,300,136,313 [800] 2"));
}

TEST_F(Das2FormPrintTest, NoDeclarableThirdPartyPrintsTheSummarySheetAlone)
{
    db.Execute("UPDATE DAS2 SET MTCOMAJUST=-1, MTHONAJUST=-1");
    const QStringList calls = print();
    EXPECT_EQ(output.pdfs, 1);
    EXPECT_TRUE(calls.contains("text 150,325,167,335 [31] 1"));
    EXPECT_FALSE(calls.join('\n').contains("CABINET"));
    EXPECT_FALSE(calls.join('\n').contains("RAPPORT D'ANOMALIES"));

    db.Execute("DELETE FROM DAS2");
    output.pdfs = 0;
    kvb::PrintDas2Form("EDITION PREPARATOIRE", "Déclaration DAS2");
    EXPECT_EQ(output.pdfs, 0);
}

TEST_F(Das2FormPrintTest, CancelledDialogPrintsNothing)
{
    output.cancel = true;
    kvb::PrintDas2Form("EDITION PREPARATOIRE", "Déclaration DAS2");
    EXPECT_EQ(output.pdfs, 0);
}

} // namespace
