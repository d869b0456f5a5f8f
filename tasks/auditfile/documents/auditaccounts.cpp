/*
 * Prints, for each item of a tag, the statements of the accounts it covers.
 * PrintAuditAccountDocuments gathers the codes from the current year and the closed years'
 * databases, sorts them, then goes account by account through the closed years and the current
 * one. Where a year lacks the account, a notice page takes the statement's place. The earlier-year
 * database is a shared setting, so it is switched for a closed year's statement and put back
 * afterwards.
 */
#include "tasks/auditfile/documents/auditaccounts.h"

#include "accounts/entrynumbers/lastentryno.h"
#include "accounts/records/rowvalues.h"
#include "core/files/progress/progresswindow.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/text/accounts/cptcode.h"
#include "platform/os/paths/paths.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/strings/strings.h"
#include "reports/statement/cptstatement.h"
#include "reports/statement/statementselection.h"
#include "tasks/auditfile/documents/auditnotice.h"
#include "tasks/auditfile/documents/auditperiod.h"
#include "tasks/auditfile/documents/audityears.h"

#include <algorithm>

namespace kvb {

namespace {

const QString auditaccountsMissing = QStringLiteral("Compte inexistant dans l'exercice indiqué.");

// The account's NUM in db, 0 when the year has no such general account.
qint32 auditaccountsNum(const QString& code, platform::db::Database db)
{
    // CLASSE is empty for the general accounts, so a number kept under a class is not taken.
    platform::db::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT NUM FROM CPT WHERE NCPT=? AND CLASSE=''"),
                                                  platform::db::dbOpenSnapshot, {code});
    const qint32 num = rs.Eof() ? 0 : qint32(RowNumber(rs, "NUM"));
    rs.Close();
    return num;
}

void auditaccountsProgress(const QString& code, const QDate& start, const QDate& end)
{
    if (ProgressWindow* progress = InstalledProgressWindow())
        progress->Show(QStringLiteral("Compte ") + code + QStringLiteral(" - du ") + AuditDateText(start)
                       + QStringLiteral(" au ") + AuditDateText(end));
}

void auditaccountsMissingPage(const QString& code, const QDate& start, const QDate& end, qint32 entryNo,
                              platform::db::Database db)
{
    AuditNotice notice;
    notice.period = AuditPeriodText(start, end);
    notice.account = QStringLiteral("Compte ") + code;
    notice.message = auditaccountsMissing;
    SetAuditNoticeHeader(notice, entryNo, db);
    PageAucunCompte(notice);
}

// One closed year's edition of the account, read from that year's database.
void auditaccountsClosedYear(const QString& code, const AuditYear& year)
{
    auditaccountsProgress(code, year.start, year.end);
    platform::db::Database db = platform::db::Database::Open(platform::MapPath(year.path), false, true);
    // PrintCptStatement is given no database: the closed year's is set as the earlier-year one for
    // the call, and the former one is kept here to be put back.
    const platform::db::Database earlier = EarlierYearDb();
    try {
        const qint32 num = auditaccountsNum(code, db);
        if (num == 0) {
            // The entry number comes from the closed year's own preferences, whereas the current
            // year's notice uses GetLastNoEcr.
            auditaccountsMissingPage(code, year.start, year.end,
                                     qint32(platform::Val(ReadPref(Pref::NoEcrDerniereEcrCloturee, db))), db);
        } else {
            SetEarlierYearDb(db);
            PrintCptStatement(num, 0, QString(), true, AuditDateText(year.start), AuditDateText(year.end), false, false,
                              0, false);
        }
    } catch (...) {
        // The former database must be back before this one closes, or the shared setting would go
        // on naming a closed database. The error then goes on to the caller.
        SetEarlierYearDb(earlier);
        db.Close();
        throw;
    }
    SetEarlierYearDb(earlier);
    db.Close();
}

void auditaccountsCurrentYear(const QString& code, const QDate& start, const QDate& end)
{
    auditaccountsProgress(code, start, end);
    const qint32 num = auditaccountsNum(code, MainDb());
    if (num == 0)
        auditaccountsMissingPage(code, start, end, GetLastNoEcr(false, QString(), false), MainDb());
    else
        PrintCptStatement(num, 0, QString(), false, AuditDateText(start), AuditDateText(end), false, false, 0, false);
}

} // namespace

QStringList AuditAccountItems(const QString& tag)
{
    QStringList items;
    // Cuts the first three characters without looking at them, so each part needs its own prefix:
    // "CPT107+108" would give "107" and an empty item.
    for (const QString& item : tag.split(u'+'))
        items << item.mid(3);
    return items;
}

QStringList AuditAccountCodes(const QString& item, bool closedYear, platform::db::Database db)
{
    if (db.isNothing())
        db = MainDb();
    // A closed year also takes accounts whose DEBIT and CREDIT are both zero but whose DERNMVT is
    // filled.
    const QString moved = closedYear ? QStringLiteral(" AND (DEBIT<>0 OR CREDIT<>0 OR DERNMVT IS NOT NULL)")
                                     : QStringLiteral(" AND (DEBIT<>0 OR CREDIT<>0)");
    QString sql = QStringLiteral("SELECT * FROM CPT WHERE CLASSE=''");
    QList<platform::Variant> values;
    const qsizetype dash = item.indexOf(u'-');
    if (dash >= 0) {
        // The bounds compare as text: 6461-6464 takes 6461 and 64631 but not 64641, which sorts
        // after 6464.
        sql += QStringLiteral(" AND NCPT>=? AND NCPT<=?");
        values << item.left(dash) << item.mid(dash + 1);
    } else {
        sql += QStringLiteral(" AND NCPT LIKE ?");
        values << platform::LikeLiteral(item) + u'*';
    }
    QStringList codes;
    platform::db::Recordset rs = db.OpenRecordset(sql + moved + QStringLiteral(" ORDER BY NCPT"), platform::db::dbOpenSnapshot, values);
    for (; !rs.Eof(); rs.MoveNext())
        codes << GetCptCode(rs);
    rs.Close();
    return codes;
}

void PrintAuditAccountDocuments(const QString& tag, const QDate& start, const QDate& end, const QString& period)
{
    const QList<AuditYear> years = GetDBToDo(start, end);
    const QDate currentStart = AuditCurrentYearStart(start);
    for (const QString& item : AuditAccountItems(tag)) {
        // When the current year begins after the end date, its accounts are left out here and its
        // statements below.
        QStringList codes = currentStart <= end ? AuditAccountCodes(item, false) : QStringList();
        for (const AuditYear& year : years) {
            platform::db::Database db = platform::db::Database::Open(platform::MapPath(year.path), false, true);
            for (const QString& code : AuditAccountCodes(item, true, db)) {
                if (!codes.contains(code))
                    codes << code;
            }
            db.Close();
        }
        // Codes found only in closed years were appended at the end, so the merged list needs
        // sorting again.
        std::sort(codes.begin(), codes.end());
        // One notice page stands for the whole item, and the next item of the tag follows.
        if (codes.isEmpty()) {
            AuditNotice notice;
            notice.period = period;
            notice.account = QStringLiteral("Comptes ") + item;
            notice.message = QStringLiteral("Aucun compte dans la classe demandée.");
            SetAuditNoticeHeader(notice, GetLastNoEcr(false, QString(), false));
            PageAucunCompte(notice);
            continue;
        }
        for (const QString& code : codes) {
            // An account found in just one year still gets pages for every year reached, a notice
            // where it is missing.
            for (const AuditYear& year : years)
                auditaccountsClosedYear(code, year);
            if (currentStart <= end)
                auditaccountsCurrentYear(code, currentStart, end);
        }
    }
    if (ProgressWindow* progress = InstalledProgressWindow())
        progress->Unload();
}

} // namespace kvb
