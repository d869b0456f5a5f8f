#include "closing/annual/closingjournal.h"

#include "core/records/recordset/fieldcolumns.h"
#include "core/records/year/maindb.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/recordset/recordset.h"
#include "platform/db/tabledefs/tabledef.h"
#include "platform/db/statements/transaction.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

namespace {

const QString journalTable = QStringLiteral("CLOTUREAN");

platform::db::Database journalDb(platform::db::Database db)
{
    return db.isNothing() ? MainDb() : db;
}

bool journalExists(platform::db::Database db)
{
    return !db.isNothing() && !db.TableDefs().Find(journalTable).isNothing();
}

} // namespace

AnnualClosingJournal ReadClosingJournal(platform::db::Database db)
{
    db = journalDb(db);
    AnnualClosingJournal journal;
    if (!journalExists(db))
        return journal;
    platform::db::Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT ETAPE, CLOTURE, REOUVERTURE, ATTENTE, ARCHIVE FROM CLOTUREAN"), platform::db::dbOpenSnapshot);
    if (!rs.Eof()) {
        journal.stage = ClosingStage(platform::CLng(rs.Value(0)));
        journal.closing = ValueText(rs.Value(1));
        journal.reopening = ValueText(rs.Value(2));
        journal.placeholder = qint32(platform::CLng(rs.Value(3)));
        journal.archiveLines = qint32(platform::CLng(rs.Value(4)));
    }
    rs.Close();
    // A table left without its row tells of a run that began and changed nothing.
    if (journal.stage == ClosingStage::None)
        journal.stage = ClosingStage::Started;
    return journal;
}

void StartClosingJournal(const QString& closing, const QString& reopening)
{
    platform::db::RunInTransaction([&] {
        DropClosingJournal();
        MainDb().Execute(QStringLiteral("CREATE TABLE CLOTUREAN (ETAPE LONG, CLOTURE TEXT(10), REOUVERTURE TEXT(10), "
                                        "ATTENTE LONG, ARCHIVE LONG)"),
                         platform::db::dbFailOnError);
        MainDb().Execute(QStringLiteral("INSERT INTO CLOTUREAN (ETAPE, CLOTURE, REOUVERTURE, ATTENTE, ARCHIVE) VALUES (?, ?, ?, 0, 0)"),
                         {int(ClosingStage::Started), closing, reopening}, platform::db::dbFailOnError);
    });
}

void SetClosingStage(ClosingStage stage)
{
    MainDb().Execute(QStringLiteral("UPDATE CLOTUREAN SET ETAPE=?"), {int(stage)}, platform::db::dbFailOnError);
}

void SetCarriedForward(qint32 placeholder, qint32 archiveLines)
{
    MainDb().Execute(QStringLiteral("UPDATE CLOTUREAN SET ETAPE=?, ATTENTE=?, ARCHIVE=?"),
                     {int(ClosingStage::CarriedForward), placeholder, archiveLines}, platform::db::dbFailOnError);
}

void DropClosingJournal(platform::db::Database db)
{
    db = journalDb(db);
    if (journalExists(db))
        db.Execute(QStringLiteral("DROP TABLE CLOTUREAN"), platform::db::dbFailOnError);
}

} // namespace kvb
