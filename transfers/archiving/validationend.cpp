/*
 * Takes transfers out of VIREMENTS, either at the end of a validation or when a validator deletes
 * one, by copying the rows to the history and then deleting them. Both ways share inTransaction,
 * which makes the copy and the delete one unit, and PostingLock, which gives the lock back when
 * its scope ends. FinValidation deals with the refused groups first, under the lock, and then
 * archives the rows in state 1. SupprimeVRT undoes the bookkeeping of one entry before archiving
 * its rows, and hands back the linked transfer without deleting it.
 */
#include "transfers/archiving/validationend.h"
#include "transfers/rowfields.h"

#include "core/records/books/depositaccountmode.h"
#include "core/records/year/maindb.h"
#include "core/users/currentuser.h"
#include "core/workstation/posts/lockfile.h"
#include "entry/edidispatch/remittancemark.h"
#include "platform/db/files/workspace.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"
#include "transfers/archiving/archivevrt.h"
#include "transfers/entries/validationreversal.h"

namespace kvb {

namespace {

using platform::db::Recordset;

// Runs write in one transaction: all of it or nothing.
template <typename Write>
void inTransaction(Write write)
{
    platform::db::Workspace& workspace = platform::db::Workspace::Default();
    workspace.BeginTrans();
    try {
        write();
        workspace.CommitTrans();
    } catch (...) {
        // An exception from write or from the commit undoes the work, then goes on to the caller,
        // who still learns of the failure.
        workspace.Rollback();
        throw;
    }
}

// Archives every row of the entry with the flag 0 and removes them.
void archiveEntryRows(qint32 noEcr)
{
    // The copy must come before the delete, and both belong inside a caller's transaction: a
    // failure between them would otherwise leave the rows in both tables.
    ArchiveVRT(QStringLiteral("NOECR=?"), {noEcr}, 0);
    MainDb().Execute(QStringLiteral("DELETE FROM VIREMENTS WHERE NOECR=?"), {noEcr});
}

// The lock held for the scope once taken.
class PostingLock {
public:
    // The result is stored as well as returned, so the destructor releases only a lock that was
    // really obtained.
    bool Take() { return held_ = WaitLockRec(lockrec::Posting); }
    ~PostingLock()
    {
        if (held_)
            UnlockRec(lockrec::Posting);
    }

private:
    bool held_ = false;
};

// The query is reopened after each group because the group just handled has left the table; the
// loop ends only because each pass removes the row it started from. With refused rows 5 and 6 in
// entry 40 and row 9 in entry 41, two passes are made. The whole entry goes, whatever the state of
// its other rows.
void reverseRefusedGroups()
{
    platform::db::Database db = MainDb();
    const QString refused = QStringLiteral("SELECT * FROM VIREMENTS WHERE ETAT=2 OR ETAT=99 ORDER BY NUM");
    for (Recordset head = db.OpenRecordset(refused); !head.Eof(); head = db.OpenRecordset(refused)) {
        const qint32 noEcr = FieldLong(head, "NOECR");
        Recordset first = db.OpenRecordset(QStringLiteral("SELECT * FROM VIREMENTS WHERE NOECR=? ORDER BY NUM"), 0, {noEcr});
        // One transaction a group: an error undoes the current group, while those already
        // committed stay reversed and archived.
        inTransaction([&] {
            ReverseRefusedTransfer(first);
            archiveEntryRows(noEcr);
        });
    }
}

// The other transfer of a migration pair, or the closing of a linked transfer: its NUM, 0 when none.
qint32 linkedTransfer(const Recordset& row)
{
    // Types 1 and 2 find each other through a shared NUM4119, whereas type 4 looks for a type 3
    // row whose CLOTNUM4119 holds its NUM4119. If several match, the lowest NUM is answered.
    const qint32 num4119 = FieldLong(row, "NUM4119");
    QString sql;
    switch (FieldLong(row, "TYPEKVB")) {
    case 1:
        sql = QStringLiteral("SELECT NUM FROM VIREMENTS WHERE NUM4119=? AND TYPEKVB=2 ORDER BY NUM");
        break;
    case 2:
        sql = QStringLiteral("SELECT NUM FROM VIREMENTS WHERE NUM4119=? AND TYPEKVB=1 ORDER BY NUM");
        break;
    case 4:
        sql = QStringLiteral("SELECT NUM FROM VIREMENTS WHERE CLOTNUM4119=? AND TYPEKVB=3 ORDER BY NUM");
        break;
    default:
        return 0;
    }
    Recordset found = MainDb().OpenRecordset(sql, 0, {num4119});
    return found.Eof() ? 0 : FieldLong(found, "NUM");
}

} // namespace

bool FinValidation()
{
    platform::db::Database db = MainDb();
    // Looking before locking spares a pass without refused rows the wait for the posting lock.
    if (!db.OpenRecordset(QStringLiteral("SELECT NUM FROM VIREMENTS WHERE ETAT=2 OR ETAT=99")).Eof()) {
        PostingLock lock;
        if (!lock.Take())
            return false;
        reverseRefusedGroups();
    }
    // The answered rows are archived together: one transaction, not one a row (each would write
    // its journal and wait for the disk), and a failure leaves them all to the next validation.
    inTransaction([&] {
        ArchiveVRT(QStringLiteral("ETAT=1"), {}, 0);
        db.Execute(QStringLiteral("DELETE FROM VIREMENTS WHERE ETAT=1"));
    });
    return true;
}

qint32 SupprimeVRT(qint32 num, ErrorNotices& notices)
{
    platform::db::Database db = MainDb();
    Recordset row = db.OpenRecordset(QStringLiteral("SELECT * FROM VIREMENTS WHERE NUM=?"), 0, {num});
    // A row already gone answers 0, the same as a deletion without a linked transfer.
    if (row.Eof())
        return 0;
    PostingLock lock;
    if (!lock.Take())
        return -1;
    const bool migration = NewDepositAccountMode();
    const qint32 type = FieldLong(row, "TYPEKVB");
    const qint32 noEcr = FieldLong(row, "NOECR");
    const qint32 numCpt = FieldLong(row, "NUMCPT");
    // The link and NOMAO are read now because they serve after the transaction, when the row is no
    // longer in VIREMENTS.
    const qint32 linked = migration ? linkedTransfer(row) : 0;
    const QString nomao = FieldText(row, "NOMAO");
    inTransaction([&] {
        // The account's migration mark is cleared only if it names this entry, under its number or
        // that number less 800000: entry 800012 also matches a mark of 12.
        if (migration && (type == 1 || type == 2))
            db.Execute(QStringLiteral("UPDATE CPT SET MIGRATION_NOECR=0, MIGRATION_DATE=NULL, REFCDC_NONMODIF=0 "
                                      "WHERE NUM=? AND (MIGRATION_NOECR=? OR MIGRATION_NOECR=?)"),
                       {FieldLong(row, "NUM4119"), noEcr, noEcr - 800000});
        // Outside deposit-account mode the type is not looked at and the reversal is always made;
        // within it, types 1, 2 and 3 go without.
        if (!migration || type == 0 || type == 4)
            Contrepasse4119(FieldLong(row, "NUM4119"), row.Value(QStringLiteral("MT")).number(), FieldLong(row, "NUMJL"));
        db.Execute(QStringLiteral("DELETE FROM ECR WHERE NOECR=? AND (AVANCE=2 OR AVANCE=9)"), {noEcr});
        Recordset rows = db.OpenRecordset(QStringLiteral("SELECT * FROM VIREMENTS WHERE NOECR=? ORDER BY NUM"), 2, {noEcr});
        for (; !rows.Eof(); rows.MoveNext()) {
            // The rows are changed in VIREMENTS before archiving, since ArchiveVRT copies ETAT,
            // PIECE and AOTXT from there. NOEDI 123 gives piece E0000123.
            rows.Edit();
            rows.SetValue(QStringLiteral("PIECE"), QStringLiteral("E%1").arg(FieldLong(rows, "NOEDI"), 7, 10, QLatin1Char('0')));
            rows.SetValue(QStringLiteral("ETAT"), -1);
            rows.SetValue(QStringLiteral("AOTXT"), CurrentUserRef());
            rows.Update();
        }
        archiveEntryRows(noEcr);
        UpdateNumEcrVerse(numCpt);
    });
    // The notice is written after the commit, so a deletion that failed and was rolled back sends
    // none.
    try {
        notices.Write(-1, nomao, QString());
    } catch (...) {
        // The deletion stands whatever became of its notice.
    }
    return linked;
}

} // namespace kvb
