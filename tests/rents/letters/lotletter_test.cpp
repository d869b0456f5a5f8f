// The lot record letters: the rent per period of each sheet, a vacant lot, the departure day,
// the VAT of a VAT lot, the extended sheet without letterhead.
#include "core/amounts/workdate.h"
#include "platform/os/paths/paths.h"
#include "platform/vb/variant/conversions.h"
#include "print/letters/merge/fusionvars.h"
#include "print/letters/rtf/rtfmerge.h"
#include "rents/letters/lotletter.h"
#include "rents/letters/lease/rentlettertext.h"
#include "rents/records/leasetemplates.h"
#include "tests/rents/rentleasefixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// The tests prepare rows or templates, make a sheet through sheet(), then read the result in two
// places: the merge variables, through var(), and the written RTF. Both hold what the latest sheet
// left, so the values of one sheet must be read before the next is made. SetUp gives the lot a
// yearly rent and writes short templates whose text is easy to find again.
class LotLetterTest : public kvbtest::RentLeaseTest {
protected:
    void SetUp() override
    {
        RentLeaseTest::SetUp();
        // The yearly 6000 divides evenly by month (500) and by quarter (1500). In CHAUTREDET a
        // carriage return ends a line and TABs part its fields: the first line has five TABs,
        // while X has none and must not reach the letter. The braces are there to be escaped.
        db.Execute("UPDATE LOT SET LOYER=6000, CH=1200, TYPEDB=0, CHAUTREDET=? WHERE NUM=?",
                   {QStringLiteral("TOM\tOrdures {ménagères}\t120\t\t\t\rX\r"), lotA1});
        db.Execute("UPDATE CPT SET TITRE='Cher client,' WHERE NUM=?", {tenant});
        // ETUDE stands in the letterhead alone, so finding it in a sheet proves that the
        // letterhead was put in.
        write("Entête vierge.rtf", "{\\rtf1\\ansi {\\fonttbl}\\pard {\\b ETUDE}\\par }");
        for (const char* name : {"Fiche location.rtf", "Fiche technique.rtf", "Fiche technique2.rtf"})
            write(QStringLiteral("Modèles loyers\\") + QString::fromUtf8(name),
                  "{\\rtf1\\ansi {\\fonttbl}\\pard {\\b [BAIL-ADR1]} [LOT-LO-MOIS] [LOT-PER]\\par }");
        work = platform::DateOfSerial(platform::CDate(kvb::GetWorkDate()).dateSerial());
    }

    static void write(const QString& relative, const QByteArray& content)
    {
        const QString file = platform::MapPath(kvb::RentLettersFolder() + relative);
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content);
    }

    kvb::RentLetterResult sheet(qint32 lease, int kind) { return kvb::LettreFicheLot(lease, lotA1, path("tmp.rtf"), kind); }
    static QString var(const char* name) { return kvb::FusionVar(QString::fromLatin1(name)).value_or(QStringLiteral("<none>")); }
    // The expected amount goes through RtfMergeText, so it is compared in the RTF form the
    // variables hold, no-break space included.
    static QString money(const char* amount) { return kvb::RtfMergeText(QString::fromUtf8(amount) + QStringLiteral("\u00a0FRF")); }

    QDate work;
};

TEST_F(LotLetterTest, RentPerPeriodOfEachSheet)
{
    kvbtest::LeaseFixtureRow row;
    row.periodicite = 1;
    row.fin = "";
    const qint32 lease = addLease(row, {lotA1});
    // The end is set from the working date, so the lease is still running whatever that date is.
    db.Execute("UPDATE BAIL SET DTFIN=? WHERE NUM=?", {QDate(work.year() + 1, 12, 31), lease});
    const struct {
        int kind;
        const char* rent;
        const char* period;
        bool letterhead;
    } cases[] = {{1, "500,00", "Mensuelle", true}, {2, "500,00", "Mensuelle", true}, {3, "1\u00a0500,00", "Trimestrielle", false}};
    for (const auto& c : cases) {
        const kvb::RentLetterResult result = sheet(lease, c.kind);
        ASSERT_TRUE(result.due) << result.fault.toStdString();
        EXPECT_EQ(var("LOT-LO-MOIS"), money(c.rent)) << c.kind;
        EXPECT_EQ(var("LOT-PER"), c.period) << c.kind;
        const QString text = kvb::ReadRtfTemplate(path("tmp.rtf"));
        EXPECT_EQ(text.contains(QStringLiteral("ETUDE")), c.letterhead) << c.kind;
        EXPECT_FALSE(text.contains(u'[')) << c.kind;
    }
    // The departure is the day after DTFIN: 31.12 of next year gives 01.01 of the year after.
    EXPECT_EQ(var("DTDEPART"), QStringLiteral("01.01.%1").arg(work.year() + 2));
    EXPECT_EQ(var("LOC-TITRE"), "Cher client");
    EXPECT_EQ(var("BAIL-ADR1"), "12, RUE DES LILAS");
    EXPECT_EQ(var("LOT-LACHARGE"), "Ordures \\'7bm\\'e9nag\\'e8res\\'7d") << "only lines with two TABs";
    // The last sheet made was the quarterly one: 120 a year / 4 = 30,00.
    EXPECT_EQ(var("LOT-MTTAC"), money("30,00"));
    EXPECT_EQ(var("LOT-TX-MOIS"), money("0,00")) << "no VAT on a lot under the lease duty";

    // The day after this end is the eve of the working date, so the lot counts as vacant although
    // a lease is passed.
    db.Execute("UPDATE BAIL SET DTFIN=? WHERE NUM=?", {work.addDays(-2), lease});
    ASSERT_TRUE(sheet(lease, 1).due);
    EXPECT_EQ(var("DTDEPART"), "Vacant") << "ended before the working date";
}

TEST_F(LotLetterTest, VacantLot)
{
    db.Execute("UPDATE LOT SET TYPEDB=1 WHERE NUM=?", {lotA1});
    ASSERT_TRUE(sheet(0, 3).due);
    EXPECT_EQ(var("LOT-TERME"), "Avance");
    EXPECT_EQ(var("DTDEPART"), "Vacant");
    EXPECT_EQ(var("LOT-PER"), "Annuelle") << "one period a year without a lease";
    EXPECT_EQ(var("LOC-ADR1"), "<none>") << "no tenant variable";
    EXPECT_EQ(var("LOT-TX-MOIS"), money("1\u00a0200,00")) << "6 000 at the VAT rate of 20 %";
}

TEST_F(LotLetterTest, DatesDottedAndLongTextsWrapped)
{
    // 32 characters taken 12 times, less the trimmed last space, make 383: long enough to break at
    // either width.
    const QString words = QStringLiteral("appartement lumineux traversant ").repeated(12).trimmed();
    db.Execute("UPDATE LOT SET DTDPE=?, DTERNT=NULL, DESC1=?, DESC2='Court' WHERE NUM=?", {QDate(2024, 3, 5), words, lotA1});
    db.Execute("UPDATE CPT SET DIVERS=? WHERE NUM=?", {words, owner});
    ASSERT_TRUE(sheet(0, 1).due);
    EXPECT_EQ(var("LOT-DTDPE"), "05.03.2024");
    EXPECT_EQ(var("LOT-DTERNT"), "");
    EXPECT_EQ(var("LOT-DESC2"), "Court");
    const QString desc = var("LOT-DESC1");
    const QString divers = var("PROP-DIVERS");
    EXPECT_GT(desc.count(QStringLiteral("\\par ")), divers.count(QStringLiteral("\\par "))) << "150 wide against 300";
    EXPECT_GT(divers.count(QStringLiteral("\\par ")), 0);
    // Spaces may move or go at a break, so both sides lose theirs and only the letters and their
    // order are compared.
    EXPECT_EQ(QString(desc).remove(QStringLiteral("\\par ")).simplified().remove(u' '), QString(words).remove(u' '));
}

TEST_F(LotLetterTest, MissingTemplateMakesNoLetter)
{
    QFile::remove(platform::MapPath(kvb::RentLettersFolder() + QStringLiteral("Modèles loyers\\Fiche technique.rtf")));
    // An output left from before would make the last check fail for the wrong reason.
    QFile::remove(path("tmp.rtf"));
    const kvb::RentLetterResult result = sheet(0, 2);
    EXPECT_FALSE(result.due);
    EXPECT_TRUE(result.fault.contains(QStringLiteral("Fiche technique.rtf")));
    EXPECT_FALSE(QFile::exists(path("tmp.rtf")));
}

} // namespace
