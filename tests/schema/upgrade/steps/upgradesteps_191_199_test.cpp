// Steps 191 to 199: the closing prints leave the database, the reconciliation history, the
// duplicate accounts, the dates of the new year.
#include "tests/schema/upgrade/steps/latechainfixture.h"

#include "core/records/year/yearflags.h"
#include "platform/os/paths/programfolders.h"
#include "schema/upgrade/chain/upgradeservices.h"

namespace {

using kvbtest::LateChainTest;

// Prepares accounts, preferences, print files and closed-year copies, runs steps from 191 to 196
// and checks the tables, files, printed text and log they leave. The first test goes through the
// chain and looks at the reopened file; the others call RunLateStep on the open database.
// MakeClosedCopy fills the data/ANT folder that step 195 gathers from, so it has to come before
// that step.
class Steps191To199Test : public LateChainTest {
protected:
    void TearDown() override
    {
        // A printer installed by a test holds a reference to a local list of that test, so it must
        // not stay installed for the next one.
        kvb::InstallTextFilePrinter({});
        kvb::SetEntryAllowed(true);
        LateChainTest::TearDown();
    }

    void SetYear(const QString& date) { kvb::WritePref(kvb::Pref(2), date); }

    // A closed-year copy of the data folder's ANT folder, its accounting date and pointed pieces.
    void MakeClosedCopy(const QString& name, const QString& date, const QStringList& pieces)
    {
        QDir().mkpath(path(QStringLiteral("data/ANT")));
        platform::db::Database copy = platform::db::Database::Create(path(QStringLiteral("data/ANT/") + name));
        copy.Execute("CREATE TABLE PREF (NUM LONG, PREF MEMO)");
        copy.Execute("CREATE TABLE ECR (NUM COUNTER, PIECE TEXT(8), [DATE] DATETIME, DTPT1 DATETIME)");
        copy.Execute("INSERT INTO PREF (NUM, PREF) VALUES (2, ?)", {date});
        for (const QString& piece : pieces)
            copy.Execute("INSERT INTO ECR (PIECE, [DATE], DTPT1) VALUES (?, #01/15/2005#, #01/20/2005#)", {piece});
        // This entry has no DTPT1 and so is not pointed; each copy carries it, and it must not
        // turn up in RBQ_DT.
        copy.Execute("INSERT INTO ECR (PIECE, [DATE]) VALUES ('NONPOINT', #01/15/2005#)");
        copy.Close();
    }
};

TEST_F(Steps191To199Test, Step191WritesTheClosingPrintsOnceEmptiesThemAndCompactsTheDatabase)
{
    platform::db::Database db = kvb::MainDb();
    db.Execute("INSERT INTO CLOJ (NUM, DOCCOMPLET, DOCOBLI, DOCCHEQUE) VALUES (7, 'COMPLET', 'OBLI', 'CHQ')");
    const QString folder = path(QStringLiteral("data/Cloj/"));
    QDir().mkpath(folder);
    // A print file already on disk is not overwritten: this text must survive although DOCOBLI
    // holds another. The name carries the CLOJ number on nine digits, 7 giving 000000007.
    platform::WriteTextFile(folder + QStringLiteral("KVB000000007-OBLI.IMP"), QStringLiteral("déjà là"));

    EXPECT_EQ(RunChain(kvbtest::LateChainStepsUpTo(191), 191), kvb::UpgradeOutcome::StepMissing);

    EXPECT_EQ(StoredVersion(), u"191"_qs) << qPrintable(LogText());
    EXPECT_EQ(platform::ReadTextFile(folder + QStringLiteral("KVB000000007-COMPLET.IMP")), u"COMPLET"_qs);
    EXPECT_EQ(platform::ReadTextFile(folder + QStringLiteral("KVB000000007-OBLI.IMP")), u"déjà là"_qs);
    EXPECT_EQ(platform::ReadTextFile(folder + QStringLiteral("KVB000000007-CHQ.IMP")), u"CHQ"_qs);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("data/db1.mdb"))));
    platform::db::Database reopened = platform::db::Database::Open(dbPath);
    // Three empty values joined by bars give "||": the columns are still there, their contents are
    // gone.
    EXPECT_EQ(kvbtest::EarlyChainRows(reopened, u"SELECT DOCCOMPLET, DOCOBLI, DOCCHEQUE FROM CLOJ"_qs), QStringList{u"||"_qs});
    reopened.Close();
}

struct ClientClassCase {
    const char* first; // the first client class row
    const char* expectedNcpt;
    const char* expectedClass; // the class of its sub-account afterwards
};

TEST_F(Steps191To199Test, Step191MovesTheFirstClientClassTo4110Only)
{
    // 41200000 and 41800000 both become 41100000, while 41101000 already lies in 4110 and keeps
    // its number. The sub-account starts with the first four digits of its class row, so 4120 has
    // to follow to 4110.
    const ClientClassCase cases[] = {
        {"41200000", "41100000", "4110"},
        {"41100000", "41100000", "4110"},
        {"41101000", "41101000", "4110"},
        {"41800000", "41100000", "4110"},
    };
    for (const ClientClassCase& c : cases) {
        platform::db::Database db = kvb::MainDb();
        // The cases share one database; accounts left from the case before would add rows to the
        // TYPE=1 query.
        db.Execute("DELETE * FROM CPT");
        const QString first = QString::fromLatin1(c.first);
        db.Execute("INSERT INTO CPT (NCPT, CLASSE, TYPE) VALUES (?, '', 1)", {first});
        db.Execute("INSERT INTO CPT (NCPT, CLASSE, TYPE) VALUES ('DUPONT', ?, 0)", {first.left(4)});
        SetYear(u"01/01/2006"_qs);
        RunLateStep(191);
        EXPECT_EQ(kvbtest::EarlyChainRows(db, u"SELECT NCPT FROM CPT WHERE TYPE=1"_qs),
                  QStringList{QString::fromLatin1(c.expectedNcpt)}) << c.first;
        EXPECT_EQ(kvbtest::EarlyChainRows(db, u"SELECT CLASSE FROM CPT WHERE NCPT='DUPONT'"_qs),
                  QStringList{QString::fromLatin1(c.expectedClass)}) << c.first;
    }
}

struct Step194Case {
    const char* reopening;
    const char* date;
    const char* reopeningAfter;
    const char* closingBefore;
};

TEST_F(Steps191To199Test, Step194SetsTheReopeningAndPreviousClosingDates)
{
    // A reopening date of 01/01/1999 gives way to the accounting date, while 01/01/1998 is kept.
    // The loop does not clear Pref 311, so the last case also shows that the step empties the
    // 31/12/2005 left by the case before it.
    const Step194Case cases[] = {
        {"01/01/1999", "01/01/2006", "01/01/2006", "31/12/2005"},
        {"01/01/1998", "01/01/2006", "01/01/1998", "31/12/2005"},
        {"01/01/1999", "01/01/2007", "01/01/2007", ""},
    };
    for (const Step194Case& c : cases) {
        kvb::WritePref(kvb::Pref(58), QString::fromLatin1(c.reopening));
        SetYear(QString::fromLatin1(c.date));
        RunLateStep(194);
        EXPECT_EQ(kvb::ReadPref(kvb::Pref(58)), QString::fromLatin1(c.reopeningAfter)) << c.reopening << c.date;
        EXPECT_EQ(kvb::ReadPref(kvb::Pref(311)), QString::fromLatin1(c.closingBefore)) << c.reopening << c.date;
    }
}

TEST_F(Steps191To199Test, Step195GathersThePointedEntriesOfTheClosedYearsSince1998)
{
    MakeClosedCopy(u"KVB31122005.MDB"_qs, u"31/12/2005"_qs, {u"F34567"_qs});
    MakeClosedCopy(u"KVB31-12-2004.MDB"_qs, u"31/12/2004"_qs, {u"F"_qs});
    // The date of 2003 is inside the range, so it is the file name that keeps R1 out. V1 in the
    // next copy stays out because 1997 is too early.
    MakeClosedCopy(u"KVBRem.MDB"_qs, u"31/12/2003"_qs, {u"R1"_qs});
    MakeClosedCopy(u"KVB31121997.MDB"_qs, u"31/12/1997"_qs, {u"V1"_qs});
    // Plain text under a database name: the failure to read it is logged, and the other copies are
    // still gathered.
    platform::WriteTextFile(path(u"data/ANT/KVB01012003.MDB"_qs), u"pas une base"_qs);
    kvb::MainDb().Execute("INSERT INTO ECR (PIECE, NOECR, DTPT1, [DATE]) VALUES ('C12', 1, #02/02/2006#, #02/01/2006#)");

    RunLateStep(195);
    RunLateStep(196);

    QStringList pieces = kvbtest::EarlyChainRows(kvb::MainDb(), u"SELECT PIECE FROM RBQ_DT"_qs);
    pieces.sort();
    // A piece becomes its letter and its number on seven digits: C12 gives C0000012, F34567 gives
    // F0034567 and a bare F gives F0000000. C12 comes from the open database, the other two from
    // the copies.
    EXPECT_EQ(pieces, (QStringList{u"C0000012"_qs, u"F0000000"_qs, u"F0034567"_qs}));
    // Step 196 leaves 197 as the recorded version, not its own number.
    EXPECT_EQ(kvb::ReadDbVersion(), 197);
    EXPECT_TRUE(LogText().contains(u"KVB01012003.MDB"_qs));
}

TEST_F(Steps191To199Test, Step195ListsAndPrintsTheDuplicateGeneralAccounts)
{
    QStringList printed;
    kvb::InstallTextFilePrinter([&](const QString& file) { printed.append(platform::ReadTextFile(file)); });
    for (const char* ncpt : {"41100000", "41100000", "41100000", "51200000"})
        kvb::MainDb().Execute("INSERT INTO CPT (NCPT, CLASSE, LIB) VALUES (?, '', 'CLIENTS')", {QString::fromLatin1(ncpt)});
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, u"vient d'imprimer la liste des comptes présents en double"_qs);
    RunLateStep(195);
    // The first row of a number is not listed, just its repeats: three rows of 41100000 give two
    // lines, and the single 51200000 gives none.
    EXPECT_EQ(printed, QStringList{u"41100000 CLIENTS\r\n41100000 CLIENTS\r\n"_qs});
    EXPECT_EQ(dialogs.Asked().value(0).title, u"Attention"_qs);
}

// With entry not allowed, step 195 makes RBQ_DT but leaves it empty, although a copy with a
// pointed piece lies in data/ANT.
TEST_F(Steps191To199Test, Step195InAClosedYearCopyOnlyAddsTheStructure)
{
    kvb::SetEntryAllowed(false);
    MakeClosedCopy(u"KVB31122005.MDB"_qs, u"31/12/2005"_qs, {u"F34567"_qs});
    RunLateStep(195);
    EXPECT_EQ(kvbtest::EarlyChainRows(kvb::MainDb(), u"SELECT COUNT(*) FROM RBQ_DT"_qs), QStringList{u"0"_qs});
    EXPECT_EQ(kvb::ReadDbVersion(), 195);
}

} // namespace
