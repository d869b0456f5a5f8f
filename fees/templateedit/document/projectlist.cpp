/*
 * Reads, filters and maintains the list of projects, which exists twice: as ".pro" files in the
 * projects folder and as rows of PROJET. BuildProjectList turns the rows into Tab-separated texts,
 * and the filters, months and file names are then taken from those texts without another query.
 * DeleteProjects removes from both sides, and EnsureProjetIndex compares the two and rebuilds the
 * table when they disagree. ProjectFilesWithRef is the exception among the name lists: it reads
 * the files themselves instead of the table.
 */
#include "fees/templateedit/document/projectlist.h"

#include "core/files/folders/folderentries.h"
#include "core/records/recordset/fieldcolumns.h"
#include "core/records/year/maindb.h"
#include "core/records/feenotes/projectindex.h"
#include "core/settings/programini.h"
#include "core/text/accounts/cptcode.h"
#include "fees/templateedit/document/canevasdocument.h"
#include "platform/db/values/daoconstants.h"
#include "platform/os/paths/paths.h"
#include "platform/os/encodings/windows1252.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/format/format.h"
#include "platform/vb/strings/strings.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <algorithm>

namespace kvb {

namespace {

// Same order as ProjectListCell, whose values count from 1: CellObject is 6 and OBJET is at index
// 5. A change to one must be made in the other and in the cells of BuildProjectList.
const char* const kProjectListFields[] = {"DATEFICHIER", "NOM", "REF", "DATEPRO", "CANEVAS", "OBJET", "TAXEREN"};

// The client of a row, code and label, when its account exists.
QString projectlistClient(const platform::db::Recordset& rs)
{
    // CLINUM comes from the joined account, so it is null when the project has no client or its
    // account does not exist.
    if (rs.Value(u"CLINUM").isNull())
        return {};
    return GetCptCode(rs) + u' ' + ValueText(rs.Value(u"LIB"));
}

// The where text is pasted straight after the table name, so it must begin with a space or be
// empty; its values go through parameters.
QStringList projectlistNames(const QString& where, const QList<platform::Variant>& parameters)
{
    QStringList names;
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT NOM FROM PROJET") + where + QStringLiteral(" ORDER BY NOM"),
                                                        platform::db::dbOpenSnapshot, parameters);
    for (; !rs.Eof(); rs.MoveNext())
        names << ValueText(rs.Value(u"NOM"));
    rs.Close();
    return names;
}

QDir projectlistFolder()
{
    return QDir(platform::MapPath(ProjetsFolder()));
}

// The "*.pro" files of the projects folder.
QStringList projectlistFiles(const QDir& folder, const QString& mask)
{
    QStringList files;
    for (const FolderEntry& entry : MatchingFolderEntries(folder.path(), mask)) {
        if (!entry.isFolder)
            files << entry.name;
    }
    return files;
}

QString projectlistStem(const QString& file)
{
    // Cuts the four characters of ".pro"; the names must come from the "*.pro" mask.
    return file.left(file.size() - 4);
}

} // namespace

QString ProjectListOrder(int sortColumn)
{
    // The clamp keeps the index inside the field table: 0 sorts by column 1 and 9 by column 7. For
    // example, -6 gives "ORDER BY PROJET.OBJET DESC,PROJET.NOM", the name staying ascending to
    // settle ties.
    const int column = std::clamp(std::abs(sortColumn), 1, 7);
    return QStringLiteral("ORDER BY PROJET.") + QLatin1String(kProjectListFields[column - 1]) +
           (sortColumn < 0 ? QStringLiteral(" DESC") : QString()) + QStringLiteral(",PROJET.NOM");
}

// The left join keeps projects without an account. CPT.NUM needs its alias because PROJET has a
// NUM of its own.
QStringList BuildProjectList(int sortColumn)
{
    // The client's code and label in the same read: one query whatever the number of projects.
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT PROJET.*, CPT.NUM AS CLINUM, CPT.CLASSE, CPT.NCPT, CPT.LIB FROM PROJET LEFT JOIN CPT ON "
                       "PROJET.NUMCLI=CPT.NUM ") +
            ProjectListOrder(sortColumn),
        platform::db::dbOpenSnapshot);
    QStringList texts;
    for (; !rs.Eof(); rs.MoveNext()) {
        // The position of each text is its cell number for ProjectListCellText, so the order must
        // follow ProjectListCell.
        const QStringList cells = {
            platform::Format(rs.Value(u"DATEFICHIER"), QStringLiteral("DD/MM/YYYY")),
            ValueText(rs.Value(u"NOM")),
            ValueText(rs.Value(u"REF")),
            platform::Format(rs.Value(u"DATEPRO"), QStringLiteral("DD/MM/YYYY")),
            ValueText(rs.Value(u"CANEVAS")),
            ValueText(rs.Value(u"OBJET")) + QStringLiteral("\r\n") + projectlistClient(rs),
            platform::Format(rs.Value(u"TAXEREN"), QStringLiteral("MM/YYYY")),
        };
        texts << cells.join(u'\t');
    }
    rs.Close();
    return texts;
}

QString ProjectListCellText(const QString& text, int cell)
{
    // Cells count from 1 and sections from 0; a cell beyond the last gives an empty text.
    return text.section(u'\t', cell - 1, cell - 1);
}

QString ProjectFileOfRow(const QString& text)
{
    return ProjectListCellText(text, CellName).section(QStringLiteral("\r\n"), 0, 0) + QStringLiteral(".pro");
}

bool ProjectRefMatches(const QString& ref, const QString& filter)
{
    const QString wanted = filter.trimmed().toUpper();
    const QString upper = ref.toUpper();
    // The filter "A12" accepts "A12", "A12/3" and "7/A12", but not "A123": the "/" must stand next
    // to the wanted part.
    return wanted.isEmpty() || upper == wanted || upper.startsWith(wanted + u'/') || upper.endsWith(u'/' + wanted);
}

QStringList FilterProjectList(const QStringList& texts, const ProjectListFilter& filter)
{
    const QString name = filter.name.trimmed().toUpper();
    QStringList shown;
    for (const QString& text : texts) {
        // A text must pass all three filters, an empty one letting everything through. The month
        // is compared whole, the name by any part of it, and the order of the list is kept.
        if (ProjectRefMatches(ProjectListCellText(text, CellRef), filter.ref) &&
            (filter.month.isEmpty() || filter.month == ProjectListCellText(text, CellTaxeren)) &&
            (name.isEmpty() || ProjectListCellText(text, CellName).toUpper().contains(name)))
            shown << text;
    }
    return shown;
}

QStringList ProjectListMonths(const QStringList& texts)
{
    QSet<QString> seen;
    QStringList months;
    for (const QString& text : texts) {
        const QString month = ProjectListCellText(text, CellTaxeren);
        if (!month.isEmpty() && !seen.contains(month)) {
            seen.insert(month);
            months << month;
        }
    }
    std::sort(months.begin(), months.end(), [](const QString& a, const QString& b) {
        // Compares the year, then the month: as plain text "01/2024" would come before "12/2023".
        return std::pair(a.right(4), a.left(2)) < std::pair(b.right(4), b.left(2));
    });
    return months;
}

int NextSortColumn(int current, int clicked)
{
    // A second click on the same header reverses the sort: 3 becomes -3, and -3 clicked again
    // becomes 3. Another column starts ascending.
    return current == clicked ? -clicked : clicked;
}

QString ReadProjectRefFilter()
{
    return ReadProgramParam(QStringLiteral("REFPROJET"), QString());
}

void WriteProjectRefFilter(const QString& text)
{
    WriteProgramParam(QStringLiteral("REFPROJET"), text);
}

QString DeleteProjectsPrompt(int count)
{
    if (count == 1)
        return QStringLiteral("Voulez-vous vraiment supprimer ce projet ?");
    return QStringLiteral("Voulez-vous vraiment supprimer les ") + QString::number(count) +
           QStringLiteral(" projets sélectionnés ?");
}

void DeleteProjects(const QStringList& names)
{
    const QDir folder = projectlistFolder();
    for (const QString& name : names) {
        // A name is a file of the folder, never a path elsewhere.
        if (name.contains(u'/') || name.contains(u'\\') || name.contains(QStringLiteral("..")))
            continue;
        // The result is not tested, so a project whose file is already gone still loses its row.
        QFile::remove(folder.filePath(name + QStringLiteral(".pro")));
        MainDb().Execute(QStringLiteral("DELETE * FROM PROJET WHERE NOM=?"), {name});
    }
}

// Two checks are needed. The name check finds a file without a row; the count finds rows without a
// file: with files A and B and rows A, B and C no name is missing, but 3 differs from 2.
bool EnsureProjetIndex()
{
    const QDir folder = projectlistFolder();
    const QStringList files = projectlistFiles(folder, QStringLiteral("*.pro"));
    bool missing = false;
    for (const QString& file : files) {
        platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT NUM FROM PROJET WHERE NOM=?"),
                                                            platform::db::dbOpenSnapshot, {projectlistStem(file)});
        missing = rs.Eof();
        rs.Close();
        // One missing row is enough, since the rebuild covers the whole table.
        if (missing)
            break;
    }
    if (missing)
        RebuildProjetTable();
    // Counted after a possible first rebuild, so the comparison applies to the table as it now
    // stands.
    platform::db::Recordset count = MainDb().OpenRecordset(QStringLiteral("SELECT COUNT(*) AS N FROM PROJET"), platform::db::dbOpenSnapshot);
    const qint64 rows = count.Eof() ? 0 : qint64(platform::Val(ValueText(count.Value(u"N"))));
    count.Close();
    const qint64 fileCount = projectlistFiles(folder, QStringLiteral("*.pro")).size();
    if (rows != fileCount) {
        RebuildProjetTable();
        return true;
    }
    return missing;
}

QStringList ProjectNamesOfClient(qint32 numcli)
{
    if (numcli > 0)
        return projectlistNames(QStringLiteral(" WHERE NUMCLI=?"), {numcli});
    return projectlistNames(QString(), {});
}

QStringList ProjectNamesContaining(int box, const QString& text)
{
    if (text.trimmed().isEmpty())
        return projectlistNames(QString(), {});
    // The field name is one of two constants, any box other than 0 meaning the object; only the
    // typed text is a parameter.
    const QString field = box == 0 ? QStringLiteral("CANEVAS") : QStringLiteral("OBJET");
    return projectlistNames(QStringLiteral(" WHERE ") + field + QStringLiteral(" LIKE ?"),
                            {u'*' + platform::LikeLiteral(text) + u'*'});
}

QStringList ProjectFilesWithRef(const QString& folder, const QString& ref, qint32 numcli)
{
    const QString wanted = ref.trimmed().toUpper();
    const QDir dir(folder);
    QStringList names;
    for (const QString& file : projectlistFiles(dir, QStringLiteral("*.pro"))) {
        QFile source(dir.filePath(file));
        if (!source.open(QIODevice::ReadOnly))
            continue;
        const QString text = platform::DecodeWindows1252(source.readAll());
        bool found = false;
        for (const QString& line : text.split(u'\n')) {
            const QString upper = line.trimmed().toUpper();
            // An empty reference is contained in any REF line, but a file without such a line is
            // still left out.
            found = found || (upper.startsWith(u"REF=") && upper.mid(4).contains(wanted));
        }
        // The header is parsed only for files whose reference matched and when a client is asked
        // for.
        if (!found || (numcli > 0 && ReadProjectHeader(text).numcli != numcli))
            continue;
        names << projectlistStem(file).toUpper();
    }
    return names;
}

} // namespace kvb
