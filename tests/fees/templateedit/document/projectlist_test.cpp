// The project list of the editor's project mode and the names the file dialog lists: the cells
// read from PROJET with the client, the sort, the three filters and the months they offer, the
// deletion, the index checked against the files, and the bound filters of the dialog.
#include "core/settings/programini.h"
#include "fees/templateedit/document/canevasdocument.h"
#include "fees/templateedit/document/projectlist.h"
#include "platform/os/paths/paths.h"
#include "platform/vb/variant/conversions.h"
#include "tests/fees/tariff/tariffschemafixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Covers the two places a project lives in, its row in PROJET and its .pro file in the projects
// folder. The helpers write one or the other separately, so a test can make them agree or
// disagree. A list row is a single text with its cells separated by tabs; it is built from the
// database once, and the filters, months and file name are then worked out from that text alone.
class ProjectListTest : public kvbtest::TariffSchemaTest {
protected:
    void SetUp() override
    {
        TariffSchemaTest::SetUp();
        QDir().mkpath(platform::MapPath(kvb::ProjetsFolder()));
    }

    // Adds the row only, never the file. The file date is the same for each row, so a sort on it
    // is decided by the name, and an empty taxeren is stored as Null rather than as a date.
    void Project(const char* name, const char* ref, const char* date, const char* taxeren, qint32 numcli = 0,
                 const char* canevas = "VENTE", const char* objet = "Vente")
    {
        // Values are bound, so names such as "D'ARC" need no escaping.
        db.Execute("INSERT INTO PROJET (NOM, REF, CANEVAS, OBJET, DATEFICHIER, DATEPRO, NUMCLI, TAXEREN) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                   {QString::fromUtf8(name), QString::fromLatin1(ref), QString::fromUtf8(canevas), QString::fromUtf8(objet),
                    platform::CDate(QStringLiteral("02/01/2024")), platform::CDate(QString::fromLatin1(date)), numcli,
                    *taxeren ? platform::CDate(QString::fromLatin1(taxeren)) : platform::Variant::Null()});
    }

    // Writes the file only, without a row. The file is closed when f goes out of scope, before the
    // caller's next step. A failed ASSERT here leaves this helper but not the test that called it.
    static void WriteFile(const QString& name, const QByteArray& bytes)
    {
        QFile f(platform::MapPath(kvb::ProjetsFolder() + name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // Keeps the order of the rows, so that the tests can check the sort as well as the content.
    static QStringList Names(const QStringList& texts)
    {
        QStringList names;
        for (const QString& text : texts)
            names << kvb::ProjectListCellText(text, kvb::CellName);
        return names;
    }

    int Count(const QString& sql) { return int(platform::Val(platform::CStr(db.OpenRecordset(sql).Value(0)))); }
};

TEST_F(ProjectListTest, SevenCellsWithTheClientAndTheSortOrder)
{
    // Only client 7 exists. ALPHA refers to client 99, which has no row in CPT, and must still be
    // listed.
    db.Execute("INSERT INTO CPT (NUM, CLASSE, NCPT, LIB) VALUES (7, 'C', '000123', 'DUPONT JEAN')");
    Project("BETA", "2021/15", "15/03/2024", "01/01/2024", 7, "VENTE", "Maison");
    Project("ALPHA", "AB/2", "10/02/2024", "", 99);
    // Sorted by name, which puts ALPHA at index 0 and BETA at index 1.
    const QStringList texts = kvb::BuildProjectList(2);
    ASSERT_EQ(texts.size(), 2);
    // The client is not a cell of its own: it follows the object after a line break inside the
    // same cell. The last cell shows 01/01/2024 as the month 01/2024.
    EXPECT_EQ(texts[1], u"02/01/2024\tBETA\t2021/15\t15/03/2024\tVENTE\tMaison\r\nC-000123 DUPONT JEAN\t01/2024"_qs);
    EXPECT_EQ(kvb::ProjectListCellText(texts[0], kvb::CellObject), u"Vente\r\n"_qs) << "a client not found shows nothing";
    // The sign of the sort number gives the direction, its absolute value the column.
    EXPECT_EQ(Names(kvb::BuildProjectList(-2)), (QStringList{"BETA", "ALPHA"}));
    EXPECT_EQ(Names(kvb::BuildProjectList(4)), (QStringList{"ALPHA", "BETA"}));
    EXPECT_EQ(kvb::ProjectFileOfRow(texts[1]), u"BETA.pro"_qs);
    // The name breaks ties between equal file dates and stays ascending even when the date is
    // descending.
    EXPECT_EQ(kvb::ProjectListOrder(-1), u"ORDER BY PROJET.DATEFICHIER DESC,PROJET.NOM"_qs);
    // A click on "Nom" twice: ascending then descending; then "Date" ascending.
    EXPECT_EQ(kvb::NextSortColumn(-1, 2), 2);
    // The arguments are the current sort and the column clicked. The same column turns 2 into -2;
    // another column starts ascending, whatever the sign before.
    EXPECT_EQ(kvb::NextSortColumn(2, 2), -2);
    EXPECT_EQ(kvb::NextSortColumn(-2, 4), 4);
}

TEST_F(ProjectListTest, FiltersAndTheMonthsOffered)
{
    Project("UN", "2021/15", "15/03/2024", "01/03/2024");
    Project("DEUX", "15/2021", "15/03/2024", "01/12/2023");
    // "2150" contains "15" but must not pass the reference filter, which finds 15 on either side
    // of the slash in the two projects above.
    Project("TROIS", "2150", "15/03/2024", "01/01/2024");
    // The lower-case name is listed between DEUX and TROIS, since the sort ignores case.
    Project("quatre", "AB", "15/03/2024", "01/03/2024");
    const QStringList texts = kvb::BuildProjectList(2);
    const struct {
        // Reference, name and month, in that order. An empty one does not filter and the others
        // must all hold: "15" keeps DEUX and UN, then "03/2024" leaves UN alone.
        kvb::ProjectListFilter filter;
        QStringList names;
    } cases[] = {
        {{"15", "", ""}, {"DEUX", "UN"}},
        {{" ab ", "", ""}, {"quatre"}},
        {{"", "tro", ""}, {"TROIS"}},
        {{"", "QUAT", ""}, {"quatre"}},
        {{"", "", "03/2024"}, {"quatre", "UN"}},
        {{"15", "", "03/2024"}, {"UN"}},
        {{"", "", ""}, {"DEUX", "quatre", "TROIS", "UN"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Names(kvb::FilterProjectList(texts, c.filter)), c.names) << c.filter.ref.toStdString() << c.filter.name.toStdString();
    // Each month is offered once though two projects share 03/2024, and in date order: sorted as
    // text, 01/2024 would come before 12/2023.
    EXPECT_EQ(kvb::ProjectListMonths(texts), (QStringList{"12/2023", "01/2024", "03/2024"}));
}

TEST_F(ProjectListTest, DeletionTakesFileAndRowEvenWhenTheFileIsGone)
{
    Project("UN", "1", "15/03/2024", "");
    Project("D'ARC", "2", "15/03/2024", "");
    Project("GARDE", "3", "15/03/2024", "");
    // Only UN gets a file, so D'ARC is a row with nothing to delete on disk; its apostrophe also
    // goes through the deletion query.
    WriteFile("UN.pro", "REF=1\r\n***\r\n");
    EXPECT_EQ(kvb::DeleteProjectsPrompt(1), u"Voulez-vous vraiment supprimer ce projet ?"_qs);
    EXPECT_EQ(kvb::DeleteProjectsPrompt(2), u"Voulez-vous vraiment supprimer les 2 projets sélectionnés ?"_qs);
    kvb::DeleteProjects({"UN", "D'ARC"});
    EXPECT_FALSE(QFile::exists(platform::MapPath(kvb::ProjetsFolder() + "UN.pro")));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM PROJET"), 1);
    // With the total of one row checked just above, this shows that the row left is the one not
    // selected.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM PROJET WHERE NOM='GARDE'"), 1);
}

TEST_F(ProjectListTest, TheIndexIsRebuiltWhenItAndTheFilesDisagree)
{
    WriteFile("UN.pro", "REF=1\r\nNUMCLI=7\r\n***\r\n");
    Project("UN", "1", "15/03/2024", "");
    // The row has no client while the file says 7, yet nothing is rebuilt: a difference in content
    // is not enough when the names match.
    EXPECT_FALSE(kvb::EnsureProjetIndex());
    WriteFile("DEUX.pro", "REF=2\r\n***\r\n");
    // True means the index was rebuilt, here because a file had no row.
    EXPECT_TRUE(kvb::EnsureProjetIndex());
    // The new row takes its reference from the file's header.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM PROJET WHERE NOM='DEUX' AND REF='2'"), 1);
    // A row left without its file.
    Project("PERDU", "3", "15/03/2024", "");
    EXPECT_TRUE(kvb::EnsureProjetIndex());
    // UN and DEUX remain; the rebuild dropped PERDU, which no file backs.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM PROJET"), 2);
}

TEST_F(ProjectListTest, TheDialogsFiltersAreBound)
{
    Project("A", "1", "15/03/2024", "", 7, "VENTE D'UN BIEN", "Maison");
    Project("B", "2", "15/03/2024", "", 8, "DONATION", "Appart. 50%");
    Project("C", "3", "15/03/2024", "", 7, "PRET", "Terrain");
    EXPECT_EQ(kvb::ProjectNamesOfClient(7), (QStringList{"A", "C"}));
    // Client 0 means no filter on the client.
    EXPECT_EQ(kvb::ProjectNamesOfClient(0), (QStringList{"A", "B", "C"}));
    // The first argument picks the column searched: 0 the template name, 1 the object.
    EXPECT_EQ(kvb::ProjectNamesContaining(0, "D'UN"), (QStringList{"A"}));
    // The percent sign is matched as typed. As a LIKE wildcard it would let "50%" match more than
    // this text.
    EXPECT_EQ(kvb::ProjectNamesContaining(1, "50%"), (QStringList{"B"}));
    EXPECT_EQ(kvb::ProjectNamesContaining(1, "*"), QStringList()) << "a wildcard typed is a character";
    // The quotes stay part of the searched text, so the condition is not widened and no object
    // matches.
    EXPECT_EQ(kvb::ProjectNamesContaining(1, "' OR '1'='1"), QStringList());
    // A blank search counts as none and returns every project.
    EXPECT_EQ(kvb::ProjectNamesContaining(0, " "), (QStringList{"A", "B", "C"}));
}

TEST_F(ProjectListTest, SelectingByReferenceReadsTheFiles)
{
    WriteFile("un.pro", "REF=AB/15\r\nNUMCLI=7\r\n***\r\n");
    WriteFile("deux.pro", "REF=CD/16\r\nNUMCLI=8\r\n***\r\n");
    // Without a REF line the file is left out even when the reference searched is empty.
    WriteFile("trois.pro", "OBJET=sans référence\r\n***\r\n");
    const QString folder = platform::MapPath(kvb::ProjetsFolder());
    // No row was added to PROJET, so the answer comes from the files. The search is trimmed and
    // ignores case, and the file name comes back in upper case without its extension.
    EXPECT_EQ(kvb::ProjectFilesWithRef(folder, " ab ", 0), (QStringList{"UN"}));
    QStringList all = kvb::ProjectFilesWithRef(folder, "", 0);
    // Sorted here so that the test does not depend on the order in which the folder is read.
    all.sort();
    EXPECT_EQ(all, (QStringList{"DEUX", "UN"}));
    // With an empty reference the client number alone narrows the result.
    EXPECT_EQ(kvb::ProjectFilesWithRef(folder, "", 8), (QStringList{"DEUX"}));
}

TEST_F(ProjectListTest, TheRefFilterIsKeptInTheProgramIni)
{
    QTemporaryDir dir;
    // The path is shared by the whole process, so it is kept here and put back at the end;
    // otherwise later tests would point into a temporary folder that no longer exists. The check
    // in between is an EXPECT, which lets the restoring line run even on failure.
    const QString saved = kvb::ProgramIniPath();
    kvb::SetProgramIniPath(dir.filePath("KVB.INI"));
    kvb::WriteProjectRefFilter("AB");
    EXPECT_EQ(kvb::ReadProjectRefFilter(), u"AB"_qs);
    kvb::SetProgramIniPath(saved);
}

} // namespace
