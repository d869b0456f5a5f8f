/*
 * Creates a general account or journal at a required number, first moving aside the general
 * account that holds it. General accounts are the CPT rows with an empty CLASSE, and both the
 * number check and the move are limited to them. The audit row is written last, once the account
 * is stored.
 */
#include "core/records/books/generalaccount.h"

#include "core/records/recordset/auditrow.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/recordset/records.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

namespace {

QString generalaccountDigits(qint64 value)
{
    // Pads with zeros to eight digits, so 1234567 gives "01234567" and matches NCPT as text.
    return QStringLiteral("%1").arg(value, 8, 10, QLatin1Char('0'));
}

} // namespace

bool GeneralNumberTaken(const QString& number)
{
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT TOP 1 NUM FROM CPT WHERE CLASSE='' AND NCPT=?"), 0, {number});
    const bool taken = !rs.Eof();
    rs.Close();
    return taken;
}

void RenumCptGeneral(const QString& number, const QString& title, const QString& journal)
{
    if (GeneralNumberTaken(number)) {
        // If 41100000 and 41100001 are both taken, the old account moves to 41100002.
        qint64 free = qint64(platform::Val(number)) + 1;
        while (GeneralNumberTaken(generalaccountDigits(free)))
            ++free;
        // Only NCPT changes; the moved account keeps its row and its NUM. This must come before
        // the new row is added, or the update would match that one too.
        MainDb().Execute(QStringLiteral("UPDATE CPT SET NCPT=? WHERE NCPT=? AND CLASSE=''"),
                         {generalaccountDigits(free), number});
    }
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE NUM=0"), platform::db::dbOpenDynaset);
    AddNewRec(rs);
    SetField(rs, QStringLiteral("NCPT"), number);
    SetField(rs, QStringLiteral("LIB"), title);
    SetField(rs, QStringLiteral("CLASSE"), QString());
    SetField(rs, QStringLiteral("TYPE"), journal.isEmpty() ? 0 : 2);
    // JL is written for a journal only; a plain account leaves the field as AddNewRec set it.
    if (!journal.isEmpty())
        SetField(rs, QStringLiteral("JL"), journal);
    // The creation date is the accounting date from the preferences, not the system date.
    SetField(rs, QStringLiteral("DATECREA"), platform::CDate(ReadPref(Pref::DateComptable)));
    UpdateRec(rs, false);
    rs.Close();
    AddModifParamRow(QStringLiteral("COMPTE"), QString(), number + u' ' + title, auditkind::Creation);
}

} // namespace kvb
