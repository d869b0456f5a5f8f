// The register of definitive consignations without its window: what each field accepts and how
// it is written, the list's query, and the rows added, changed and deleted.
#include "accounts/records/classtable.h"
#include "entry/deposit/consignations/definitiveconsignations.h"
#include "entry/deposit/consignations/definitiveconsignationsprint.h"
#include "print/job/format/printjobplayer.h"
#include "print/layout/reportheaderentryno.h"
#include "tests/print/printjobfixture.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/format/format.h"
#include "tests/entry/postingdbfixture.h"

#include <gtest/gtest.h>

namespace {

// Exercises the register of definitive consignations at the level of its functions: field
// validation, the list's query, the row changes and the printed list. Rows are created through
// AddConsiDef, whose returned number is the key for every later update, deletion or print
// selection. The printing tests extend the same fixture with a print engine and read the pages
// back by replaying the job file.
class DefinitiveConsignations : public kvbtest::PostingDbTest {
protected:
    void SetUp() override
    {
        PostingDbTest::SetUp();
        // The class table is read from the test database, so this can only follow the base set-up.
        kvb::LoadClassesAux(db);
    }

    QStringList listed(const QString& filter, int sort, bool recentOnly)
    {
        // The reference day is fixed at 15/03/2024, so the thirty-year limit does not move with
        // the clock.
        const kvb::ConsiDefQuery query = kvb::ConsiDefListQuery(filter, sort, recentOnly, QDate(2024, 3, 15));
        platform::db::Recordset rs = db.OpenRecordset(query.sql, 0, query.parameters);
        QStringList titles;
        for (; !rs.Eof(); rs.MoveNext())
            titles << platform::CStr(rs.Value("INTITULE"));
        rs.Close();
        return titles;
    }

    qint32 row(const QString& title, const QString& date, const QString& amount)
    {
        // The account and the reason are the same for all rows; only the title, the date and the
        // amount tell them apart.
        return kvb::AddConsiDef({{"NCPT", "4110-000087"}, {"INTITULE", title}, {"DATE", date}, {"MT", amount}, {"MOTIF", "SUCCESSION"}});
    }
};

TEST_F(DefinitiveConsignations, EachFieldIsNormalisedOrRefused)
{
    kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("15/03/2024"));
    // An accepted value comes back in its written form with an empty message; a refused one comes
    // back as typed with the reason. So "R45" is padded to "R0000045" while a plain "45" stays as
    // it is, and "87" becomes "4110-000087". The amount must be above 0 and below 10000000:
    // 9999999,99 passes and 10000000 does not. ADR1 is trimmed, ADR4 is kept with its spaces.
    const struct {
        const char* field;
        const char* typed;
        const char* text;
        const char* message;
    } cases[] = {
        {"PIECE", "R45", "R0000045", ""},
        {"PIECE", "45", "45", ""},
        {"PIECE", "R0", "R0", ""},
        {"NOECR", "123", "000123", ""},
        {"NOECR", "0", "", ""},
        {"MT", "1500", "1 500,00", ""},
        {"MT", "0", "0", "Le montant est obligatoire !"},
        {"MT", "10000000", "10000000", "Le montant est invalide !"},
        {"MT", "9999999,99", "9 999 999,99", ""},
        {"DATE", "", "", "La date est obligatoire !"},
        {"DATE", "32/13", "32/13", "Date invalide !"},
        {"DATE", "12/11/2023", "12/11/2023", ""},
        {"NCPT", "87", "4110-000087", ""},
        {"NCPT", "000087", "4110-000087", ""},
        {"NCPT", "4110-45", "4110-000045", ""},
        {"NCPT", " ", " ", "Le numéro de compte est obligatoire !"},
        {"INTITULE", " ", " ", "L'intitulé du compte est obligatoire !"},
        {"MOTIF", "", "", "Le motif est obligatoire !"},
        {"ADR1", " 3 RUE HAUTE ", "3 RUE HAUTE", ""},
        {"ADR4", " BP 12 ", " BP 12 ", ""},
    };
    for (const auto& c : cases) {
        // The typed text, the result and the messages go through fromUtf8 because the French
        // messages hold accented letters.
        const kvb::ConsiDefField result = kvb::ValidConsiDefField(c.field, QString::fromUtf8(c.typed));
        EXPECT_EQ(result.text, QString::fromUtf8(c.text)) << c.field << " " << c.typed;
        EXPECT_EQ(result.message, QString::fromUtf8(c.message)) << c.field << " " << c.typed;
    }
}

TEST_F(DefinitiveConsignations, TheRecentListStopsThirtyYearsBack)
{
    // Thirty years before 15/03/2024 is 15/03/1994, and that day is included: DURAND stays in the
    // recent list, DUPONT, one day older, drops out.
    row("DUPONT", "14/03/1994", "100");
    row("DURAND", "15/03/1994", "200");
    row("DUPUIS", "16/03/2000", "50");
    row("L'ABBE", "16/03/2001", "75");
    // Sort 0 puts the latest date first.
    EXPECT_EQ(listed("", 0, true), (QStringList{"L'ABBE", "DUPUIS", "DURAND"}));
    EXPECT_EQ(listed("", 0, false), (QStringList{"L'ABBE", "DUPUIS", "DURAND", "DUPONT"}));
    // Sorts 1 and 2 return the same two rows in opposite orders; the filter leaves DURAND out.
    EXPECT_EQ(listed("DUP", 1, false), (QStringList{"DUPONT", "DUPUIS"}));
    EXPECT_EQ(listed("DUP", 2, false), (QStringList{"DUPUIS", "DUPONT"}));
    EXPECT_EQ(listed("L'A", 0, false), (QStringList{"L'ABBE"})) << "a quote is a character";
    EXPECT_TRUE(listed("DU*", 0, false).isEmpty()) << "a star is a character";
}

TEST_F(DefinitiveConsignations, RowsAreAddedChangedAndDeleted)
{
    // The account and the title alone do not make a row complete; the date, the amount and the
    // reason are missing here.
    EXPECT_FALSE(kvb::ConsiDefRowComplete("4110-000087", "DUPONT", "", "", ""));
    EXPECT_TRUE(kvb::ConsiDefRowComplete("4110-000087", "DUPONT", "12/11/2023", "1 500,00", "SUCCESSION"));
    const qint32 num = row("DUPONT", "12/11/2023", "1 500,00");
    // The amount is given as displayed, with a space for the thousands and a decimal comma, and
    // must be stored as the number 1500.
    EXPECT_EQ(number("SELECT MT FROM CONSIDEF WHERE NUM=?", {num}), 1500);
    // Day and month are both 12 or less in this date, so a swap on the way to the database would
    // show up here as 11/12/2023.
    EXPECT_EQ(platform::Format(value("SELECT DATE FROM CONSIDEF WHERE NUM=?", {num}), "DD/MM/YYYY"), "12/11/2023");
    kvb::UpdateConsiDef(num, "NUMTXT1", "DECL-1");
    // The same call takes text for every column and converts it by field: NUMTXT1 stays text, MT
    // becomes 2000.
    kvb::UpdateConsiDef(num, "MT", "2 000,00");
    EXPECT_EQ(platform::CStr(value("SELECT NUMTXT1 FROM CONSIDEF WHERE NUM=?", {num})), "DECL-1");
    EXPECT_EQ(number("SELECT MT FROM CONSIDEF WHERE NUM=?", {num}), 2000);
    kvb::DeleteConsiDef(num);
    EXPECT_EQ(count("SELECT NUM FROM CONSIDEF", {}), 0);
}

// Adds a print engine to the register's fixture, for the tests that need real pages.
class DefinitiveConsignationsPrint : public DefinitiveConsignations {
protected:
    void SetUp() override
    {
        DefinitiveConsignations::SetUp();
        kvbtest::StartPrintEngine(path(QStringLiteral("work")));
        // The report header asks this hook for the last entry number; a constant 0 spares the
        // tests from posting an entry.
        kvb::InstallReportLastEntryNo([](const QString&, platform::db::Database) { return qint32(0); });
    }

    void TearDown() override
    {
        // The hook and the engine are global, so they are released before the base fixture takes
        // down the database and its folder.
        kvb::InstallReportLastEntryNo(nullptr);
        kvbtest::StopPrintEngine();
        DefinitiveConsignations::TearDown();
    }

    // The texts of the job's pages.
    static QStringList texts()
    {
        // The job file is replayed into a sink that records each drawing call as a line; the
        // filter keeps the lines containing "text ", with position, content and alignment.
        kvbtest::RecordingSink sink;
        kvb::PlayPrintJob(kvb::PrintJobEngine().JobPath, sink);
        return sink.calls.filter(QStringLiteral("text "));
    }
};

TEST_F(DefinitiveConsignationsPrint, TheSelectionPrintsOnlyItsRowsInBlocks)
{
    const qint32 first = row("DUPONT", "12/11/2023", "1 500,00");
    // This number is not kept, since the row is there only to be absent from the print.
    row("DURAND", "13/11/2023", "200");
    const qint32 third = row("MARTIN", "14/11/2023", "300");
    kvb::UpdateConsiDef(first, "ADR1", "3 RUE HAUTE");
    kvb::UpdateConsiDef(first, "NUMTXT1", "DECL-1");
    ASSERT_TRUE(kvb::PrintConsiDef("CONSIGNATION LIBÉRATOIRE (DÉFINITIVE)", "", {first, third}));
    const QString printed = texts().join('\n');
    EXPECT_TRUE(printed.contains("text 151,124,501,138 [4110-000087 DUPONT] 0")) << printed.toStdString();
    EXPECT_TRUE(printed.contains("[1 500,00] 2"));
    EXPECT_TRUE(printed.contains("[DECL-1] 2"));
    // Lines are 14 units high: the title fills 124 to 138, the line for the case 138 to 152, and
    // the address starts at 152.
    EXPECT_TRUE(printed.contains("text 151,152,501,166 [3 RUE HAUTE] 0")) << "the address under the case";
    EXPECT_TRUE(printed.contains("[4110-000087 MARTIN]"));
    EXPECT_FALSE(printed.contains("DURAND")) << "only the rows asked for";
    EXPECT_TRUE(printed.contains("[COMPTE / AFFAIRE / ADRESSE]"));
}

TEST_F(DefinitiveConsignationsPrint, LongListsBreakPagesPastLine62)
{
    QList<qint32> nums;
    for (int i = 0; i < 40; ++i) {
        nums << row(QStringLiteral("CLIENT %1").arg(i), "12/11/2023", "100");
        // Filling the address fields makes each block several lines tall, so that 40 rows are
        // enough to spread over many pages.
        for (const char* field : {"ADR1", "ADR2", "ADR3", "CP", "LOC"})
            kvb::UpdateConsiDef(nums.back(), field, "X");
    }
    ASSERT_TRUE(kvb::PrintConsiDef("LISTE", "", nums));
    // A lower bound rather than an exact count, as blocks need not fill a page to its last line.
    EXPECT_GE(kvb::ReadPrintJobFileHeader(kvb::PrintJobEngine().JobPath).PageCount, 5);
    EXPECT_FALSE(kvb::PrintConsiDef("LISTE", "", {})) << "no row, no page";
}

} // namespace
