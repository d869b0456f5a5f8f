/*
 * Looks up, in the open year's database, what stands in the way of a new accounting date, and
 * rewrites the held lines for that date. The checks only read, mostly through a TOP 1 query that
 * asks whether a row exists. The last function is the one that changes data, in the entries and
 * then in the transfers.
 */
#include "closing/datechange/datechangechecks.h"

#include "accounts/entrynumbers/linestates.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/recordset/hasrows.h"
#include "core/records/recordset/records.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

bool HasAdvanceLinesBefore(const QDate& limit)
{
    return MainDbHasRows(QStringLiteral("SELECT TOP 1 NUM FROM ECR WHERE AVANCE=? AND DATE<?"),
                         {avance::Advance, limit});
}

bool HasAdvanceLinesOn(const QDate& day)
{
    return MainDbHasRows(QStringLiteral("SELECT TOP 1 NUM FROM ECR WHERE AVANCE=? AND DATE=?"),
                         {avance::Advance, day});
}

bool HasFeesToCarryOver()
{
    // The parameter is text; Val turns an empty one into 0, so the carry-over is then looked for
    // among all fee lines numbered above 0.
    const qint32 lastCarried = qint32(platform::Val(ReadPref(Pref::DernierNumLignesTaxeReporte)));
    return MainDbHasRows(
        QStringLiteral("SELECT TOP 1 LIGNES_TAXE.NUM FROM TAXE,LIGNES_TAXE WHERE TAXE.NUM=LIGNES_TAXE.NUMJTX "
                       "AND LIGNES_TAXE.NUMFAC<>'' AND LIGNES_TAXE.NUM>? AND LIGNES_TAXE.PASREPORT=0"),
        {lastCarried});
}

bool HasUndispatchedEdiTransfers(const QDate& day)
{
    platform::db::Recordset account = MainDb().OpenRecordset(
        QStringLiteral("SELECT NUM FROM CPT WHERE NCPT=?"), platform::db::dbOpenSnapshot, {QStringLiteral("41430000")});
    // Without that account num is 0, and the query below searches for account number 0.
    const qint32 num = account.Eof() ? 0 : qint32(platform::CLng(GetField(account, QStringLiteral("NUM"))));
    account.Close();
    // The account number is given twice because the transfer and its entry line must both be on
    // it; PIECE ties the two together.
    return MainDbHasRows(
        QStringLiteral("SELECT TOP 1 ECR.NUM FROM VRTVALID,ECR WHERE VRTVALID.NUMCPT=? AND VRTVALID.DATECREA=? "
                       "AND ECR.PIECE=VRTVALID.PIECE AND ECR.NUMCPT=? AND ECR.NUMLF>0"),
        {num, day, num});
}

bool LastClosedDayIsSimplified(QDate& closedDay)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT TOP 1 TYPEJOURNEE, DATE FROM CLOJ ORDER BY NUM DESC"), platform::db::dbOpenSnapshot);
    bool simplified = false;
    if (!rs.Eof()) {
        simplified = platform::CLng(GetField(rs, QStringLiteral("TYPEJOURNEE"))) == 1;
        const platform::Variant date = GetField(rs, QStringLiteral("DATE"));
        // closedDay becomes a null date when the field holds no date, and keeps the caller's value
        // when CLOJ is empty.
        closedDay = date.isDate() ? platform::DateOfSerial(date.dateSerial()) : QDate();
    }
    rs.Close();
    return simplified;
}

void RedateHeldEdiLines(const QDate& day)
{
    MainDb().Execute(QStringLiteral("UPDATE ECR SET [DATE]=? WHERE AVANCE=?"), {day, avance::HeldEdi});
    // ETAT needs its own NULL test, as ETAT=0 does not match a NULL.
    MainDb().Execute(
        QStringLiteral("UPDATE VIREMENTS SET DOCPREPA='' WHERE AVANCE=? AND (ETAT=0 OR ETAT IS NULL)"), {avance::HeldEdi});
}

} // namespace kvb
