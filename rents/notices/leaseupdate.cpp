#include "rents/notices/leaseupdate.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/amounts/workdate.h"
#include "core/files/progresswindow.h"
#include "core/leases/leaserevision.h"
#include "core/leases/rentcalendar.h"
#include "core/records/maindb.h"
#include "core/records/records.h"
#include "core/settings/globalsettings.h"
#include "core/workstation/doeventsguarded.h"
#include "platform/db/daoconstants.h"
#include "platform/db/transaction.h"
#include "platform/vb/error.h"
#include "platform/vb/format.h"
#include "rents/data/leaserecord.h"
#include "rents/engine/normalperiod.h"
#include "rents/engine/rentcall.h"
#include "rents/settings/rentsettings.h"

namespace kvb {

namespace {

DueNoticeHooks& leaseupdateHooks()
{
    static DueNoticeHooks hooks;
    return hooks;
}

platform::Variant leaseupdateDateOrNull(const QDate& date)
{
    return date.isValid() ? platform::Variant(date) : platform::Variant::Null();
}

// The call at callDate lacks its rent line: "L" and the month of the period's due date, the
// month the call writes, so that a call holding its rent line is never written twice.
bool leaseupdateRentLineMissing(platform::db::Database db, qint32 num, const LeaseCalendar& calendar, const QDate& callDate,
                                const QDate& nextIndex)
{
    QDate start, end;
    if (!GetPeriodeBail(calendar, callDate, start, end))
        return false;
    const QDate due = calendar.terme == 0 ? end : start;
    if (nextIndex.isValid() && nextIndex.year() == due.year() && nextIndex.month() == due.month())
        return false;
    const QDate leaseEnd = ValueDate(calendar.dtFin);
    if (leaseEnd.isValid() && leaseEnd.year() * 12 + leaseEnd.month() <= callDate.year() * 12 + callDate.month())
        return false;
    platform::db::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT TOP 1 NUM FROM APPELS WHERE NUMBAIL=? AND CODE=?"),
                                                  platform::db::dbOpenSnapshot, {num, QStringLiteral("L") + due.toString(QStringLiteral("MM"))});
    const bool missing = rs.Eof();
    rs.Close();
    return missing;
}

void leaseupdateLease(platform::db::Database db, qint32 num, const QDate& workDate, int leadDays)
{
    platform::db::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM BAIL WHERE NUM=?"), platform::db::dbOpenSnapshot, {num});
    const LeaseCalendar calendar = LeaseCalendarOf(rs);
    const QString nextIndexText = GetDateRevision(rs.Value("DTINDEX"), rs.Value("DTFIN"), int(RowNumber(rs, "TYPEBAIL")));
    const qint32 tenant = qint32(RowNumber(rs, "NUMLOC"));
    rs.Close();
    const QDate nextIndex = ValueDate(nextIndexText);
    const QDate current = ValueDate(GetDateAppelPeriode(calendar, workDate, leadDays));
    if (current.isValid() && leaseupdateRentLineMissing(db, num, calendar, current, nextIndex))
        CalculAppelsBail(current.toString(QStringLiteral("dd/MM/yyyy")), num, CallAppend);

    // The lease is written once the call computation has saved what it changes on it.
    platform::db::Recordset lease = db.OpenRecordset(QStringLiteral("SELECT * FROM BAIL WHERE NUM=?"), platform::db::dbOpenDynaset, {num});
    const LeaseCalendar after = LeaseCalendarOf(lease);
    const QDate called = ValueDate(GetDateAppelPeriode(after, workDate, leadDays));
    if (!EditRec(lease))
        throw platform::Error(3260, QStringLiteral("Le bail n° ") + RowText(lease, "NOBAIL") + QStringLiteral(" est bloqué sur un autre poste."));
    SetField(lease, QStringLiteral("DTNEXTINDEX"), leaseupdateDateOrNull(nextIndex));
    QDate following;
    if (called.isValid()) {
        QString dayAfter = called.addDays(1).toString(QStringLiteral("dd/MM/yyyy"));
        following = ValueDate(GetDateAppelSuivante(dayAfter, after, leadDays));
    }
    SetField(lease, QStringLiteral("DTAPPEL"), leaseupdateDateOrNull(called));
    SetField(lease, QStringLiteral("DTNEXTAPPEL"), leaseupdateDateOrNull(following));
    if (called.isValid() && called >= workDate.addDays(-leadDays)) {
        SetField(lease, QStringLiteral("DTLETTRE"), platform::Variant::Null());
        SetField(lease, QStringLiteral("AVISEXCEP"), 0);
        const QHash<qint32, double> paid = CallLinesPaid(db, num, tenant);
        double due = 0;
        platform::db::Recordset lines =
            db.OpenRecordset(QStringLiteral("SELECT NUM, MT FROM APPELS WHERE NUMBAIL=?"), platform::db::dbOpenSnapshot, {num});
        for (; !lines.Eof(); lines.MoveNext())
            due = RoundMtFormat(due + RoundMtFormat(RowNumber(lines, "MT") - paid.value(qint32(RowNumber(lines, "NUM")), 0), 0), 0);
        lines.Close();
        SetField(lease, QStringLiteral("TOTECH"), due);
        NormalPeriod amounts;
        SetField(lease, QStringLiteral("TOTNORMAL"), CalculLoyerLots(LeaseRecordOf(lease), amounts, false));
    }
    UpdateRec(lease, true);
    lease.Close();
}

} // namespace

void InstallDueNoticeHooks(DueNoticeHooks hooks)
{
    leaseupdateHooks() = std::move(hooks);
}

const DueNoticeHooks& InstalledDueNoticeHooks()
{
    return leaseupdateHooks();
}

DueNoticeOutcome MajBauxAll(const DueNoticeHooks& hooks)
{
    platform::db::Database db = MainDb();
    const QDate workDate = ValueDate(GetWorkDate());
    const int leadDays = RentParams().leadDays;
    QList<qint32> leases;
    platform::db::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT NUM FROM BAIL"), platform::db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext())
        leases.append(qint32(RowNumber(rs, "NUM")));
    rs.Close();
    ProgressWindow* progress = InstalledProgressWindow();
    if (progress)
        progress->Show(QStringLiteral("Mise à jour ") + Settings().ProgramTitle);
    for (int i = 0; i < leases.size(); ++i) {
        if (progress) {
            progress->SetText(QStringLiteral("Mise à jour en cours - ") + platform::Format(double(i) / leases.size(), QStringLiteral("### %")));
            DoEventsGuarded();
        }
        platform::db::RunInTransaction([&] { leaseupdateLease(db, leases[i], workDate, leadDays); });
    }
    if (progress)
        progress->Unload();
    return GenereAvisEcheance(0, true, hooks);
}

} // namespace kvb
