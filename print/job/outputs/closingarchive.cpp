/*
 * Records in a database which pages of the running print job belong to which chapter, document and
 * account. One static ArchiveIndexState holds the database, the counters and at most one open
 * chapter, one open document and one account. The begin calls note a number and a first page, and
 * the matching end calls add the last page and write the row, so rows are stored in the order in
 * which things end. OpenArchiveIndex must come first, with indexing enabled, because the later
 * calls return at once while the index is not open.
 */
#include "print/job/outputs/closingarchive.h"

#include "core/amounts/amounts.h"
#include "core/settings/amountsettings.h"
#include "core/settings/globalsettings.h"
#include "core/settings/knownfolders.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/programidentity.h"
#include "core/records/recordset/records.h"
#include "platform/db/files/database.h"
#include "platform/os/paths/paths.h"
#include "platform/vb/variant/conversions.h"
#include "print/job/printjob.h"
#include "print/job/printjobstate.h"
#include "print/job/format/printjobwriters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <exception>
#include <utility>

namespace kvb {

namespace {

// The name doubles as the open mark: the end calls write nothing while it is empty, so an entry
// begun with an empty name gets no row. The level and parent of a stored row come from the
// arguments of archiveAddTocRow, not from the fields here.
struct ArchiveTocEntry {
    QString name; // "" when none is open
    qint32 number = 0;
    qint32 level = 0;
    qint32 parent = 0;
    qint32 firstPage = 0;
    qint32 lastPage = 0;
};

// An empty key1 means that no account is waiting to be written. The enabled flag outlives an
// index; OpenArchiveIndex resets the counters, entries and keys.
struct ArchiveIndexState {
    bool enabled = false;
    bool open = false;
    platform::db::Database db;
    QString root;
    qint32 documentCounter = 0;
    qint16 levelCounter = 1;
    ArchiveTocEntry document;
    ArchiveTocEntry chapter;
    QString key1;
    QString key2;
    QString key3;
    double amount = 0;
    qint32 keyFirstPage = 0;
    qint32 keyLastPage = 0;
};

ArchiveIndexState& archiveIndex()
{
    static ArchiveIndexState state;
    return state;
}

qint32 archivePage()
{
    return PrintJobEngine().PageCounter;
}

// One row added through the record operations, as every write of the program goes.
void archiveAddRow(const QString& table, const QList<std::pair<QString, platform::Variant>>& values)
{
    platform::db::Recordset rs = archiveIndex().db.OpenRecordset(table);
    AddNewRec(rs);
    for (const auto& [field, value] : values)
        SetField(rs, field, value);
    UpdateRec(rs, false);
    rs.Close();
}

// Both end pages count: pages 3 to 7 give NBRPAGE 7 - 3 + 1 = 5, and an entry that begins and ends
// on one page gives 1.
void archiveAddTocRow(const ArchiveTocEntry& entry, qint32 level, qint32 parent)
{
    archiveAddRow(QStringLiteral("TOC"), {{QStringLiteral("NOMDOC"), entry.name},
                                         {QStringLiteral("NUMDOC"), entry.number},
                                         {QStringLiteral("NIVEAU"), level},
                                         {QStringLiteral("PARENT"), parent},
                                         {QStringLiteral("NBRPAGE"), entry.lastPage - entry.firstPage + 1},
                                         {QStringLiteral("PAGEDEB"), entry.firstPage},
                                         {QStringLiteral("PAGEFIN"), entry.lastPage}});
}

void archiveClearKeys()
{
    ArchiveIndexState& state = archiveIndex();
    state.key1.clear();
    state.key2.clear();
    state.key3.clear();
    state.amount = 0;
    state.keyFirstPage = 0;
    state.keyLastPage = 0;
}

// All title lines share the columns 10 to 725, so centred texts have the same axis; only the
// height varies.
void archiveTitleText(qint32 top, qint32 bottom, const QString& text, qint32 flags)
{
    PrintJobText({10, top, 725, bottom}, text, flags);
}

// A new empty index at that native path, with its three tables.
void archiveCreateIndexDb(const QString& path)
{
    platform::db::Database db = platform::db::Database::Create(path);
    db.Execute(QStringLiteral("CREATE TABLE TOC (NOMDOC TEXT(255), NUMDOC LONG, NIVEAU SHORT, PARENT LONG, "
                              "NBRPAGE LONG, PAGEDEB LONG, PAGEFIN LONG)"));
    // INDEX is an SQL keyword, so the table name needs its brackets here and in the DELETE of
    // OpenArchiveIndex.
    db.Execute(QStringLiteral("CREATE TABLE [INDEX] (NUMDOC LONG, KEY1 TEXT(255), KEY2 TEXT(255), KEY3 TEXT(255), "
                              "DBL1 DOUBLE, PAGEDEB LONG, PAGEFIN LONG)"));
    db.Execute(QStringLiteral("CREATE TABLE PARAM (NUM LONG, PARAM TEXT(255))"));
    db.Close();
}

} // namespace

bool ArchiveIndexEnabled()
{
    return archiveIndex().enabled;
}

// Only OpenArchiveIndex reads this flag. Switching it off while an index is open does not stop the
// recording, which ends with CloseArchiveIndex.
void SetArchiveIndexEnabled(bool on)
{
    archiveIndex().enabled = on;
}

bool ArchiveIndexOpen()
{
    return archiveIndex().open;
}

void OpenArchiveIndex(const QString& title)
{
    ArchiveIndexState& state = archiveIndex();
    if (!state.enabled)
        return;
    // The file and its three tables must already exist, as InstallArchiveIndexDb makes them;
    // nothing is created here.
    state.db = platform::db::Database::Open(platform::MapPath(GetDataFolder() + QStringLiteral("PLA.GED")));
    // The rows of an earlier archive go first, so that the tables describe this job alone.
    ExecSql(state.db, QStringLiteral("DELETE * FROM TOC"));
    ExecSql(state.db, QStringLiteral("DELETE * FROM [INDEX]"));
    ExecSql(state.db, QStringLiteral("DELETE * FROM PARAM"));
    archiveAddRow(QStringLiteral("PARAM"), {{QStringLiteral("NUM"), 1}, {QStringLiteral("PARAM"), title}});
    archiveAddRow(QStringLiteral("PARAM"),
                  {{QStringLiteral("NUM"), 2}, {QStringLiteral("PARAM"), ReadPref(Pref::DateComptable)}});
    // Must be set before the title page below, since PrintJobTitlePage prints nothing while the
    // index is closed. It comes after the PARAM rows, so a failure up to there leaves the index
    // marked as not open.
    state.open = true;
    state.root = title;

    PrintJobTitlePage(true, title.toUpper());

    state.documentCounter = 0;
    state.document = ArchiveTocEntry{};
    // Level 1 belongs to the whole-job row. A document outside a chapter is therefore written at
    // level 2, and one inside a chapter at level 3.
    state.levelCounter = 1;
    state.chapter = ArchiveTocEntry{};
    archiveClearKeys();
}

void CloseArchiveIndex()
{
    ArchiveIndexState& state = archiveIndex();
    if (!state.open)
        return;
    const qint32 pages = archivePage();
    // The whole job is stored as number 0, level 1, parent 1, from page 1 to the current page. It
    // is written last because the page total is known only now.
    ArchiveTocEntry whole{state.root, 0, 1, 1, 1, pages};
    archiveAddTocRow(whole, 1, 1);
    state.db.Close();
    state.db = platform::db::Database();
    state.open = false;
}

// One chapter is held at a time, so EndArchiveTocChapter must come before the next begin. The
// title page is printed before the page counter is read, which makes it the chapter's first page.
void BeginArchiveTocChapter(const QString& name)
{
    ArchiveIndexState& state = archiveIndex();
    if (!state.open)
        return;
    PrintJobTitlePage(false, name);
    state.chapter.name = name;
    state.levelCounter += 1;
    state.chapter.level = state.levelCounter;
    // Chapters and documents share one numbering: a chapter numbered 1 with two documents, 2 and
    // 3, is followed by number 4.
    state.documentCounter += 1;
    state.chapter.number = state.documentCounter;
    state.chapter.parent = 1;
    state.chapter.firstPage = archivePage();
    state.chapter.lastPage = archivePage();
}

void EndArchiveTocChapter()
{
    ArchiveIndexState& state = archiveIndex();
    if (!state.open || state.chapter.name.isEmpty())
        return;
    state.chapter.lastPage = archivePage();
    archiveAddTocRow(state.chapter, 2, 1);
    // Takes back the step made at the chapter's begin: with chapter level 2 the counter returns to
    // 1, and later documents are again written at level 2.
    state.levelCounter = static_cast<qint16>(state.chapter.level - 1);
    state.chapter.name.clear();
}

// The number given here also goes into NUMDOC of the INDEX rows, which ties each account to its
// document.
void BeginArchiveTocDoc(const QString& name)
{
    ArchiveIndexState& state = archiveIndex();
    if (!state.open)
        return;
    state.document.name = name;
    state.documentCounter += 1;
    state.document.number = state.documentCounter;
    state.document.parent = 0;
    state.document.firstPage = archivePage();
    state.document.lastPage = archivePage();
}

void EndArchiveTocDoc()
{
    ArchiveIndexState& state = archiveIndex();
    if (!state.open || state.document.name.isEmpty())
        return;
    state.document.lastPage = archivePage();
    // The level is read when the document ends, so a document inside a chapter must end before the
    // chapter does.
    archiveAddTocRow(state.document, state.levelCounter + 1, 0);
    state.document.name.clear();
}

// Does nothing unless a document is open. A second call before WriteArchiveIndexEntry replaces the
// account taken first.
void SetArchiveIndexCpt(const platform::db::Recordset& account)
{
    ArchiveIndexState& state = archiveIndex();
    if (!state.open || state.document.name.isEmpty())
        return;
    // Class and account number form one key: class "4" and number "110" give "4110". Only the
    // class is trimmed.
    state.key1 = platform::CStr(GetField(account, QStringLiteral("CLASSE"))).trimmed() +
                 platform::CStr(GetField(account, QStringLiteral("NCPT")));
    state.key2 = platform::CStr(GetField(account, QStringLiteral("LIB")));
    state.key3 = platform::CStr(GetField(account, QStringLiteral("AFF")));
    // Credit minus debit, so a debit balance is negative: credit 100 and debit 250 give -150.
    const double balance = account.Value(u"CREDIT").number() - account.Value(u"DEBIT").number();
    // Rounded as the balance is shown.
    state.amount = ParseMt(FormatNum(balance, AmountFormat()));
    state.keyFirstPage = archivePage();
    state.keyLastPage = archivePage();
}

// Closes the page range begun by SetArchiveIndexCpt, so it belongs after the account's last page
// has been started. NUMDOC is the number of the document begun last, which stays in the state
// after that document's end.
void WriteArchiveIndexEntry()
{
    ArchiveIndexState& state = archiveIndex();
    if (!state.open || state.key1.isEmpty())
        return;
    state.keyLastPage = archivePage();
    archiveAddRow(QStringLiteral("INDEX"), {{QStringLiteral("NUMDOC"), state.document.number},
                                            {QStringLiteral("KEY1"), state.key1},
                                            {QStringLiteral("KEY2"), state.key2},
                                            {QStringLiteral("KEY3"), state.key3},
                                            {QStringLiteral("DBL1"), state.amount},
                                            {QStringLiteral("PAGEDEB"), state.keyFirstPage},
                                            {QStringLiteral("PAGEFIN"), state.keyLastPage}});
    // Clearing the keys keeps a repeated call from writing the same account twice.
    archiveClearKeys();
}

// Starts and ends a page of its own. Colour and fonts are set on it explicitly, so it does not
// depend on what was printed before.
void PrintJobTitlePage(bool withOffice, const QString& title)
{
    if (!archiveIndex().open)
        return;
    constexpr qint32 centredWrapped = PrintJobAlign::Centre + PrintJobAlign::WordWrap;
    NewPrintPage();
    PrintJobColor(0);
    PrintJobFont(QStringLiteral("Arial"), 16, true, false, false);
    if (withOffice) {
        archiveTitleText(300, 316, ReadPref(Pref::IntituleEtude), PrintJobAlign::Centre);
        PrintJobFont(QStringLiteral("Arial"), 14, false, false, false);
        archiveTitleText(336, 356, QStringLiteral("N° CRPCEN : ") + ReadPref(Pref::Crpcen), centredWrapped);
    }
    // Set again because the office lines end in the regular weight; the title is bold in both
    // layouts.
    PrintJobFont(QStringLiteral("Arial"), 14, true, false, false);
    // Below the office lines the title starts at 376, alone it moves up to 336. Both boxes are 48
    // high, which leaves room for wrapping.
    if (withOffice)
        archiveTitleText(376, 424, title, centredWrapped);
    else
        archiveTitleText(336, 384, title, centredWrapped);
    if (withOffice) {
        PrintJobFont(QStringLiteral("Arial"), 14, false, false, false);
        archiveTitleText(472, 492, QStringLiteral("Support réalisé par : WEX TALVO"), centredWrapped);
        archiveTitleText(512, 532,
                         QStringLiteral("Logiciel de comptabilité : ") + Settings().ProgramTitle +
                             QLatin1Char(' ') + ProgramVersionText,
                         centredWrapped);
        archiveTitleText(552, 572, QStringLiteral("Logiciel de consultation et d'édition du CD-ROM : TALVO Ormelis"),
                         centredWrapped);
    }
    EndPrintPage();
}

bool InstallArchiveIndexDb(const QString& dataFolder)
{
    const QDir folder(dataFolder);
    const QString path = folder.filePath(QStringLiteral("PLA.GED"));
    // The mere presence of the file is enough for true; it is neither opened nor checked for its
    // tables.
    if (QFileInfo::exists(path))
        return true;
    const QString made = path + QStringLiteral(".new");
    // Clears away what an interrupted earlier attempt may have left under the temporary name.
    QFile::remove(made);
    try {
        archiveCreateIndexDb(made);
    } catch (const std::exception&) {
        // By now the local database object in archiveCreateIndexDb has been destroyed by the
        // unwinding, so the partial file can be deleted.
        QFile::remove(made);
        return false;
    }
    // QFile::rename does not overwrite: if the index has appeared in the meantime, it stays and
    // the result is false.
    return QFile::rename(made, path);
}

} // namespace kvb
