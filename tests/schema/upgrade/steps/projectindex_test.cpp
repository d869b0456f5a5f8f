// The project index rebuilt from the project files, by steps 220 and 304.
#include "tests/schema/upgrade/steps/stepdbfixture.h"

#include "core/files/operations/filetext.h"
#include "core/records/prefs/prefs.h"
#include "core/records/feenotes/projectindex.h"
#include "platform/db/recordset/field.h"
#include "schema/upgrade/chain/upgradesteps.h"
#include "schema/upgrade/chain/upgradeversion.h"

#include <QDir>

namespace {

// The tests write small project files under data/Projets, run one production step on a database at
// the version before it, and read the PROJET table back as text. Project lays the files down, Run
// executes the step and checks the version it records, and Rows gives one joined line for each
// record. The header reader and the rebuild routine are also called directly, without a step.
class ProjectIndexTest : public kvbtest::StepDbTest {
protected:
    // The folder is made here and not by the fixture, so a test that writes no project also covers
    // a missing folder.
    void Project(const QString& name, const QString& text)
    {
        QDir().mkpath(path(u"data/Projets"_qs));
        kvb::WriteFileText(text, path(u"data/Projets/"_qs + name));
    }
    // Calls the step straight from the production table, outside the chain, so the version must be
    // one that the table holds.
    void Run(qint32 version)
    {
        (*kvb::ProductionUpgradeSteps().Find(version))();
        EXPECT_EQ(kvb::ReadDbVersion(), version);
    }
    // Sorted by NOM, so the expected lists don't depend on the order in which the files were read.
    // A field without a value leaves nothing between its bars.
    QStringList Rows(const QString& fields)
    {
        QStringList rows;
        platform::db::Recordset rs =
            kvb::MainDb().OpenRecordset(u"SELECT "_qs + fields + u" FROM PROJET ORDER BY NOM"_qs, platform::db::dbOpenSnapshot);
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList values;
            for (int i = 0; i < rs.Fields().Count(); ++i)
                values << platform::CStr(rs.Value(i));
            rows << values.join(QLatin1Char('|'));
        }
        rs.Close();
        return rows;
    }
};

struct HeaderCase {
    const char* text;
    const char* ref;
    const char* date;
    qint32 numcli;
};

TEST_F(ProjectIndexTest, TheHeaderEndsAtThreeStarsAndTheLastLineOfAKeyCounts)
{
    // The first text gives A1 because REF=APRES comes after the stars. In the second the later REF
    // wins and 12.6 is rounded to 13. A date is kept as written even when it isn't one, and a
    // client number that isn't a number gives 0.
    const HeaderCase cases[] = {
        {"REF=A1\r\nDATE=15/06/2016\r\nNUMCLI=12\r\n***\r\nREF=APRES\r\n", "A1", "15/06/2016", 12},
        {"REF=A1\r\nREF=A2\r\nNUMCLI=12.6\r\n", "A2", "", 13},
        {"DATE=hier\nNUMCLI=x\n", "", "hier", 0},
        // Keys are read as written, at the start of the line.
        {" REF=A1\r\nref=A2\r\n", "", "", 0},
    };
    for (const HeaderCase& c : cases) {
        const kvb::ProjectHeader header = kvb::ReadProjectHeader(QString::fromLatin1(c.text));
        EXPECT_EQ(header.ref, QLatin1String(c.ref)) << c.text;
        EXPECT_EQ(header.date, QLatin1String(c.date)) << c.text;
        EXPECT_EQ(header.numcli, c.numcli) << c.text;
    }
}

TEST_F(ProjectIndexTest, Step220IndexesEveryProjectFile)
{
    OpenStepDb(219, QStringLiteral("31/12/2006"));
    Project(u"A.pro"_qs, u"REF=R1\r\nDATE=15/06/2006\r\nCANEVAS=VENTE\r\nOBJET=Vente X\r\nNUMCLI=7\r\n***\r\n70620101.01;EMOL\r\n"_qs);
    // Read after A: no reference of A's.
    Project(u"B.PRO"_qs, u"DATE=pas une date\r\nOBJET=Sans référence\r\n"_qs);
    Project(u"C.pro"_qs, u"REF=R3\r\n"_qs);
    Project(u"C .pro"_qs, u"REF=R4\r\n"_qs);
    Project(u"notes.txt"_qs, u"REF=R5\r\n"_qs);
    Run(220);
    // B.PRO shows that the case of the extension doesn't matter, and its unreadable date is left
    // empty. "C .pro" trims to C, a name already taken, so it becomes C2 and its file is renamed
    // to match. notes.txt gives no row.
    EXPECT_EQ(Rows(u"NOM, REF, FORMAT(DATEPRO,'DD/MM/YYYY'), CANEVAS, OBJET, NUMCLI"_qs),
              (QStringList {u"A|R1|15/06/2006|VENTE|Vente X|7"_qs, u"B||||Sans référence|0"_qs, u"C|R3||||0"_qs, u"C2|R4||||0"_qs}));
    EXPECT_TRUE(QFileInfo::exists(path(u"data/Projets/C2.pro"_qs)));
    EXPECT_EQ(Value("SELECT COUNT(*) FROM PROJET WHERE DATEFICHIER=NULL"), QStringLiteral("0"));
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(325)), QStringLiteral("1"));
}

TEST_F(ProjectIndexTest, Step304RebuildsTheIndexWithTheInvoicingMonth)
{
    OpenStepDb(303, QStringLiteral("31/12/2019"));
    // A row with no file behind it: it must be gone afterwards, which shows that the index is
    // emptied and not just added to.
    kvb::MainDb().Execute("INSERT INTO PROJET (NOM, REF) VALUES ('DISPARU', 'X')");
    Project(u"A.pro"_qs, u"REF=R1\r\nTAXEREN=01/09/2019\r\n"_qs);
    Project(u" B .pro"_qs, u"REF=R2\r\n"_qs);
    Run(304);
    // " B .pro" is indexed under its name trimmed on both sides, and a project without TAXEREN
    // keeps an empty month.
    EXPECT_EQ(Rows(u"NOM, REF, FORMAT(TAXEREN,'DD/MM/YYYY')"_qs), (QStringList {u"A|R1|01/09/2019"_qs, u"B|R2|"_qs}));
}

TEST_F(ProjectIndexTest, NoProjectsFolderLeavesAnEmptyIndex)
{
    OpenStepDb(303, QStringLiteral("31/12/2019"));
    kvb::MainDb().Execute("INSERT INTO PROJET (NOM, REF) VALUES ('DISPARU', 'X')");
    // With no folder to read, the routine must still clear the old row and end without an error.
    kvb::RebuildProjetTable();
    EXPECT_EQ(Value("SELECT COUNT(*) FROM PROJET"), QStringLiteral("0"));
}

} // namespace
