#include "demo/demoleases.h"

#include "core/amounts/amounts.h"
#include "core/records/prefs/prefs.h"
#include "core/records/recordset/records.h"
#include "core/records/year/maindb.h"
#include "core/settings/amountsettings.h"
#include "demo/demobank.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/error.h"
#include "rents/lease/leasefieldcheck.h"
#include "rents/lease/leaselots.h"
#include "rents/lease/leasestore.h"
#include "rents/records/lotstore.h"
#include "rents/records/recordnumber.h"
#include "rents/remittance/supplierinvoices.h"
#include "rents/sepa/debitrows.h"
#include "rents/settings/rentsettings.h"

namespace kvb {

namespace {

struct DemoBuilding {
    const char* name;
    const char* number;
    const char* street;
    bool managed; // by the managing agent
};

const DemoBuilding demoleasesBuildings[] = {
    {"RESIDENCE LES TILLEULS", "14", "RUE DES TILLEULS", true},
    {"LES JARDINS DE L'OUCHE", "3", "QUAI DE L'OUCHE", false},
};

// The lot types of a new office: "Appartement" for the flats, "Maison" for the other building.
const char* const demoleasesLotTypes[] = {"Appartement", "Maison"};

QString demoleasesDate(const QDate& date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

QString demoleasesAmount(double amount)
{
    return FormatNum(amount, AmountFormat()).trimmed();
}

qint32 demoleasesValue(const QString& sql, const QList<platform::Variant>& parameters)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(sql, platform::db::dbOpenSnapshot, parameters);
    const qint32 value = rs.Eof() ? 0 : platform::CLng(rs.Value(0));
    rs.Close();
    return value;
}

// The building row as the building window writes it: the next record number, its address, its agent.
qint32 demoleasesBuilding(const DemoBuilding& building, qint32 agent)
{
    platform::db::Database db = MainDb();
    platform::db::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM IMMEUBLE WHERE NUM=0"), platform::db::dbOpenDynaset);
    AddNewRec(rs);
    const std::pair<const char*, QString> fields[] = {
        {"NOIMM", NextRecordNumber(db, QStringLiteral("IMMEUBLE"), QStringLiteral("NOIMM"))},
        {"NOM", QString::fromUtf8(building.name)},
        {"ADR", QString::fromUtf8(building.street)},
        {"NO", QString::fromUtf8(building.number)},
        {"CP", ReadPref(Pref::CodePostal)},
        {"LOC", ReadPref(Pref::Localite)},
    };
    for (const auto& [field, value] : fields)
        SetField(rs, QString::fromLatin1(field), value);
    SetField(rs, QStringLiteral("SYNDICNUM"), building.managed ? agent : 0);
    const qint32 num = platform::CLng(rs.Value(u"NUM"));
    UpdateRec(rs, true);
    rs.Close();
    return num;
}

// A lot of the building let for that yearly rent and charges, as the lot window stores it.
qint32 demoleasesLot(qint32 building, int index, qint32 owner, double yearlyRent, double yearlyCharges)
{
    const qint32 type = demoleasesValue(QStringLiteral("SELECT NUM FROM CB_TYPEIMMEUBLE WHERE LIB=?"),
                                        {QString::fromUtf8(demoleasesLotTypes[index % 2])});
    const std::vector<std::pair<QString, platform::Variant>> values = {
        {QStringLiteral("NUMIMM"), building},
        {QStringLiteral("NUMPROP"), owner},
        {QStringLiteral("TYPE"), type},
        {QStringLiteral("ENTREE"), QStringLiteral("A")},
        {QStringLiteral("NIVEAU"), QString::number(index / 2)},
        {QStringLiteral("PORTE"), QString::number(index + 1)},
        {QStringLiteral("SURF"), QString::number(35 + 15 * (index % 5)) + QStringLiteral(" m²")},
        {QStringLiteral("LOYER"), demoleasesAmount(yearlyRent)},
        {QStringLiteral("CH"), demoleasesAmount(yearlyCharges)},
        // No duty nor VAT on a dwelling.
        {QStringLiteral("TYPEDB"), 2},
    };
    platform::db::Database db = MainDb();
    const LotStoreResult stored =
        StoreLot(db, 0, NextRecordNumber(db, QStringLiteral("LOT"), QStringLiteral("NOLOT")), values, {});
    if (stored.num == 0)
        platform::Raise(3146, QStringLiteral("Le lot n'a pas été enregistré."));
    return stored.num;
}

void demoleasesCheck(LeaseForm& form)
{
    for (int page : {leasepage::General, leasepage::Indexation, leasepage::DueNotice}) {
        QString message, field;
        if (!CheckLeasePage(form, page, message, field))
            platform::Raise(3146, QStringLiteral("Bail : ") + field + QStringLiteral(" : ") + message);
    }
}

// The tenant's card records his SEPA mandate: he pays by direct debit from his bank account.
void demoleasesDirectDebit(DemoRandom& random, const DemoClient& tenant, const QString& noBail, const QDate& signature)
{
    const DemoBankAccount bank = MakeDemoBankAccount(random);
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE NUM=?"), platform::db::dbOpenDynaset, {tenant.num});
    if (rs.Eof() || !EditRec(rs))
        platform::Raise(3260, QStringLiteral("Le compte ") + tenant.code + QStringLiteral(" est bloqué sur un autre poste."));
    const std::pair<const char*, platform::Variant> fields[] = {
        {"PROP_MODE", DebitModeSepa},
        {"BQ_FORMAT", 1},
        {"BQ_CDBQ", bank.bank},
        {"BQ_CDGUI", bank.branch},
        {"BQ_CPT", bank.account},
        {"BQ_CLE", bank.key},
        {"BQ_BANQUE", bank.bankName},
        {"BQ_BENEF", tenant.title},
        {"BQ_IBAN", bank.iban},
        {"BQ_BIC", bank.bic},
        {"LOC_MANDATSEPA_ID", QStringLiteral("RUM-") + noBail},
        {"LOC_MANDATSEPA_DT", platform::Variant(signature)},
        {"LOC_SEPA_SEQTP", QStringLiteral("RCUR")},
    };
    for (const auto& [field, value] : fields)
        SetField(rs, QString::fromLatin1(field), value);
    UpdateRec(rs, true);
    rs.Close();
}

// The agent's call of funds for the owner's share of the building's charges, to be paid by
// letter-cheque from the owner's account after the last day.
void demoleasesAgentInvoice(const DemoThirdParty& agent, const DemoClient& owner, const QDate& last)
{
    SupplierInvoice invoice;
    invoice.owner = owner.num;
    invoice.supplier = agent.num;
    invoice.piece = QStringLiteral("L");
    invoice.mt = -285;
    invoice.date = last.addDays(20);
    invoice.label = QStringLiteral("APPEL DE FONDS COPROPRIETE ") + invoice.date.toString(QStringLiteral("MM/yyyy"));
    invoice.cheque = {agent.name, agent.street, QString(), QString(), agent.town, agent.name, QString()};
    invoice.remarks = {QString(), QString(), QString(), QString(), QString()};
    SaveSupplierInvoice(invoice);
}

// Its entry date: the first of a month that is neither one of the months posted nor the next
// (their revision would hold the calls back), a different year for each.
QDate demoleasesEntry(const DemoLeaseStory& story, int index)
{
    const QDate month(story.first.year(), story.first.month(), 1);
    return month.addMonths(4 + index % 7).addYears(-2 - index % 5);
}

} // namespace

QList<DemoLease> MakeDemoLeases(DemoRandom& random, const QList<DemoClient>& clients, const DemoLeaseStory& story)
{
    QList<DemoClient> tenants, owners;
    for (const DemoClient& client : clients) {
        if (client.code.startsWith(QLatin1String("4111-")))
            tenants.append(client);
        else if (client.code.startsWith(QLatin1String("4112-")))
            owners.append(client);
    }
    QList<DemoLease> leases;
    if (tenants.isEmpty() || owners.isEmpty())
        return leases;
    // The management fees the office charges its owners on what it collects for them.
    for (const Pref rate : {Pref(70), Pref(73)})
        WritePref(rate, QStringLiteral("7"));
    LoadParamLoyers();
    qint32 buildings[std::size(demoleasesBuildings)];
    for (std::size_t b = 0; b < std::size(demoleasesBuildings); ++b)
        buildings[b] = demoleasesBuilding(demoleasesBuildings[b], story.managingAgent.num);
    for (int t = 0; t < tenants.size(); ++t) {
        DemoLease lease{0, tenants[t], owners[t % owners.size()], double(random.Below(76) * 10 + 450), 0, false};
        lease.charges = double(30 + 10 * random.Below(8));
        const qint32 lot = demoleasesLot(buildings[t % 2], t, lease.owner.num, lease.rent * 12, lease.charges * 12);
        QDate entry = demoleasesEntry(story, t);
        // The first lease's three years end two months after the last day: it is about to expire.
        if (t == 0)
            entry = QDate(story.last.year(), story.last.month(), 1).addMonths(2).addYears(-3);
        LeaseForm form = NewLeaseForm(ChargesMode::FreeLines);
        form.numLoc = lease.tenant.num;
        form.numProp = lease.owner.num;
        form.lots = {lot};
        form.choice[QStringLiteral("TYPEINDICE")] = 1; // I.R.L., a dwelling's index
        // The third lease is to be indexed two months after the last day, when the office looks
        // ahead at the leases to index; the other ones were indexed on the last anniversary of
        // their entry.
        if (t == 2)
            entry = QDate(story.last.year(), story.last.month(), 1).addMonths(2).addYears(-4);
        const QDate lastRevision(story.last.year() - (QDate(story.last.year(), entry.month(), 1) > story.last ? 1 : 0), entry.month(), 1);
        // An expired insurance certificate for the second tenant, a valid one for the others.
        const QDate insured = t == 1 ? story.last.addMonths(-1) : QDate(story.last.year() + 1, entry.month(), 1).addDays(-1);
        const std::pair<const char*, QString> boxes[] = {
            {"NOBAIL", QStringLiteral("*")},
            {"DTBAIL", demoleasesDate(entry.addDays(-12))},
            {"DTENTREE", demoleasesDate(entry)},
            {"LOYER", QStringLiteral("*")},
            {"CAUTION", demoleasesAmount(lease.rent)},
            {"EXIGIBLE", QStringLiteral("5")},
            {"DJUST1", demoleasesDate(insured)},
            {"DJUST2", QStringLiteral("NON")},
            {"DTINDEX", demoleasesDate(lastRevision)},
        };
        for (const auto& [field, text] : boxes)
            form.box[QString::fromLatin1(field)] = text;
        form.choice[QStringLiteral("JUSTIFASSU")] = 1;
        form.choice[QStringLiteral("JUSTIFENTRETIEN")] = 2;
        TakeLotConditions(form);
        demoleasesCheck(form);
        if (!SaveLeaseForm(form))
            platform::Raise(3260, QStringLiteral("Le bail est en cours d'enregistrement sur un autre poste."));
        // The tenant lives in the lot he rents, as the lease window offers once it is saved.
        CopyLotAddressToTenant(lease.tenant.num, lot);
        lease.directDebit = t + 1 == tenants.size() && t > 0;
        if (lease.directDebit)
            demoleasesDirectDebit(random, lease.tenant, form.text(QStringLiteral("NOBAIL")), entry);
        lease.num = form.num;
        leases.append(lease);
    }
    if (story.managingAgent.num > 0)
        demoleasesAgentInvoice(story.managingAgent, leases.first().owner, story.last);
    return leases;
}

} // namespace kvb
