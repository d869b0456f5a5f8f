/*
 * Builds the choices of the land-income tab from the main database: buildings for a rent owner,
 * farm leases for a farm owner. Both lists join what the owner's entry lines name, what it owns
 * directly and what its co-ownerships own, the latter found through INDIV. A building's choice
 * also carries its lots' deductible shares as text, which LandIncomeChoiceShare later reduces to
 * one number.
 */
#include "accounts/landincome/landincomeitems.h"

#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "core/text/accounts/cptcode.h"
#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

namespace {

QString landincomeitemsText(const platform::Variant& value)
{
    return value.isNull() ? QString() : platform::CStr(value);
}

QList<qint32> landincomeitemsNums(const QString& sql, const QList<platform::Variant>& parameters)
{
    QList<qint32> nums;
    platform::db::Recordset rs = MainDb().OpenRecordset(sql, 0, parameters);
    for (; !rs.Eof(); rs.MoveNext()) {
        const platform::Variant value = rs.Value(0);
        // Null numbers are skipped, so callers can pass each result on as a query parameter.
        if (!value.isNull())
            nums.append(qint32(platform::CLng(value)));
    }
    rs.Close();
    return nums;
}

QString landincomeitemsShares(qint32 building)
{
    QString text;
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT DEDFISC FROM LOT WHERE NUMIMM=?"), 0, {building});
    for (; !rs.Eof(); rs.MoveNext()) {
        const double share = GetTauxDedFisc(rs.Value(u"DEDFISC"), false);
        // A share is added when it differs from the single one noted so far. Once a slash is
        // present the text no longer stands for one share, so each later one is appended, repeats
        // included: 30, 30, 20, 30 gives "30/20/30". For LandIncomeChoiceShare only the presence
        // of the slash matters.
        if (text.contains(QLatin1Char('/')) || ParseMt(text) != share)
            text += (text.isEmpty() ? QString() : QStringLiteral("/")) + FormatNum(share, AmountFormat());
    }
    rs.Close();
    return text;
}

void landincomeitemsLeases(std::vector<LandIncomeChoice>& leases, const QString& sql, const QList<platform::Variant>& parameters)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(sql, 0, parameters);
    for (; !rs.Eof(); rs.MoveNext()) {
        LandIncomeChoice lease;
        lease.num = qint32(platform::CLng(rs.Value(u"NUM")));
        lease.text = landincomeitemsText(rs.Value(u"NOBAIL"));
        platform::db::Recordset tenant =
            MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE NUM=?"), 0, {rs.Value(u"NUMLOC")});
        // A lease whose tenant account is not found stays in the list, shown by its number alone.
        if (!tenant.Eof())
            lease.text += QStringLiteral(" - ") + GetCptCode(tenant) + QLatin1Char(' ') + landincomeitemsText(tenant.Value(u"LIB"));
        tenant.Close();
        leases.push_back(lease);
    }
    rs.Close();
}

} // namespace

std::vector<LandIncomeChoice> RentOwnerBuildings(qint32 owner)
{
    QList<qint32> buildings;
    const QString ofLots = QStringLiteral("SELECT NUMIMM FROM LOT,IMMEUBLE WHERE NUMIMM=IMMEUBLE.NUM AND ");
    // NUMLF is matched with LOT.NUM here but with BAILFERM.NUM in FarmOwnerLeases, so the caller
    // must choose the function that fits the kind of owner; the wrong one would take lease numbers
    // for lots.
    for (const qint32 lot : landincomeitemsNums(QStringLiteral("SELECT NUMLF FROM ECR WHERE NUMCPT=? AND NUMLF>0"), {owner}))
        buildings += landincomeitemsNums(ofLots + QStringLiteral("LOT.NUM=? GROUP BY NUMIMM"), {lot});
    buildings += landincomeitemsNums(ofLots + QStringLiteral("LOT.NUMPROP=? GROUP BY NUMIMM"), {owner});
    for (const qint32 coOwnership : landincomeitemsNums(QStringLiteral("SELECT NUMPROP FROM INDIV WHERE NUMCPT=?"), {owner}))
        buildings += landincomeitemsNums(ofLots + QStringLiteral("LOT.NUMPROP=? GROUP BY NUMIMM"), {coOwnership});
    std::vector<LandIncomeChoice> choices;
    QList<qint32> listed;
    for (const qint32 building : buildings) {
        // GROUP BY removes duplicates within one query only. The same building can come from an
        // entry line, an own lot and a co-ownership, so it is listed at its first appearance,
        // which also fixes the order: entry lines, own lots, co-ownerships.
        if (listed.contains(building))
            continue;
        listed.append(building);
        platform::db::Recordset rs =
            MainDb().OpenRecordset(QStringLiteral("SELECT NOIMM, ADR, NO, LOC FROM IMMEUBLE WHERE NUM=?"), 0, {building});
        if (!rs.Eof()) {
            LandIncomeChoice choice;
            choice.num = building;
            choice.text = landincomeitemsText(rs.Value(u"NOIMM")) + QStringLiteral(" - ")
                          + (landincomeitemsText(rs.Value(u"ADR")) + QLatin1Char(' ') + landincomeitemsText(rs.Value(u"NO"))
                             + QStringLiteral(" - ") + landincomeitemsText(rs.Value(u"LOC")))
                                .trimmed();
            // The shares are those of all lots in the building, whoever owns them, since the query
            // filters by building alone.
            choice.shareText = landincomeitemsShares(building);
            choices.push_back(choice);
        }
        rs.Close();
    }
    return choices;
}

std::vector<LandIncomeChoice> FarmOwnerLeases(qint32 owner)
{
    std::vector<LandIncomeChoice> leases;
    // The owner is bound twice, once as the lease's NUMPROP and once for the entry lines. Being a
    // single query, it gives a lease that matches both ways only once.
    landincomeitemsLeases(leases,
                          QStringLiteral("SELECT * FROM BAILFERM WHERE (NUMPROP=? OR NUM IN (SELECT NUMLF FROM ECR WHERE "
                                         "NUMCPT=?)) AND NINI=1 ORDER BY NOBAIL"),
                          {owner, owner});
    for (const qint32 coOwnership : landincomeitemsNums(QStringLiteral("SELECT NUMPROP FROM INDIV WHERE NUMCPT=?"), {owner}))
        landincomeitemsLeases(leases, QStringLiteral("SELECT * FROM BAILFERM WHERE NUMPROP=? AND NINI=1 ORDER BY NOBAIL"),
                              {coOwnership});
    return leases;
}

double LandIncomeChoiceShare(const LandIncomeChoice& choice, bool farm)
{
    if (farm)
        return 0;
    // -1 is free to mean differing shares because GetTauxDedFisc never returns a negative one.
    // DeclRfShareText and RFTot both test for it.
    return choice.shareText.contains(QLatin1Char('/')) ? -1 : ParseMt(choice.shareText);
}

double GetTauxDedFisc(const platform::Variant& dedFisc, bool farm)
{
    // Null and empty are answered before the conversion, so a lot without a DEDFISC counts as a
    // share of 0.
    if (farm || dedFisc.isNull() || dedFisc.isEmpty())
        return 0;
    const double share = platform::CDbl(dedFisc);
    return share < 0 ? 0 : share;
}

int LandIncomeYear()
{
    // The year is taken from the last four characters of the date text, so the preference must end
    // with a four-digit year; text that is not a number gives 0.
    return ReadPref(Pref::DateComptable).right(4).toInt();
}

} // namespace kvb
