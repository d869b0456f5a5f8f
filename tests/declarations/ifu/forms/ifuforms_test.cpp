// The paper forms printed from a built declaration: one page per beneficiary, the boxes filled
// from their templates, the comb and e-mail boxes, the resident and non-resident amounts, the
// anomaly lines; and the rules of the run (form counts, the 100-beneficiary warning).
#include "declarations/ifu/forms/ifuforms.h"
#include "declarations/ifu/teledeclaration/tdcheck.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobplayer.h"
#include "print/job/printjobstate.h"
#include "print/layout/reportheaderentryno.h"
#include "tests/declarations/ifu/tdfilefixture.h"
#include "tests/print/printjobfixture.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// The rules are plain functions over counts and strings, so this test needs neither a database nor
// the print engine.
TEST(IfuFormRules, CountsWarningMailAndResidence)
{
    struct Count {
        const char* kind;
        int rows, forms;
    };
    // A TD-RCM file carries five rows besides its beneficiaries and a TD-DE file two: 8 - 5 = 3
    // forms and 5 - 2 = 3 forms. A file shorter than that gives 0, never a negative count, as with
    // 2 rows of TD-RCM.
    for (const Count& c : {Count{"TD-RCM", 8, 3}, Count{"TD-DE", 5, 3}, Count{"TD-RCM", 2, 0}, Count{"TD-DE", 0, 0}})
        EXPECT_EQ(kvb::IfuFormCount(c.kind, c.rows), c.forms) << c.kind << " " << c.rows;
    // The limit is inclusive: 99 beneficiaries pass silently and 100 already bring the warning.
    EXPECT_FALSE(kvb::IfuFormTooManyBeneficiaries(99));
    EXPECT_TRUE(kvb::IfuFormTooManyBeneficiaries(100));
    // The second argument goes into the sentence as it stands, with its own quotes and its three
    // dots, so the expected text shows nested quotes. The paragraphs are parted by CRLF pairs.
    EXPECT_EQ(kvb::IfuFormTooManyMessage(120, "Télédéclaration 'TD-RCM'..."),
              "Au delà de 100 bénéficiaires (votre déclaration en compte 120), les services des impôts demandent une télédéclaration "
              "à la place de déclarations 'papier'. Procédez en utilisant le bouton 'Télédéclaration 'TD-RCM'...'.\r\n\r\n"
              "Voulez-vous imprimer malgré tout ?");
    EXPECT_EQ(kvb::IfuFormMailSplit("etude@test.fr"), (QStringList{"etude", "test.fr"}));
    // A text without "@" gives an empty list, not a list holding the whole text, so a caller can
    // test for emptiness before it reads the two halves.
    EXPECT_TRUE(kvb::IfuFormMailSplit("pas d'adresse").isEmpty());
    struct Residence {
        const char* r137;
        const char* zj;
        bool resident;
    };
    // The star after the country makes a beneficiary abroad a resident; without it the foreign
    // address counts as non-resident. Monaco is non-resident although its address has the form of
    // a French postal code and town.
    for (const Residence& c : {Residence{"PARIS", "75002 PARIS", true}, Residence{"MONACO", "98000 MONACO", false},
                               Residence{"BELGIQUE *", "99131", true}, Residence{"ALLEMAGNE", "99109", false}})
        EXPECT_EQ(kvb::IfuFormResident(c.r137, c.zj), c.resident) << c.zj;
}

// Runs the real chain on a test folder: the templates are completed in SetUp, the declaration is
// built from database rows by each test, and print() turns it into a job and reads that job back
// as a list of drawing calls.
class IfuFormsTest : public kvbtest::TdFileTest {
protected:
    void SetUp() override
    {
        TdFileTest::SetUp();
        kvbtest::StartPrintEngine(path(QStringLiteral("work")));
        kvb::InstallReportLastEntryNo([](const QString&, platform::db::Database) { return qint32(1); });
        QFile rcm(path("data/ANX/IFU/TD-RCM.txt"));
        ASSERT_TRUE(rcm.open(QIODevice::Append));
        // Each line gives a box the parts that fill it, parted by semicolons: zones of the record,
        // or literal text between angle brackets. ZC=R114;< >;R115 thus joins two zones with a
        // space, as in the "BELLE Anne" expected below.
        rcm.write("[2561-DECLARANT]\r\nZM=D006\r\nZZ=T011\r\nZY=T012\r\nAB=R118\r\n"
                  "[2561-BENEF]\r\nZC=R114;< >;R115\r\nZJ=R135;< >;R134\r\nAO=R118\r\nAR=R237\r\nBU=R211\r\nAD=R234\r\nBN=R226\r\nBP=R227\r\n");
        // QFile buffers its writes, so the template must be closed before the printing reads it
        // through another handle.
        rcm.close();
        // The two parts of the name are joined by a no-break space. The form test expects them in
        // separate boxes, surname first, so the split has to recognise U+00A0.
        kvb::CurrentUser().DisplayName = QStringLiteral("Claire\u00A0MARTIN");
    }

    void TearDown() override
    {
        // The installed function is global state and would outlive this test if it were not
        // removed.
        kvb::InstallReportLastEntryNo(nullptr);
        kvbtest::StopPrintEngine();
        TdFileTest::TearDown();
    }

    // Prints the rows as one job and returns the calls recorded when that job is played. The job
    // has to be open while the pages are printed and closed before it is played. The rows come by
    // value, so the printing cannot alter the caller's list.
    QStringList print(const QString& kind, int vintage, QList<kvb::TdFileRow> rows)
    {
        kvb::OpenPrintJob("Déclarations annuelles 2561");
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which does not compile
        // in a function returning a QStringList.
        EXPECT_EQ(kvb::PrintIfuFormPages({kind, "2024", "Déclarations annuelles 2561", vintage}, rows, nullptr),
                  kvb::IfuFormCount(kind, int(rows.size())));
        kvb::ClosePrintJob();
        kvbtest::RecordingSink sink;
        kvb::PlayPrintJob(kvb::PrintJobEngine().JobPath, sink);
        return sink.calls;
    }
};

TEST_F(IfuFormsTest, OnePageOfForm2561PerBeneficiary)
{
    // The three persons cover the three cases of residence: in France, in Monaco with France as
    // country but marked non-resident, and in Belgium but marked resident.
    const qint32 dupont = person("DUPONT", {{"IFU_PREN", "Jean"}, {"IFU_GENRE", 2}, {"IFU_CP", "75002"}, {"IFU_LOC", "PARIS"},
                                            {"IFU_PAYS", "FRANCE"}, {"IFU_RESIDENT", 1}});
    const qint32 monaco = person("GRIMALDI", {{"IFU_PREN", "Léa"}, {"IFU_CP", "98000"}, {"IFU_LOC", "MONACO"}, {"IFU_PAYS", "FRANCE"},
                                              {"IFU_RESIDENT", 2}});
    const qint32 belle = person("BELLE", {{"IFU_PREN", "Anne"}, {"IFU_CP", "1000"}, {"IFU_LOC", "BRUXELLES"}, {"IFU_PAYS", "BELGIQUE"},
                                          {"IFU_RESIDENT", 1}});
    // Each second amount is 12.8 % of the first: 200 gives 25.6, 300 gives 38.4 and 50 gives 6.4.
    paid(dupont, QDate(2024, 3, 1), 200, 25.6);
    paid(monaco, QDate(2024, 3, 1), 300, 38.4);
    paid(belle, QDate(2024, 3, 1), 50, 6.4);
    int count = 0;
    kvb::TdFile file = kvb::WriteTdRcmFile("TD-RCM", "2024", "1", kvb::IfuTdBeneficiaries("2024", count), count);
    // The check runs on the rows after they are written and before they are printed. Only this
    // test makes it, and only this test looks for the anomaly lines.
    kvb::CheckTdRows("TD-RCM", "2024", file.rows);
    // Three beneficiaries and five other rows. The page count expected below rests on this, so a
    // different size ends the test here.
    ASSERT_EQ(file.rows.size(), 8);
    const QStringList calls = print("TD-RCM", 2016, file.rows);
    const QString job = calls.join('\n');
    EXPECT_EQ(calls.filter(QRegularExpression("^page ")).size(), 3);
    EXPECT_FALSE(job.contains("Exercice 2024")) << "no report header before the 2017 form";
    // Order: BELLE, DUPONT, GRIMALDI.
    EXPECT_TRUE(job.contains("text 225,384,425,399 [BELLE Anne] 0"));
    EXPECT_TRUE(job.contains("text 225,167,715,182 [ETUDE DE MAITRE TEST] 0"));
    // The comb: one character per cell, 24 units apart; the e-mail split at "@".
    EXPECT_TRUE(job.contains("text 95,350,105,365 [0] 0\ntext 119,350,129,365 [1] 0\ntext 143,350,153,365 [2] 0"));
    // The address is cut at "@" and the sign itself appears in neither box.
    EXPECT_TRUE(job.contains("text 415,350,555,365 [etude] 2\ntext 585,350,715,365 [test.fr] 0"));
    // The font call between the two texts is part of the expected string, so this also fixes the
    // order of the calls: nothing else may be drawn between the two name boxes.
    EXPECT_TRUE(job.contains("text 225,332,425,347 [MARTIN] 0\nfont Courier New 8 b1 i0 u0\ntext 525,332,715,347 [Claire] 0")) << job.toStdString();
    // Resident abroad: the star after the address, the resident amounts.
    EXPECT_TRUE(job.contains("text 225,510,425,525 [99131 1000 BRUXELLES *] 0"));
    EXPECT_TRUE(job.contains("text 577,550,718,563 [50] 0"));
    // Born a woman: the cross in the second box.
    EXPECT_TRUE(job.contains("text 695,474,710,489 [X] 0"));
    // Monaco, not resident: the non-resident amounts.
    EXPECT_TRUE(job.contains("text 225,510,425,525 [98000 MONACO] 0\nfont Courier New 8 b1 i0 u0\ntext 253,814,344,826 [300] 0"));
    // Amounts are printed in whole units: the levy of 38.4 becomes 38.
    EXPECT_TRUE(job.contains("text 253,833,344,845 [38] 0"));
    // The anomaly lines of the records that lack zones.
    EXPECT_TRUE(job.contains("[CADRE 'BENEFICIAIRE' : "));
    // The declarant's own record passes the check, so its frame must not be named in an anomaly
    // line.
    EXPECT_FALSE(job.contains("[CADRE 'DECLARANT' : "));
}

TEST_F(IfuFormsTest, Form2561QuaterAndTheControlPrint)
{
    QFile de(path("data/ANX/IFU/TD-DE.txt"));
    ASSERT_TRUE(de.open(QIODevice::Append));
    // The 2561 quater has sections and zone numbers of its own, so its template is completed
    // separately from the one in SetUp.
    de.write("[2561Q-DECLARANT]\r\nYM=D005\r\nYY=T009\r\n[2561Q-BENEFICIAIRE]\r\nYC=B018;< >;B019\r\nIN=B022\r\nIQ=B045\r\n");
    de.close();
    for (const char* name : {"MULLER", "SCHMIDT"}) {
        const qint32 who = person(name, {{"IFU_PREN", "Eva"}, {"IFU_GENRE", 2}, {"IFU_PAYS", "ALLEMAGNE"}, {"IFU_RESIDENT", 2}});
        paid(who, QDate(2024, 3, 1), 100, 12.8);
    }
    int count = 0;
    kvb::TdFile file = kvb::WriteTdRcmFile("TD-DE", "2024", "1", kvb::IfuTdBeneficiaries("2024", count), count);
    // The 2017 vintage is what brings the report header; the preceding test prints with 2016 and
    // expects none.
    const QStringList calls = print("TD-DE", 2017, file.rows);
    const QString job = calls.join('\n');
    EXPECT_EQ(calls.filter(QRegularExpression("^page ")).size(), 2);
    EXPECT_TRUE(job.contains("Exercice 2024")) << "the control print's report header";
    EXPECT_TRUE(job.contains("text 202,553,432,565 [SCHMIDT Eva] 0"));
    EXPECT_TRUE(job.contains("text 695,678,719,690 [X] 1")) << "centred in the second box";
    // The amount is what remains after the levy: 100 - 12.8 = 87.2, printed as 87.
    EXPECT_TRUE(job.contains("text 265,828,356,840 [87] 0"));
    EXPECT_TRUE(job.contains("text 220,255,445,268 [ETUDE DE MAITRE TEST] 0"));
}

} // namespace
