/*
 * Raises a lease's rent by the ratio of two indices, or by a fixed percentage, and moves its
 * revision dates on. IndexeBail works from a LeaseIndexing read before the transaction, computes
 * the new amounts, then reopens the BAIL row and writes them together. GetIndiceBail supplies the
 * base index and replaces it by an older one when NineYearRevision says so. The tests that write
 * nothing use the same struct, so a caller that fills it itself must set the fields they read.
 */
#include "rents/indexation/leaseindexation.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/leases/leaseperiods.h"
#include "core/leases/leaserevision.h"
#include "core/records/recordset/records.h"
#include "core/settings/amountsettings.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/statements/transaction.h"
#include "rents/data/chargedetail.h"
#include "rents/data/leasecodes.h"
#include "rents/engine/callamounts.h"
#include "rents/indices/rentindices.h"

namespace kvb {

namespace {

// The lease's nine-year term: the revision in its ninth year compares with an older base.
constexpr int leaseindexationNineYears = 108;

QDate leaseindexationDate(const platform::Variant& value)
{
    return ValueDate(value);
}

// An indexed amount: amount format, then the rent rounding.
double leaseindexationRound(double amount, int roundRent)
{
    return RoundMtFormat(ParseMt(FormatNum(amount, AmountFormat())), roundRent);
}

// A proof asked again after an indexation, unless none is required (2).
int leaseindexationProof(const platform::db::Recordset& rs, const char* field)
{
    return int(RowNumber(rs, field)) == 2 ? 2 : 0;
}

// The due notice of the new revision's period is already out and must be made again.
bool leaseindexationNoticeAgain(const LeaseIndexing& lease, const QDate& newIndex, const QDate& workDate, int leadDays)
{
    // Compares the call of the revision's period with the call of the working date's period; if
    // either date or the period's bounds cannot be found, the notice counts as not yet out.
    const QDate call = ValueDate(GetDateAppelPeriode(lease.calendar, newIndex, leadDays));
    const QDate current = ValueDate(GetDateAppelPeriode(lease.calendar, workDate, leadDays));
    QDate start, end;
    if (!call.isValid() || !current.isValid() || !GetPeriodeBail(lease.calendar, call, start, end))
        return false;
    // With terme 1 the revision's call must not be later than the current one; then either the
    // next call already falls within the lead days or the revision is no later than the period's
    // start.
    if (lease.calendar.terme == 1) {
        const QDate nextCall = leaseindexationDate(lease.dtNextAppel);
        return call <= current && ((nextCall.isValid() && nextCall <= workDate.addDays(leadDays)) || newIndex <= start);
    }
    // For the other leases it is enough that the revision falls inside the period, both bounds
    // included.
    return start <= newIndex && newIndex <= end;
}

} // namespace

LeaseIndexing ReadLeaseIndexing(platform::db::Database db, qint32 num)
{
    LeaseIndexing lease;
    platform::db::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM BAIL WHERE NUM=?"), platform::db::dbOpenSnapshot, {num});
    // num is set only when a row was found; IndexeBail relies on this to tell a missing lease from
    // one whose fields are all zero.
    if (!rs.Eof()) {
        lease.num = num;
        lease.typeBail = int(RowNumber(rs, "TYPEBAIL"));
        lease.typeIndice = int(RowNumber(rs, "TYPEINDICE"));
        lease.nonIndexable = int(RowNumber(rs, "NONINDEXABLE"));
        lease.nonIndexableDg = int(RowNumber(rs, "NONINDEXABLEDG"));
        lease.indice = RowText(rs, "INDICE");
        lease.prcIndex = RowNumber(rs, "PRCINDEX");
        lease.loyer = RowNumber(rs, "LOYER");
        lease.augmentation = RowNumber(rs, "AUGMENTATION");
        lease.dtFinAugmentation = rs.Value("DTFINAUGMENTATION");
        lease.dtIndex = rs.Value("DTINDEX");
        lease.dtNextIndex = rs.Value("DTNEXTINDEX");
        lease.dtNextAppel = rs.Value("DTNEXTAPPEL");
        lease.calendar = LeaseCalendarOf(rs);
    }
    rs.Close();
    return lease;
}

QString GetCodeDureeRevision(int typeBail, int duree)
{
    // The last letter is also read by code: LeasesToIndex moves the quarter three years on when it
    // is T, and one year otherwise.
    switch (typeBail) {
    case 0:
        return QStringLiteral("3A");
    case 1:
        return QStringLiteral("9A");
    case 2:
        return QStringLiteral("9T");
    default:
        return QString::number(duree) + u'A';
    }
}

bool IsBailAIndexer(const LeaseIndexing& lease, const QDate& workDate, int leadDays)
{
    QDate next = leaseindexationDate(lease.dtNextIndex);
    if (lease.nonIndexable == 1 || !next.isValid())
        return false;
    // With three-month periods, a revision due on 1 January is compared as 1 April when terme is
    // 0.
    if (lease.calendar.terme == 0)
        next = next.addMonths(GetMoisPeriode(lease.calendar.periodicite));
    return next <= workDate.addDays(leadDays);
}

bool NineYearRevision(const LeaseIndexing& lease, const QDate& workDate)
{
    const QDate entry = leaseindexationDate(lease.calendar.dtEntree);
    if ((lease.typeBail != 1 && lease.typeBail != 2) || !leaseindexationDate(lease.calendar.dtFin).isValid() || !entry.isValid())
        return false;
    QDate start, end;
    // An entry on 1 January 2015 gives 1 January 2024 after 108 months. A last indexation on 1
    // January 2023 then has its 2024 anniversary in that period, so a working date in 2024 answers
    // true.
    if (!GetPeriodeBail(lease.calendar, entry.addMonths(leaseindexationNineYears), start, end))
        return false;
    const QDate lastIndex = leaseindexationDate(lease.dtIndex);
    const QDate anniversary = lastIndex.isValid() ? QDate(workDate.year(), lastIndex.month(), lastIndex.day()) : QDate();
    return anniversary.isValid() && anniversary >= start && anniversary <= end;
}

double GetIndiceBail(platform::db::Database indices, QString& quarter, const LeaseIndexing& lease, const QDate& workDate)
{
    // Looked up even when the older index will be returned, because this call also normalises the
    // caller's quarter.
    const double value = GetIndiceTrimestre(indices, quarter, lease.typeIndice);
    if (!NineYearRevision(lease, workDate))
        return value;
    const QString bare = IsProvisionalQuarter(quarter) ? quarter.left(quarter.size() - 1) : quarter;
    // From base 1/2023, a 12-month revision step gives 2023 + 1 - 9 = 2015 and a 36-month step
    // gives 2017. The mark is removed first because the year is read from the last four
    // characters.
    const int year = bare.right(4).toInt() + GetMoisRevision(lease.typeBail) / 12 - 9;
    QString older = bare.left(1) + u'/' + QString::number(year).rightJustified(4, u'0');
    // The older quarter stays in a local variable, so the caller's quarter still names the base
    // quarter and not the one whose value is returned.
    return GetIndiceTrimestre(indices, older, lease.typeIndice);
}

IndexationResult IndexeBail(platform::db::Database db, platform::db::Database indices, qint32 num, QString& quarter,
                            const QDate& workDate, int leadDays, int roundRent)
{
    const LeaseIndexing lease = ReadLeaseIndexing(db, num);
    if (lease.num == 0)
        return IndexationResult::NotIndexed;
    // A percentage is expressed as an index over 100, so both kinds of lease share one formula:
    // 2.5 on a rent of 800 gives 800 x 102.5 / 100 = 820.
    double newIndex = 100 + lease.prcIndex;
    double oldIndex = 100;
    if (lease.prcIndex <= 0) {
        newIndex = GetIndiceTrimestre(indices, quarter, lease.typeIndice);
        // Looked up through a copy, since the lookup rewrites the text it is given.
        QString base = lease.indice;
        oldIndex = GetIndiceBail(indices, base, lease, workDate);
    }
    const QDate lastIndex = leaseindexationDate(lease.dtIndex);
    const QDate revision = lastIndex.isValid() ? lastIndex.addMonths(GetMoisRevision(lease.typeBail)) : QDate();
    const int periods = PeriodsPerYear(lease.calendar.periodicite);
    // Guards the two divisions below, by the periods per year and by the old index, before
    // anything is written.
    if (newIndex <= 0 || oldIndex <= 0 || periods <= 0)
        return IndexationResult::NotIndexed;
    // The yearly increase is brought down to one rent period: 1200 with 12 periods a year adds
    // 100.
    double increase = ParseMt(FormatNum(lease.augmentation / periods, AmountFormat()));
    const QDate increaseEnd = leaseindexationDate(lease.dtFinAugmentation);
    // An increase that ends before the revision date is dropped; one that ends on that very day,
    // or has no end date, still applies.
    if (increaseEnd.isValid() && revision.isValid() && increaseEnd < revision)
        increase = 0;
    // The increase is added before the ratio is applied, so it is indexed along with the rent.
    const double rent = leaseindexationRound((lease.loyer + increase) * newIndex / oldIndex, roundRent);

    bool edited = false;
    platform::db::RunInTransaction([&] {
        platform::db::Recordset rs =
            db.OpenRecordset(QStringLiteral("SELECT * FROM BAIL WHERE NUM=?"), platform::db::dbOpenDynaset, {num});
        // Without a row to edit, edited stays false and the caller gets NotIndexed.
        if (!EditRec(rs)) {
            rs.Close();
            return;
        }
        edited = true;
        SetField(rs, QStringLiteral("LOYERANT"), lease.loyer);
        SetField(rs, QStringLiteral("LOYER"), rent);
        SetField(rs, QStringLiteral("INDICE"), quarter);
        SetField(rs, QStringLiteral("DTINDEX"), revision.isValid() ? platform::Variant(revision) : platform::Variant::Null());
        // Reads DTINDEX back from the record, so it has to come after the line that sets it.
        const QString next = GetDateRevision(rs.Value("DTINDEX"), rs.Value("DTFIN"), lease.typeBail);
        SetField(rs, QStringLiteral("DTNEXTINDEX"), next.isEmpty() ? platform::Variant::Null() : platform::Variant(next));
        SetField(rs, QStringLiteral("JUSTIFASSU"), leaseindexationProof(rs, "JUSTIFASSU"));
        SetField(rs, QStringLiteral("JUSTIFENTRETIEN"), leaseindexationProof(rs, "JUSTIFENTRETIEN"));
        if (lease.nonIndexableDg == 0) {
            const double deposit = GetCautionBail(RowText(rs, "CAUTION"));
            // The difference between the new and the old deposit is what the tenant owes: with no
            // increase, 800 at a ratio of 1.025 becomes 820, and 20 goes into the other charges.
            const double revalued = leaseindexationRound((deposit + increase / 12) * newIndex / oldIndex, roundRent);
            // In the amount format: the deposit is read back as an amount.
            SetField(rs, QStringLiteral("CAUTION"), FormatNum(revalued, AmountFormat()));
            QString detail = RowText(rs, "CHAUTREDET");
            // Detail lines are separated by a carriage return; without it the new line would run
            // into the last existing one.
            if (!detail.isEmpty() && !detail.endsWith(u'\r'))
                detail += u'\r';
            detail += WriteChargeDetail({{QStringLiteral("DG"), QStringLiteral("REV. DEPOT GARANTIE"),
                                          FormatNum(revalued - deposit, AmountFormat()), QString(), QString(), 5}});
            SetField(rs, QStringLiteral("CHAUTREDET"), detail);
            // The total moves by the same difference as the detail line just added, which keeps
            // CHAUTRE and CHAUTREDET in step.
            SetField(rs, QStringLiteral("CHAUTRE"), RoundMtFormat(RowNumber(rs, "CHAUTRE") + revalued - deposit, 0));
        }
        UpdateRec(rs, true);
        rs.Close();
    });
    if (!edited)
        return IndexationResult::NotIndexed;
    // Uses the values read before the write, which still hold because the transaction leaves the
    // call dates and the calendar alone.
    return revision.isValid() && leaseindexationNoticeAgain(lease, revision, workDate, leadDays) ? IndexationResult::IndexedNoticeAgain
                                                                                            : IndexationResult::Indexed;
}

} // namespace kvb
