// The statements 2561-TER: per beneficiary the covering letter, then the form page with its boxes,
// the income-return boxes with the relevant one in bold and the table of the year's levies under
// it; and the rules of the address lines, the client code, the labels and the rounded totals.
#include "core/dialogs/intervletterprinter.h"
#include "declarations/ifu/forms/ifubeneficiarystatements.h"
#include "declarations/ifu/teledeclaration/tdcheck.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobplayer.h"
#include "print/job/printjobstate.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/reportheaderentryno.h"
#include "tests/declarations/ifu/tdfilefixture.h"
#include "tests/print/printjobfixture.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

TEST(IfuStatementRules, AddressesCodesLabelsAndTotals)
{
    EXPECT_TRUE(kvb::IfuAddressInFrance("75002"));
    EXPECT_TRUE(kvb::IfuAddressInFrance("97400"));
    EXPECT_FALSE(kvb::IfuAddressInFrance("98000"));
    EXPECT_FALSE(kvb::IfuAddressInFrance("99127"));
    EXPECT_EQ(kvb::IfuStatementUpperAddress("12 RUE HAUTE", "75002", false, "FRANCE"), "12 RUE HAUTE");
    EXPECT_EQ(kvb::IfuStatementUpperAddress("VIA ROMA", "99127", false, "ITALIE"), "99127 ITALIE");
    EXPECT_EQ(kvb::IfuStatementUpperAddress("RUE HAUTE", "99131", true, "BELGIQUE"), "99131 * BELGIQUE");
    EXPECT_EQ(kvb::IfuStatementZg("0000 12345 "), "12345");
    EXPECT_EQ(kvb::IfuStatementZg("00012345"), "00012345");
    EXPECT_EQ(kvb::IfuStatementClient("", "000123"), "000123");
    EXPECT_EQ(kvb::IfuStatementClient("4111", "000123"), "4111-000123");
    EXPECT_EQ(kvb::IfuStatementLabel("INTERETS 2024", "IFU_STATUT=0\r\nIFU_DISPENSEPL=1"),
              "INTERETS 2024 - DISPENSÉ PL (ART. 242 QUATER)");
    EXPECT_EQ(kvb::IfuStatementLabel("INTERETS 2024", "IFU_DISPENSEPL=0"), "INTERETS 2024");
}

class IfuStatementsTest : public kvbtest::TdFileTest {
protected:
    void SetUp() override
    {
        TdFileTest::SetUp();
        kvbtest::StartPrintEngine(path(QStringLiteral("work")));
        kvb::InstallReportLastEntryNo([](const QString&, platform::db::Database) { return qint32(1); });
        QFile rcm(path("data/ANX/IFU/TD-RCM.txt"));
        ASSERT_TRUE(rcm.open(QIODevice::Append));
        rcm.write("[2561T-DECLARANT]\r\nZM=D006\r\n"
                  "[2561T-BENEF]\r\nZC=R114;< >;R115\r\nZI=R134\r\nZJ=R135\r\n2CK=R237\r\n2EE=R226\r\n");
        rcm.close();
        // The letter prints its own page into the job, so the job shows where it comes.
        kvb::InstallIntervLetterPrinter([this](const kvb::IntervLetter& letter) {
            letters.append(letter.templateName + "|" + QString::number(letter.numInterv) + "|" + letter.mergeParameter);
            kvb::NewPrintPage();
            kvb::PrintJobText({0, 0, 10, 10}, "LETTRE " + QString::number(letter.numInterv), 0);
            kvb::EndPrintPage();
        });
    }

    void TearDown() override
    {
        kvb::InstallIntervLetterPrinter(nullptr);
        kvb::InstallReportLastEntryNo(nullptr);
        kvbtest::StopPrintEngine();
        TdFileTest::TearDown();
    }

    QString print(const QList<kvb::TdFileRow>& rows)
    {
        kvb::OpenPrintJob("Déclarations annuelles 2561-TER");
        EXPECT_EQ(kvb::PrintIfuBeneficiaryStatements("2024", rows, nullptr), (rows.size() - 2) / 2);
        kvb::ClosePrintJob();
        kvbtest::RecordingSink sink;
        kvb::PlayPrintJob(kvb::PrintJobEngine().JobPath, sink);
        return sink.calls.join('\n');
    }

    void label(qint32 levyNum, const QString& text, double amount)
    {
        db.Execute("UPDATE IFU_IMPOT SET ECR_LIBELLE=?, ECR_MT=? WHERE NUM=?", {text, amount, levyNum});
    }

    QStringList letters;
};

TEST_F(IfuStatementsTest, LetterThenPageWithTheRelevantBoxAndItsLevies)
{
    const qint32 dupont = person("DUPONT", {{"IFU_PREN", "Jean"}, {"IFU_CP", "75002"}, {"IFU_LOC", "PARIS"}, {"IFU_PAYS", "FRANCE"},
                                            {"IFU_RESIDENT", 1}});
    const qint32 belle = person("BELLE", {{"IFU_PREN", "Anne"}, {"IFU_CP", "1000"}, {"IFU_LOC", "BRUXELLES"}, {"IFU_PAYS", "BELGIQUE"},
                                          {"IFU_RESIDENT", 1}});
    const qint32 grimaldi = person("GRIMALDI", {{"IFU_PREN", "Léa"}, {"IFU_CP", "98000"}, {"IFU_LOC", "MONACO"}, {"IFU_PAYS", "FRANCE"},
                                                {"IFU_RESIDENT", 2}});
    paid(dupont, QDate(2024, 3, 1), 1000, 100);
    label(qint32(number("SELECT MAX(NUM) FROM IFU_IMPOT")), "INTERETS DU PREMIER TRIMESTRE SUR LE COMPTE DE CONSIGNATION", 1000);
    db.Execute("UPDATE IFU_IMPOT SET INTERV_TXT='IFU_DISPENSEPL=1' WHERE NUM=(SELECT MAX(NUM) FROM IFU_IMPOT)");
    paid(dupont, QDate(2024, 6, 1), 234.56, 23.45);
    label(qint32(number("SELECT MAX(NUM) FROM IFU_IMPOT")), "INTERETS JUIN", 234.56);
    // A reversed levy stays out of the table.
    levy({.benef = dupont, .date = QDate(2024, 7, 1), .interet = 50, .assiette = 50, .prel1 = 5, .contrepasse = 1});
    paid(belle, QDate(2024, 3, 1), 50, 6.4);
    paid(grimaldi, QDate(2024, 3, 1), 300, 38.4);
    int count = 0;
    kvb::TdFile file = kvb::WriteTdRcmFile("TD-RCM", "2024", "1", kvb::IfuTdBeneficiaries("2024", count), count);
    kvb::CheckTdRows("TD-RCM", "2024", file.rows);
    ASSERT_EQ(file.rows.size(), 8);
    const QString job = print(file.rows);

    // Order: BELLE, DUPONT, GRIMALDI; each letter before its page.
    EXPECT_EQ(letters, (QStringList{"81 - Accompagnement 2561-TER|" + QString::number(belle) + "|IFU=2024",
                                    "81 - Accompagnement 2561-TER|" + QString::number(dupont) + "|IFU=2024",
                                    "81 - Accompagnement 2561-TER|" + QString::number(grimaldi) + "|IFU=2024"}));
    const qsizetype firstLetter = job.indexOf("[LETTRE " + QString::number(belle) + "]");
    const qsizetype secondLetter = job.indexOf("[LETTRE " + QString::number(dupont) + "]");
    ASSERT_GE(firstLetter, 0);
    EXPECT_LT(firstLetter, job.indexOf("[BELLE Anne]"));
    EXPECT_LT(job.indexOf("[BELLE Anne]"), secondLetter);
    EXPECT_EQ(job.count("Déclaration 2561 TER"), 3);
    EXPECT_TRUE(job.contains("text 195,176,415,189 [ETUDE DE MAITRE TEST] 0"));

    // The resident in France: the address lines, 2CK holds the base, 2EE shows 0.
    const QString dupontPage = job.mid(secondLetter, job.indexOf("[LETTRE " + QString::number(grimaldi) + "]") - secondLetter);
    EXPECT_TRUE(dupontPage.contains("text 425,236,725,249 [PARIS] 0\n")) << dupontPage.toStdString();
    EXPECT_TRUE(dupontPage.contains("text 425,248,725,261 [75002] 0"));
    EXPECT_TRUE(dupontPage.contains("text 250,408,391,421 [1285] 0")) << "the base of the return's record";
    EXPECT_TRUE(dupontPage.contains("text 590,466,669,479 [0] 0"));
    EXPECT_TRUE(dupontPage.contains("font Arial 8 b1 i0 u0\ntext 42,646,542,661 [Case '2CK' - Prélèvement forfaitaire non libératoire déja versé] 0"));
    EXPECT_TRUE(dupontPage.contains("[ :                 NÉANT] 1"));
    EXPECT_TRUE(dupontPage.contains("font Arial 7 b1 i0 u0\ntext 629,661,719,678 [CREDIT D'IMPOT] 1"));
    // The dispensed label wraps over three lines: its cell is three lines high, the next row starts below.
    EXPECT_TRUE(dupontPage.contains("text 40,678,100,691 [01.03.2024] 1"));
    EXPECT_TRUE(dupontPage.contains("text 166,678,364,717 [INTERETS DU PREMIER TRIMESTRE SUR "));
    EXPECT_TRUE(dupontPage.contains("text 40,717,100,730 [01.06.2024] 1"));
    EXPECT_TRUE(dupontPage.contains("DISPENSÉ PL (ART. 242 QUATER)"));
    EXPECT_FALSE(dupontPage.contains("01.07.2024"));
    // Totals under four lines: s = 678 + 4 x 13 + 5; rules down to s + 14, those at 367 and 440 to s - 2.
    EXPECT_TRUE(dupontPage.contains("line 37,662,37,749"));
    EXPECT_TRUE(dupontPage.contains("line 367,662,367,733"));
    EXPECT_TRUE(dupontPage.contains("line 37,732,722,732"));
    EXPECT_TRUE(dupontPage.contains("text 493,735,573,748 [1 235.00] 2"));
    EXPECT_TRUE(dupontPage.contains("[123.00] 2"));
    EXPECT_TRUE(dupontPage.contains("[TOTAUX ARRONDIS A L'EURO LE PLUS PROCHE ] 2"));

    // Living abroad but resident: the country on the upper line after the star.
    EXPECT_TRUE(job.contains("[99131 * BELGIQUE]"));
    // Not resident: 2EE holds the base, the 2EE line in bold, the levy column headed "PREL. LIB.".
    const QString grimaldiPage = job.mid(job.indexOf("[LETTRE " + QString::number(grimaldi) + "]"));
    EXPECT_TRUE(grimaldiPage.contains("text 590,466,669,479 [300] 0"));
    EXPECT_TRUE(grimaldiPage.contains("text 250,408,391,421 [0] 0"));
    EXPECT_TRUE(grimaldiPage.contains("[PREL. LIB.] 1"));
    EXPECT_TRUE(grimaldiPage.contains("font Arial 8 b1 i0 u0\ntext 42,746,542,761 [Case '2EE' - Autres produits soumis à prélèvement libératoire] 0"));
}

} // namespace
