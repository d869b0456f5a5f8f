// The cheques issued and not yet debited: which lines are listed, their first line, total and
// log colour, the duplicate's log row, the letter's fields and the printed list.
#include "payments/undebited/undebitedcheques.h"
#include "accounts/bank/rbqrebuild.h"
#include "payments/undebited/undebitedprint.h"
#include "core/settings/amountsettings.h"
#include "print/job/printjob.h"
#include "print/layout/reportheaderentryno.h"
#include "tests/accounts/bank/rbqfixture.h"
#include "tests/print/printjobfixture.h"

#include <QRegularExpression>

namespace {

// Each test starts with a running print engine, one client account, three bank journals and a
// fixed amount format; it then adds its own RBQ and LCRI rows through outstanding and logged. The
// members db and client come from the base fixture.
class UndebitedTest : public kvbtest::RbqTest {
protected:
    void SetUp() override
    {
        // The base goes first because the account, the journals and the UPDATE below already need
        // its database.
        RbqTest::SetUp();
        kvbtest::StartPrintEngine(path(QStringLiteral("work")));
        // A constant entry number stands in for the real lookup, so printing a report does not
        // depend on the entries in the database. TearDown takes it out again, since the installed
        // function would otherwise outlive the test.
        kvb::InstallReportLastEntryNo([](const QString&, platform::db::Database) { return qint32(1); });
        kvb::SetAmountFormat(QStringLiteral("##,###,###,##0.00"));
        client = addAccount(QStringLiteral("4110"), QStringLiteral("000123"), QStringLiteral("DUPONT Jean"));
        // The spaces around the name and the town are deliberate: the letter test expects "M.
        // DUPONT" and "75011 PARIS", so the values have to be trimmed when the address is built.
        db.Execute("UPDATE CPT SET JFC_NOM=' M. DUPONT ', JFC_ADRESSE='12 rue des Lilas', JFC_CODPOST='75011', JFC_VILLE=' PARIS' WHERE NUM=?",
                   {client});
        addJournal(QStringLiteral("12"), QStringLiteral("51210000"), QStringLiteral("BANQUE"));
        addJournal(QStringLiteral("14"), QStringLiteral("51220000"), QStringLiteral("BANQUE BIS"));
        // This journal has a 511 account, unlike the two 512 ones. The tests expect its lines and
        // its name to stay out of the lists.
        addJournal(QStringLiteral("15"), QStringLiteral("51100000"), QStringLiteral("A ENCAISSER"));
    }

    void TearDown() override
    {
        kvb::InstallReportLastEntryNo(nullptr);
        kvbtest::StopPrintEngine();
        RbqTest::TearDown();
    }

    // An RBQ row.
    void outstanding(int jl, const QDate& date, const QString& piece, double mt, int noecr, const QString& account)
    {
        // RBQTRI goes in empty and FillRbqSortKeys then sets the keys, after each row, so the
        // table is ready to be listed whatever the order of the insertions.
        db.Execute("INSERT INTO RBQ (NUMJRL, [DATE], PIECE, MT, NOECR, CPT, LIBELLE, RBQTRI) VALUES (?, ?, ?, ?, ?, ?, 'CHEQUE', '')",
                   {jl, date, piece, mt, noecr, account});
        kvb::FillRbqSortKeys();
    }

    // Adds a print log row for a cheque: etat 1 is a confirmed print, 0 a cancelled one. ADR2 to
    // ADR4 are left unset, which shows up as three empty fields in the letter, and DUPLI holds the
    // stored text a duplicate is printed from.
    void logged(int jl, const QDate& date, const QString& piece, int etat)
    {
        db.Execute("INSERT INTO LCRI (ETAT, [DATE], NUMJL, PIECE, ADR1, ADR5, DUPLI) VALUES (?, ?, ?, ?, 'M. DURAND', '69001 LYON', "
                   "'PAYEZ CONTRE CE CHEQUE')",
                   {etat, date, jl, piece});
    }

    // Turns a list into one comparable string: the piece, then * on the first line of a cheque and
    // + when it has a log row. L0000002 on two lines with a log row gives "L0000002*+,L0000002+".
    static QString describe(const QList<kvb::UndebitedLine>& lines)
    {
        QStringList rows;
        for (const kvb::UndebitedLine& line : lines)
            rows << QStringLiteral("%1%2%3").arg(line.piece).arg(line.first ? QStringLiteral("*") : QString(),
                                                                 line.logged ? QStringLiteral("+") : QString());
        return rows.join(u',');
    }
};

TEST_F(UndebitedTest, ListsTheChequesOfTheJournalsIssuedBeforeTheDate)
{
    const QDate day(2026, 3, 10);
    outstanding(12, day, QStringLiteral("L0000002"), -40, 7, QStringLiteral("4110-000123 DUPONT Jean"));
    // A second line of the same cheque, dated a day later than its log row. It is still expected
    // with a + and right after the first line, ahead of L0000003 of the 10th.
    outstanding(12, day.addDays(1), QStringLiteral("L0000002"), -60, 7, QStringLiteral("4110-000123 DUPONT Jean"));
    outstanding(12, day.addDays(-1), QStringLiteral("L0000001"), -25, 5, QStringLiteral("4110-000124 MARTIN"));
    outstanding(14, day, QStringLiteral("L0000003"), -10, 8, QStringLiteral("62600000 FRAIS"));
    outstanding(15, day, QStringLiteral("L0000004"), -10, 9, QStringLiteral("62600000 FRAIS")); // 511: never
    outstanding(12, day, QStringLiteral("R0000005"), 30, 10, QStringLiteral("62600000 FRAIS"));  // not a cheque
    outstanding(12, QDate(2026, 4, 1), QStringLiteral("L0000006"), -5, 11, QStringLiteral("62600000 FRAIS"));
    logged(12, day, QStringLiteral("L0000002"), 1);
    logged(14, day, QStringLiteral("L0000003"), 0);
    logged(14, day, QStringLiteral("L0000001"), 1); // another journal's cheque of the same number

    // Journal 0 stands for all the journals and a null date for no limit. The limit is strict:
    // with 11 March, the line of L0000002 dated that day drops out and only the one of the 10th
    // remains.
    const struct {
        qint32 journal;
        QDate before;
        QString listed;
    } cases[] = {
        {0, QDate(), QStringLiteral("L0000001*,L0000002*+,L0000002+,L0000003*+,L0000006*")},
        {0, QDate(2026, 4, 1), QStringLiteral("L0000001*,L0000002*+,L0000002+,L0000003*+")}, // issued on the date: not listed
        {12, QDate(2026, 3, 11), QStringLiteral("L0000001*,L0000002*+")},
        {14, QDate(), QStringLiteral("L0000003*+")},
        {15, QDate(), QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(describe(kvb::ListUndebitedCheques(c.journal, c.before)), c.listed) << c.journal << ' ' << c.before.toString().toStdString();
    // Index 1 is the first line of L0000002, after L0000001, and its total adds both lines: -40 -
    // 60 = -100.
    const QList<kvb::UndebitedLine> all = kvb::ListUndebitedCheques(12, QDate());
    EXPECT_DOUBLE_EQ(all[1].total, -100) << "the total counts the lines past the date too";

    EXPECT_EQ(QStringList({kvb::UndebitedJournals()[0].text, kvb::UndebitedJournals()[1].text}),
              QStringList({QStringLiteral("12 BANQUE"), QStringLiteral("14 BANQUE BIS")}));
    EXPECT_EQ(kvb::UndebitedJournals().size(), 2);
}

TEST_F(UndebitedTest, TheDuplicateAndTheLetterTakeTheConfirmedLogRowOfTheIssueDate)
{
    const QDate day(2026, 3, 10);
    outstanding(12, day, QStringLiteral("L0000002"), -40.5, 7, QStringLiteral("4110-000123 DUPONT Jean"));
    outstanding(12, day, QStringLiteral("L0000002"), -60, 7, QStringLiteral("62600000 FRAIS"));
    outstanding(12, day, QStringLiteral("L0000003"), -10, 8, QStringLiteral("4110-000123 DUPONT Jean"));
    outstanding(12, day, QStringLiteral("L0000004"), -10, 9, QStringLiteral("62600000 FRAIS"));
    logged(12, day, QStringLiteral("L0000002"), 1);
    logged(12, day, QStringLiteral("L0000003"), 0); // only a cancelled print: green, no duplicate
    const QList<kvb::UndebitedLine> lines = kvb::ListUndebitedCheques(0, QDate());
    ASSERT_EQ(lines.size(), 4);

    // The logged flag and the log row answer different questions: a cancelled print is enough for
    // the flag, while the row number stays 0 unless a confirmed print exists.
    EXPECT_GT(kvb::UndebitedLogRow(lines[0]), 0);
    EXPECT_TRUE(lines[2].logged);
    EXPECT_EQ(kvb::UndebitedLogRow(lines[2]), 0);

    // The fields are separated by tabs: the number without its letter, the date, the total made
    // positive (40.5 + 60 gives 100,50), then the name and address. A confirmed log row supplies
    // the address first, otherwise the client account does; with neither, the parameter ends after
    // the total.
    const struct {
        int line;
        QString parameter;
        bool fromLog;
    } letters[] = {
        {0, QStringLiteral("CHEQUE=0000002\t10.03.2026\t100,50\tM. DURAND\t\t\t\t69001 LYON"), true},
        {2, QStringLiteral("CHEQUE=0000003\t10.03.2026\t10,00\tM. DUPONT\t12 rue des Lilas\t\t\t75011 PARIS"), false},
        {3, QStringLiteral("CHEQUE=0000004\t10.03.2026\t10,00"), false}, // a general account: no address
    };
    for (const auto& l : letters) {
        const kvb::UndebitedLetter letter = kvb::UndebitedLetterFor(lines[l.line]);
        EXPECT_EQ(letter.parameter, l.parameter);
        EXPECT_EQ(letter.addressFromLog, l.fromLog);
    }
    kvb::UndebitedLine missing = lines[3];
    missing.totalKnown = false;
    EXPECT_TRUE(kvb::UndebitedLetterFor(missing).parameter.startsWith(QStringLiteral("CHEQUE=0000004\t10.03.2026\t???")));
}

TEST_F(UndebitedTest, TheListCarriesItsTotalFromPageToPage)
{
    // Gives 80 lines, two per cheque, with each cheque worth -15. The dates repeat after 20
    // cheques, so in date order L0000001 is followed by L0000021, and the 30th cheque is L0000035.
    for (int i = 0; i < 40; ++i) {
        const QString piece = QStringLiteral("L%1").arg(i + 1, 7, 10, QLatin1Char('0'));
        outstanding(12, QDate(2026, 3, 1).addDays(i % 20), piece, -10, 20 + i, QStringLiteral("62600000 FRAIS"));
        outstanding(12, QDate(2026, 3, 1).addDays(i % 20), piece, -5, 20 + i, QStringLiteral("4110-000123 DUPONT Jean"));
    }
    const kvb::UndebitedTitles titles = kvb::UndebitedPrintTitles(QStringLiteral("Chèques émis non débités"), QDate(2026, 5, 1),
                                                                  QStringLiteral("12 BANQUE"));
    EXPECT_EQ(titles.title, QStringLiteral("CHÈQUES ÉMIS NON DÉBITÉS ANTÉRIEURS AU 01.05.2026"));
    EXPECT_EQ(titles.subtitle, QStringLiteral("JOURNAL : 12 BANQUE"));
    ASSERT_TRUE(kvb::PrintUndebitedCheques(kvb::ListUndebitedCheques(0, QDate()), titles, false));

    kvbtest::RecordingSink sink;
    // Playing the finished job into the recording sink turns each drawing call into a text, so
    // positions and contents can be compared exactly.
    kvb::PlayPrintJob(kvb::PrintJobEngine().JobPath, sink);
    const QStringList& calls = sink.calls;
    // 59 lines on page 1 (rows 2 to 60), then the sub-total on row 62 and the carried total on page 2.
    EXPECT_TRUE(calls.contains(QStringLiteral("text 41,958,126,972 [S/TOTAL] 0")));
    const qsizetype subtotal = calls.indexOf(QStringLiteral("text 41,958,126,972 [S/TOTAL] 0"));
    // The amount must be the call right after its label. The 59 lines hold 29 whole cheques, 29 x
    // 15 = 435, and the first line of the 30th, which already carries that cheque's full 15: 450
    // in all.
    EXPECT_EQ(calls[subtotal + 1], QStringLiteral("text 126,958,211,972 [-450,00] 2")) << "29 cheques and half of the 30th's";
    EXPECT_TRUE(calls.contains(QStringLiteral("text 41,118,126,132 [REPORT] 0")));
    EXPECT_TRUE(calls.contains(QStringLiteral("text 126,118,211,132 [-450,00] 2")));
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const QString& call) { return call.contains(QStringLiteral("[L0000035]")); }), 1)
        << "a cheque cut by the page keeps its piece and total on its first line only";
    // The height is left open in the pattern because the total's row depends on how many lines
    // page 2 holds. Its amount is 40 x 15 = 600, and the 21 lines left over from page 1 need no
    // third page.
    const qsizetype total = calls.indexOf(QRegularExpression(QStringLiteral("text 26,\\d+,126,\\d+ \\[TOTAL\\] 0")));
    ASSERT_GT(total, 0);
    EXPECT_TRUE(calls[total + 1].endsWith(QStringLiteral("[-600,00] 2"))) << calls[total + 1].toStdString();
    EXPECT_FALSE(calls.contains(QStringLiteral("page 3")));
}

TEST_F(UndebitedTest, TheSetOfDuplicatesHasOnePagePerChequeThatKeepsItsText)
{
    const QDate day(2026, 3, 10);
    outstanding(12, day, QStringLiteral("L0000002"), -40, 7, QStringLiteral("4110-000123 DUPONT Jean"));
    outstanding(12, day, QStringLiteral("L0000002"), -60, 7, QStringLiteral("62600000 FRAIS"));
    outstanding(12, day, QStringLiteral("L0000003"), -10, 8, QStringLiteral("62600000 FRAIS"));
    logged(12, day, QStringLiteral("L0000002"), 1);
    const kvb::UndebitedTitles titles = kvb::UndebitedPrintTitles(QStringLiteral("Chèques émis non débités"), QDate(), QString());
    EXPECT_EQ(titles.subtitle, QStringLiteral("TOUS LES JOURNAUX"));
    // The last argument asks for the duplicates instead of the list. Two cheques are outstanding
    // but only L0000002 has a stored text, so a single page comes out, even though that cheque has
    // two lines.
    ASSERT_TRUE(kvb::PrintUndebitedCheques(kvb::ListUndebitedCheques(0, QDate()), titles, true));
    kvbtest::RecordingSink sink;
    kvb::PlayPrintJob(kvb::PrintJobEngine().JobPath, sink);
    EXPECT_TRUE(sink.calls.contains(QStringLiteral("page 1")));
    EXPECT_FALSE(sink.calls.contains(QStringLiteral("page 2")));

    // No cheque with a stored text: nothing to output.
    db.Execute("DELETE FROM LCRI");
    // The list is read again after the deletion, so its lines no longer refer to the removed log
    // row.
    EXPECT_FALSE(kvb::PrintUndebitedCheques(kvb::ListUndebitedCheques(0, QDate()), titles, true));
}

} // namespace
