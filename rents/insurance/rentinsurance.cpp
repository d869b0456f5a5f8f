#include "rents/insurance/rentinsurance.h"

#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "core/workstation/posts/lockfile.h"
#include "accounts/entrynumbers/lastentryno.h"
#include "entry/indivision/splitecrindiv.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/statements/transaction.h"
#include "platform/vb/variant/conversions.h"
#include "rents/data/leaserecord.h"
#include "rents/engine/normalperiod.h"
#include "rents/postings/rentfields.h"
#include "rents/postings/rentlines.h"

#include <QDate>
#include <algorithm>
#include <cmath>
#include <optional>

namespace kvb {

namespace {

// What the first lot of a lease says of one cover, and the lease's call date.
struct InsuranceCover {
    qint32 lot = 0;
    qint32 owner = 0;
    double rate = 0;
    bool started = false;
    bool rent = false;
    bool duties = false;
    bool charges = false;
};

std::optional<InsuranceCover> insuranceCover(qint32 lease, int kind)
{
    const std::optional<FirstLot> first = ReadFirstLot(lease);
    if (!first)
        return std::nullopt;
    const QString n = QString::number(kind);
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT LOT.ASSU%1 AS RATE, LOT.DTASSU%1 AS START, LOT.LOYERASSU%1 AS R, LOT.DBASSU%1 AS D, "
                       "LOT.CHASSU%1 AS C, BAIL.DTAPPEL, BAIL.NUMPROP FROM LOT, BAIL WHERE LOT.NUM=? AND BAIL.NUM=?")
            .arg(n),
        platform::db::dbOpenSnapshot, {first->num, lease});
    if (rs.Eof()) {
        rs.Close();
        return std::nullopt;
    }
    InsuranceCover cover;
    cover.lot = first->num;
    cover.owner = qint32(RentFieldNumber(rs, QStringLiteral("NUMPROP")));
    cover.rate = RentFieldNumber(rs, QStringLiteral("RATE"));
    const platform::Variant start = rs.Value(u"START");
    const platform::Variant call = rs.Value(u"DTAPPEL");
    // Dates compared as "YYYYMMDD": a cover with a start date and a lease never called has not started.
    const auto text = [](const platform::Variant& d) { return platform::IsDate(d) ? FormatNum(d, QStringLiteral("yyyymmdd")) : QString(); };
    cover.started = !platform::IsDate(start) || text(start) <= text(call);
    cover.rent = RentFieldNumber(rs, QStringLiteral("R")) == 1;
    cover.duties = RentFieldNumber(rs, QStringLiteral("D")) == 1;
    cover.charges = RentFieldNumber(rs, QStringLiteral("C")) == 1;
    rs.Close();
    return cover;
}

struct LeaseRentAmounts {
    double rent = 0, duties = 0, charges = 0; // duties: duty and additional tax
    bool any() const { return std::abs(rent) >= 0.01 || std::abs(duties) >= 0.01 || std::abs(charges) >= 0.01; }
};

LeaseRentAmounts leaseRentAmounts(qint32 lease)
{
    LeaseRentAmounts parts;
    const std::optional<LeaseRecord> record = ReadLease(lease);
    if (!record)
        return parts;
    NormalPeriod amounts;
    CalculLoyerLots(*record, amounts, false);
    parts.rent = RoundMtFormat(amounts.rent, 0);
    parts.duties = RoundMtFormat(amounts.tax, 0) + RoundMtFormat(amounts.crl, 0);
    parts.charges = RoundMtFormat(amounts.charges, 0);
    return parts;
}

double insuranceBase(const InsuranceCover& cover, const LeaseRentAmounts& parts)
{
    return (cover.rent ? parts.rent : 0) + (cover.duties ? parts.duties : 0) + (cover.charges ? parts.charges : 0);
}

bool insuranceAlreadyPosted(qint32 owner, int kind, qint32 lot, const QDate& first, const QDate& last)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT TOP 1 NUM FROM ECR WHERE NUMCPT=? AND CODELF=? AND [DATE]>=? AND [DATE]<=? AND NUMLF=?"),
        platform::db::dbOpenSnapshot, {owner, QStringLiteral("ASS") + QString::number(kind), first, last, lot});
    const bool found = !rs.Eof();
    rs.Close();
    return found;
}

bool insuranceUndivided(qint32 owner)
{
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT INDIV FROM CPT WHERE NUM=?"), platform::db::dbOpenSnapshot, {owner});
    const bool undivided = !rs.Eof() && RentFieldNumber(rs, QStringLiteral("INDIV")) == 1;
    rs.Close();
    return undivided;
}

} // namespace

QString InsuranceLabel(int kind)
{
    switch (kind) {
    case 1: return QStringLiteral("Ass. garantie de base");
    case 2: return QStringLiteral("Ass. garantie optionnelle");
    default: return QStringLiteral("Ass. Pass-Grl");
    }
}

QString InsuranceAccountNumber(int kind)
{
    static const Pref accounts[] = {Pref(86), Pref(87), Pref(92)}; // the insurance accounts of the rent parameters
    return ReadPref(accounts[std::clamp(kind, 1, 3) - 1]);
}

QString InsurancePlainNumber(double value)
{
    QString text = QString::number(std::abs(value), 'f', 10);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    if (text.startsWith(QStringLiteral("0.")))
        text.remove(0, 1);
    return (value < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + text;
}

QString InsurancePremiumLabel(int kind, double rate, double base, double rent, double charges, double duties)
{
    const QString head = InsuranceLabel(kind) + QStringLiteral(" : ") + FormatNum(rate, QStringLiteral("##0.00")) + QStringLiteral("% sur ");
    if (kind != 3)
        return head + FormatNum(base, AmountFormat());
    return head + u'(' + InsurancePlainNumber(rent) + u'+' + InsurancePlainNumber(charges) + u'+' + InsurancePlainNumber(duties) + u')';
}

double GetBaseASSU(qint32 lease, int kind)
{
    const std::optional<InsuranceCover> cover = insuranceCover(lease, kind);
    if (!cover || !cover->started)
        return 0;
    return RoundMtFormat(insuranceBase(*cover, leaseRentAmounts(lease)), 0);
}

bool ComptaAssuBail(qint32 lease, bool check)
{
    const platform::Variant accountingDate = platform::CDate(ReadPref(Pref::DateComptable));
    const QDate today = platform::DateOfSerial(platform::CDate(accountingDate).dateSerial());
    const QDate first(today.year(), today.month(), 1);
    const QDate last(today.year(), today.month(), today.daysInMonth());
    const LeaseRentAmounts parts = leaseRentAmounts(lease);
    bool written = false;
    for (int kind = 1; kind <= 3; ++kind) {
        const qint32 insurer = GetNumCptByNcpt(InsuranceAccountNumber(kind));
        if (!parts.any() || insurer == 0)
            continue;
        const std::optional<InsuranceCover> cover = insuranceCover(lease, kind);
        if (!cover || cover->rate <= 0 || !cover->started)
            continue;
        // An owner account that is gone gets no entry: its line would stand on no account.
        const QString ownerLabel = RentOwnerLabel(cover->owner);
        if (ownerLabel.isEmpty())
            continue;
        const double base = insuranceBase(*cover, parts);
        const double premium = RoundMtFormat(base * cover->rate / 100, 0);
        if (std::abs(premium) < 0.01 || (check && insuranceAlreadyPosted(cover->owner, kind, cover->lot, first, last)))
            continue;
        const auto post = [&] {
            platform::db::RunInTransaction([&] {
                const qint32 noEcr = GetLastNoEcr(false, QString(), false) + 1;
                EcrLineWriter lines;
                lines.Write(RentEcrLine(noEcr, cover->owner, 70, accountingDate, QString(),
                                    InsurancePremiumLabel(kind, cover->rate, base, parts.rent, parts.charges, parts.duties), -premium,
                                    QStringLiteral("ASS") + QString::number(kind), cover->lot));
                lines.Write(RentEcrLine(noEcr, insurer, 70, accountingDate, QString(), QStringLiteral("De ") + ownerLabel, premium, QString(), 0));
                lines.WriteTotals();
                if (insuranceUndivided(cover->owner))
                    SplitEcrIndiv(QString::number(noEcr), false, 1);
            });
        };
        if (HoldsLockRec(lockrec::Posting))
            post();
        else if (!RunUnderLockRec(lockrec::Posting, post))
            return written;
        written = true;
    }
    return written;
}

} // namespace kvb
