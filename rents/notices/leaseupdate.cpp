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
#include "rents/engine/normalperiod.h"
#include "rents/engine/rentcall.h"
#include "rents/notices/missingcall.h"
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

platform::db::Recordset leaseupdateOpen(platform::db::Database db, qint32 num)
{
    return db.OpenRecordset(QStringLiteral("SELECT * FROM BAIL WHERE NUM=?"), platform::db::dbOpenDynaset, {num});
}

void leaseupdateLease(platform::db::Database db, qint32 num, LeaseUpdateCall call, const QDate& workDate, int leadDays)
{
    platform::db::Recordset lease = leaseupdateOpen(db, num);
    const QDate nextIndex = ValueDate(GetDateRevision(lease.Value("DTINDEX"), lease.Value("DTFIN"), int(RowNumber(lease, "TYPEBAIL"))));
    const QDate current = ValueDate(GetDateAppelPeriode(LeaseCalendarOf(lease), workDate, leadDays));
    if (LeaseCallMissing(lease, call.codes, current)) {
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
