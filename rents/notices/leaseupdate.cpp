#include "rents/notices/leaseupdate.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/amounts/workdate.h"
#include "core/files/progress/progresswindow.h"
#include "core/leases/leaseremainder.h"
#include "core/leases/leaserevision.h"
#include "core/leases/rentcalendar.h"
#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "core/settings/globalsettings.h"
#include "core/workstation/machine/doeventsguarded.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/statements/transaction.h"
#include "platform/vb/variant/error.h"
#include "platform/vb/format/format.h"
#include "rents/data/leaserecord.h"
#include "rents/engine/callamounts.h"
#include "rents/engine/normalperiod.h"
#include "rents/engine/rentcall.h"
#include "rents/settings/rentsettings.h"

#include <QHash>
#include <QSet>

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

// What the update reads of every lease's current call at once: its codes and what remains due.
struct LeaseUpdateCall {
    QSet<QString> codes;
    LeaseRemainderSum due;
};

QHash<qint32, LeaseUpdateCall> leaseupdateCalls(platform::db::Database db, const QHash<qint32, double>& paid,
                                               const QString& where = QString(), const QList<platform::Variant>& parameters = {})
{
    QHash<qint32, LeaseUpdateCall> calls;
    platform::db::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT NUMBAIL, NUM, CODE, MT FROM APPELS") + where,
                                                  platform::db::dbOpenSnapshot, parameters);
    for (; !rs.Eof(); rs.MoveNext()) {
        LeaseUpdateCall& call = calls[qint32(RowNumber(rs, "NUMBAIL"))];
        call.codes.insert(RowText(rs, "CODE").toUpper());
        call.due.Add(RowNumber(rs, "MT"), paid.value(qint32(RowNumber(rs, "NUM")), 0));
    }
    rs.Close();
    return calls;
}

// What tells the update that the call is made: its rent line, which a lease without collection
// or reminders (NINI) never gets; such a lease's call writes its tax line and at most a deposit
// top-up, so either of them marks it.
struct LeaseUpdateMark {
    bool nini = false;
    QString taxCode;
};

bool leaseupdateCallMade(const LeaseUpdateCall& call, const LeaseUpdateMark& mark, const QString& mm)
{
    if (call.codes.contains(QStringLiteral("L") + mm))
        return true;
    return mark.nini && (call.codes.contains(mark.taxCode + mm) || call.codes.contains(QStringLiteral("DG")));
}

// The call at callDate is missing: no mark of the month of the period's due date, the month the
// call writes, so that a call already made is never written twice.
bool leaseupdateCallMissing(const LeaseUpdateCall& call, const LeaseUpdateMark& mark, const LeaseCalendar& calendar, const QDate& callDate,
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
    return !leaseupdateCallMade(call, mark, due.toString(QStringLiteral("MM")));
}

platform::db::Recordset leaseupdateOpen(platform::db::Database db, qint32 num)
{
    return db.OpenRecordset(QStringLiteral("SELECT * FROM BAIL WHERE NUM=?"), platform::db::dbOpenDynaset, {num});
}

void leaseupdateLease(platform::db::Database db, qint32 num, LeaseUpdateCall call, const QDate& workDate, int leadDays)
{
    platform::db::Recordset lease = leaseupdateOpen(db, num);
    const LeaseCalendar calendar = LeaseCalendarOf(lease);
    const QDate nextIndex = ValueDate(GetDateRevision(lease.Value("DTINDEX"), lease.Value("DTFIN"), int(RowNumber(lease, "TYPEBAIL"))));
    const QDate current = ValueDate(GetDateAppelPeriode(calendar, workDate, leadDays));
    const LeaseUpdateMark mark{RowNumber(lease, "NINI") == 1, RentTaxCode(int(RowNumber(lease, "TYPEDB")))};
    if (current.isValid() && leaseupdateCallMissing(call, mark, calendar, current, nextIndex)) {
        // The lease is written once the call computation has saved what it changes on it.
        const qint32 tenant = qint32(RowNumber(lease, "NUMLOC"));
        lease.Close();
        CalculAppelsBail(current.toString(QStringLiteral("dd/MM/yyyy")), num, CallAppend);
        call = leaseupdateCalls(db, CallLinesPaid(db, num, tenant), QStringLiteral(" WHERE NUMBAIL=?"), {num}).value(num);
        lease = leaseupdateOpen(db, num);
    }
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
        SetField(lease, QStringLiteral("TOTECH"), call.due.Total());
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
    const QHash<qint32, LeaseUpdateCall> calls = leaseupdateCalls(db, AllCallLinesPaid(db));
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
        platform::db::RunInTransaction([&] { leaseupdateLease(db, leases[i], calls.value(leases[i]), workDate, leadDays); });
    }
    if (progress)
        progress->Unload();
    return GenereAvisEcheance(0, true, hooks);
}

} // namespace kvb
