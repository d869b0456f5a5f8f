// The land-registry pointing without its window: the scratch rows' arithmetic, the search levels,
// the totals, the candidates of a regularisation and the finishing of a statement, all or nothing.
#include "core/records/prefs/prefs.h"
#include "core/settings/globalsettings.h"
#include "landregistry/pointing/landregistrypointing.h"
#include "tests/entry/postingdbfixture.h"
#include "tests/support/faultinjection.h"
#include "tests/support/queryrows.h"

#include <gtest/gtest.h>

namespace {

class LandRegistryPointingTest : public kvbtest::PostingDbTest {
protected:
    // The base set-up comes first, as the account is added through what it prepares. Every test
    // then has its own account, with IMPRLC set to 1.
    void SetUp() override
    {
        PostingDbTest::SetUp();
        registry = addAccount("", "44210000", "CONSERVATION DES HYPOTHEQUES");
        db.Execute("UPDATE CPT SET IMPRLC=1 WHERE NUM=?", {registry});
    }

    // Inserts one line on the account and returns its NUM, which is the key the pointing works
    // with and differs from the NOECR passed in. Reading the highest NUM is enough because nothing
    // else inserts between the two statements.
    qint32 entry(int noecr, const QDate& date, double mt, const QString& label, int dev = 0)
    {
        db.Execute("INSERT INTO ECR (NOECR, DATE, NUMCPT, MT, LIBELLE, DEV, PIECE) VALUES (?, ?, ?, ?, ?, ?, '')",
                   {noecr, date, registry, mt, label, dev});
        platform::db::Recordset rs = db.OpenRecordset("SELECT MAX(NUM) AS LAST FROM ECR");
        return qint32(rs.Value("LAST").number());
    }

    // Loads a new pointing from the tables as they are now, so rows and settings must be written
    // before the call. A null limit sets no last date. The check is an EXPECT because an ASSERT
    // cannot be used in a function that returns a value.
    kvb::LandRegistryPointing loaded(const QDate& limit = QDate())
    {
        kvb::LandRegistryPointing pointing;
        EXPECT_TRUE(pointing.Load("44210000", limit));
        return pointing;
    }

    // Keeps the order of the entries, so comparing the lists checks the sorting as well as the
    // content.
    QStringList labels(const std::vector<kvb::PointingEntry>& entries)
    {
        QStringList list;
        for (const kvb::PointingEntry& e : entries)
            list += e.label;
        return list;
    }

    // Each row comes back as one string, its columns joined by "|". Numbers have a decimal comma
    // and an empty column leaves nothing between the bars.
    QStringList rows(const QString& sql, const QList<platform::Variant>& parameters = {})
    {
        return kvbtest::QueryRows(db, sql, parameters);
    }

    qint32 registry = 0;
};

TEST_F(LandRegistryPointingTest, ScratchRowsAddUpAndUnpointKeepsZeros)
{
    const qint32 sale = entry(1, QDate(2026, 3, 2), -150, "VENTE DUPONT");
    kvb::LandRegistryPointing pointing = loaded();
    EXPECT_EQ(pointing.caption(), "Pointage : 44210000 CONSERVATION DES HYPOTHEQUES");
    // The regularisation is the statement amount less the amount in the books: -148.5 - (-150) =
    // 1.5.
    pointing.PointeLigne(sale, -148.5, -150, false);
    EXPECT_EQ(rows("SELECT NCPT, MT, ORI, REGUL FROM HYPOTMP"), QStringList{"44210000|-148,5|-150|1,5"});
    // Pointing the same line again must reuse its scratch row, so the count stays at 1.
    pointing.PointeLigne(sale, -148.5 + 100, -150, false);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM HYPOTMP"), QStringList{"1"});
    // Unpointing sets the three amounts to 0 and leaves the row in place. Whether a line is
    // pointed therefore cannot be judged by its scratch row being there.
    pointing.PointeLigne(sale, 0, -150, true);
    EXPECT_EQ(rows("SELECT MT, ORI, REGUL FROM HYPOTMP"), QStringList{"0|0|0"});
    EXPECT_FALSE(pointing.Entries({}).front().pointed());
}

TEST_F(LandRegistryPointingTest, SearchLevelsAndTheBaseFilter)
{
    entry(1, QDate(2026, 1, 5), -100, "HYPO MARTIN");
    entry(2, QDate(2026, 1, 6), -200, "HYPO DURAND");
    entry(3, QDate(2026, 1, 7), -100, "CADASTRE LEROY");
    // This label has the ending that a finished statement leaves, and the next one begins with
    // "R*". Neither may turn up at any search level. The entry of 1 February falls after the limit
    // passed to the load.
    entry(4, QDate(2026, 1, 8), -100, "ANCIEN - 01/01/2026 *");
    entry(5, QDate(2026, 1, 9), -100, "R*REGUL");
    entry(6, QDate(2026, 2, 1), -100, "HYPO APRES");
    entry(7, QDate(2026, 1, 9), -100, "A 100% [X]*Y");
    // A search holds whether an amount is given, the amount, the label and the level. Level 3
    // tests both, 2 the label, 1 the amount and 0 neither. The label ignores case, and its special
    // characters stand for themselves: "H*O" finds nothing although HYPO is there. With the first
    // field false, level 3 leaves the amount out of the test.
    const struct {
        const char* name;
        kvb::PointingSearch search;
        QStringList found;
    } cases[] = {
        {"amount and label", {true, -100, "hypo", 3}, {"HYPO MARTIN"}},
        {"label only", {true, -100, "HYPO", 2}, {"HYPO MARTIN", "HYPO DURAND"}},
        {"amount only", {true, -100, "HYPO", 1}, {"HYPO MARTIN", "CADASTRE LEROY", "A 100% [X]*Y"}},
        {"neither", {true, -100, "HYPO", 0}, {"HYPO MARTIN", "HYPO DURAND", "CADASTRE LEROY", "A 100% [X]*Y"}},
        {"a label read literally", {false, 0, "[X]*", 3}, {"A 100% [X]*Y"}},
        {"a wildcard is no wildcard", {false, 0, "H*O", 3}, {}},
    };
    kvb::LandRegistryPointing pointing = loaded(QDate(2026, 1, 31));
    for (const auto& c : cases)
        EXPECT_EQ(labels(pointing.Entries(c.search)), c.found) << c.name;

    // Entries before DERNLC are left out while those of the same day stay: the line of 5 January
    // goes, the one of 6 January remains.
    db.Execute("UPDATE CPT SET DERNLC='06/01/2026' WHERE NUM=?", {registry});
    kvb::LandRegistryPointing later = loaded(QDate(2026, 1, 31));
    EXPECT_EQ(labels(later.Entries({false, 0, "", 3})), (QStringList{"HYPO DURAND", "CADASTRE LEROY", "A 100% [X]*Y"}));
}

TEST_F(LandRegistryPointingTest, TotalsFollowTheStatement)
{
    // Inserting entries does not touch the account's own totals, so they are set by hand to match
    // the three lines below: 150 + 300 in debit and 1000 in credit.
    db.Execute("UPDATE CPT SET DEBIT=450, CREDIT=1000 WHERE NUM=?", {registry});
    const qint32 a = entry(1, QDate(2026, 1, 5), -150, "HYPO A");
    const qint32 b = entry(2, QDate(2026, 1, 6), -300, "HYPO B");
    entry(3, QDate(2026, 1, 7), 1000, "PROVISION");
    kvb::LandRegistryPointing pointing = loaded();
    pointing.PointeLigne(a, -148.5, -150, false);
    pointing.PointeLigne(b, -300, -300, false);
    // The real side takes the pointed lines at their book amounts, 450 in debit, and adds the 1.5
    // of regularisation in credit: a balance of -448.5, which is what the statement shows. The
    // provision is not pointed and makes up what remains.
    const kvb::PointingTotals totals = pointing.Totals();
    EXPECT_DOUBLE_EQ(totals.compta.balance(), 550);
    EXPECT_DOUBLE_EQ(totals.regul.credit, 1.5);
    EXPECT_DOUBLE_EQ(totals.regul.debit, 0);
    EXPECT_DOUBLE_EQ(totals.reste.debit, 0);
    EXPECT_DOUBLE_EQ(totals.reste.credit, 1000);
    EXPECT_DOUBLE_EQ(totals.reel.debit, 450);
    EXPECT_DOUBLE_EQ(totals.reel.credit, 1.5);
    // With these numbers -448.5 - 1.5 + 1000 = 550, the balance of the books, so the lines agree.
    EXPECT_DOUBLE_EQ(totals.diff, totals.reel.balance() - totals.regul.balance() + totals.reste.balance());

    // A date limit takes the later entries off the books' row.
    entry(4, QDate(2026, 3, 1), -50, "HYPO APRES");
    // The debit now includes the line of 1 March. Loading up to 31 January has to take it off
    // again: 500 - 50 = 450.
    db.Execute("UPDATE CPT SET DEBIT=500, NOMIMP='31/01/2026' WHERE NUM=?", {registry});
    EXPECT_DOUBLE_EQ(loaded(QDate(2026, 1, 31)).Totals().compta.debit, 450);
}

TEST_F(LandRegistryPointingTest, RegularisationCandidates)
{
    const qint32 carrier = entry(1, QDate(2026, 1, 5), -150, "HYPO A");
    const qint32 older = entry(2, QDate(2026, 1, 10), 1.5, "REGUL ANCIENNE");
    const qint32 newer = entry(3, QDate(2026, 2, 10), 1.5, "REGUL RECENTE");
    const qint32 exact = entry(4, QDate(2026, 2, 11), 1.5, "DEJA POINTEE");
    entry(5, QDate(2026, 2, 12), 1.5, "MARQUEE *");
    entry(6, QDate(2026, 2, 13), 2, "AUTRE MONTANT");
    kvb::Settings().CounterValueRate = 0.5;
    kvb::WritePref(kvb::Pref::EtatBasculementEuro, "2");
    // Conversion is switched on by the two settings above, and 3 * 0.5 = 1.5 makes this line a
    // candidate by its converted amount.
    const qint32 francs = entry(7, QDate(2026, 2, 14), 3, "EN FRANCS", 1);
    kvb::LandRegistryPointing pointing = loaded();
    pointing.PointeLigne(carrier, -148.5, -150, false);
    // Pointed at its exact amount, this line has no regularisation of its own, yet being pointed
    // is enough to keep it out of the candidates.
    pointing.PointeLigne(exact, 1.5, 1.5, false);
    QList<qint32> nums;
    for (const kvb::PointingEntry& e : pointing.ReguleCandidates(1.5, true))
        nums << e.num;
    // The latest date comes first. The line ending with "*" is refused, and so is the one of 2.
    EXPECT_EQ(nums, (QList<qint32>{francs, newer, older}));
    // Without the test on the amount, the line of 2 joins the three others. Pointed and marked
    // lines stay out.
    EXPECT_EQ(pointing.ReguleCandidates(1.5, false).size(), 4u);
    EXPECT_TRUE(pointing.ReguleCandidates(99, true).empty());
    // Only a pointed line with a difference is pending, so the exact one does not count. Closing
    // it below takes it off the list.
    ASSERT_EQ(pointing.PendingReguls().size(), 1u);
    EXPECT_EQ(pointing.PendingReguls().front().first, carrier);
    pointing.CloseRegul(carrier);
    EXPECT_TRUE(pointing.PendingReguls().empty());
}

TEST_F(LandRegistryPointingTest, OtherCurrencyLinesAreConvertedOnceTheSwitchOverIsPast)
{
    kvb::Settings().CounterValueRate = 0.5;
    // A line is converted when the state is "2" or "3" and its DEV is not 0: 3 * 0.5 = 1.5. In the
    // other cases the stored 3 is used as it is.
    const struct {
        const char* switchOver;
        int dev;
        double amount;
    } cases[] = {
        {"0", 1, 3}, {"1", 1, 3}, {"2", 1, 1.5}, {"2", 2, 1.5}, {"2", 0, 3}, {"3", 1, 1.5},
    };
    const qint32 line = entry(1, QDate(2026, 1, 5), 3, "EN FRANCS");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.switchOver) + " / " + std::to_string(c.dev));
        kvb::WritePref(kvb::Pref::EtatBasculementEuro, c.switchOver);
        db.Execute("UPDATE ECR SET DEV=? WHERE NUM=?", {c.dev, line});
        // The search is made with the expected amount, so this checks that the comparison uses the
        // converted value and not just that it is displayed.
        const std::vector<kvb::PointingEntry> entries = loaded().Entries({true, c.amount, "", 1});
        ASSERT_EQ(entries.size(), 1u) << "found by its converted amount";
        EXPECT_DOUBLE_EQ(entries.front().amount, c.amount);
    }
}

TEST_F(LandRegistryPointingTest, FinishingMarksDatesAndDropsTheScratch)
{
    // The label is long enough to be cut: 79 characters are kept and the 15 of " - 31/01/2026 *"
    // follow, so the mark itself is never shortened.
    const qint32 a = entry(1, QDate(2026, 1, 5), -150, QString(90, u'L'));
    const qint32 b = entry(2, QDate(2026, 1, 6), -300, "HYPO B");
    entry(3, QDate(2026, 1, 7), -20, "NON POINTEE");
    kvb::LandRegistryPointing pointing = loaded();
    pointing.PointeLigne(a, -150, -150, false);
    pointing.PointeLigne(b, -300, -300, false);
    // The statement date is held in NOMIMP while the work is under way; finishing has to empty it
    // again.
    pointing.KeepInProgress("31/01/2026");
    EXPECT_EQ(rows("SELECT NOMIMP FROM CPT WHERE NUM=?", {registry}), QStringList{"31/01/2026"});
    ASSERT_TRUE(pointing.HasPointed());
    EXPECT_EQ(pointing.Finish("31/01/2026"), QString());
    EXPECT_EQ(rows("SELECT LIBELLE, DTPT2 FROM ECR WHERE NUMCPT=? ORDER BY NOECR", {registry}),
              (QStringList{QString(79, u'L') + " - 31/01/2026 *|31/01/2026", "HYPO B - 31/01/2026 *|31/01/2026",
                           "NON POINTEE|"}));
    EXPECT_EQ(rows("SELECT COUNT(*) FROM HYPOTMP"), QStringList{"0"});
    EXPECT_EQ(rows("SELECT NOMIMP FROM CPT WHERE NUM=?", {registry}), QStringList{""});
    // The labels now end with the mark, so a fresh load leaves the finished lines out and shows
    // just the one not pointed.
    EXPECT_EQ(labels(loaded().Entries({})), QStringList{"NON POINTEE"});
}

TEST_F(LandRegistryPointingTest, AFailureWhileFinishingChangesNothing)
{
    const qint32 a = entry(1, QDate(2026, 1, 5), -150, "HYPO A");
    const qint32 b = entry(2, QDate(2026, 1, 6), -300, "HYPO B");
    kvb::LandRegistryPointing pointing = loaded();
    pointing.PointeLigne(a, -150, -150, false);
    pointing.PointeLigne(b, -300, -300, false);
    pointing.KeepInProgress("31/01/2026");
    // The picture is taken once the scratch rows and the date in progress are written, so a failed
    // finish must bring those back too.
    const QStringList before = kvbtest::TablesRows(db, {"ECR", "HYPOTMP", "CPT"});
    // One failure for each table that finishing writes to. The first strikes one of the two
    // pointed lines, so a mark already put on the other has to be undone. Its condition is
    // completed with the line number, known only at run time.
    for (const char* fault : {"BEFORE UPDATE ON ECR WHEN NEW.NUM = " , "BEFORE DELETE ON HYPOTMP", "BEFORE UPDATE ON CPT"}) {
        SCOPED_TRACE(fault);
        QString when = QString::fromLatin1(fault);
        if (when.endsWith("= "))
            when += QString::number(b);
        kvbtest::InjectFault(db, when);
        // The same pointing is used in all three rounds, so a failed finish must also leave it
        // able to try again.
        EXPECT_NE(pointing.Finish("31/01/2026"), QString());
        // The trigger is removed before the next round, so that each round meets its own failure
        // alone.
        kvbtest::DropFault(db);
        EXPECT_EQ(kvbtest::TablesRows(db, {"ECR", "HYPOTMP", "CPT"}), before);
    }
}

} // namespace
