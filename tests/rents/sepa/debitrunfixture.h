// A year with rent leases whose tenants pay by SEPA or plain direct debit, the CDC journal's bank
// account as creditor, the print engine answering "PDF", and a desktop of the test's own.
#pragma once

#include "core/ini/inikeys.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/globalsettings.h"
#include "platform/os/paths/paths.h"
#include "rents/sepa/sepahistory.h"
#include "tests/rents/buildinglistfixture.h"
#include "tests/rents/testdesktop.h"

#include <optional>

namespace kvbtest {

// Describes a tenant by the values that matter to a direct debit run, and turns that description
// into an account and a lease. A test overrides the defaults it cares about, calls debitTenant(),
// starts the run and then reads back the sequence type or the SEPA history. The creditor account,
// the preferences and a private desktop folder are ready before the test begins. The name has no
// default, so it has to be given.
struct DebitTenant {
    const char* name;
    int mode = 5;
    double totech = 500;
    double partcaf = 0;
    double debit = 0;
    double credit = 0;
    double prelsepa = 0;
    int exigible = 5;
    const char* seqTp = "FRST";
    const char* iban = "DE89 3704 0044 0532 0130 00";
    const char* mandate = "RUM 0001";
    const char* mandateDate = "15/01/2024";
};

class DebitRunTest : public BuildingListTest {
protected:
    void SetUp() override
    {
        BuildingListTest::SetUp();
        desktop = path(QStringLiteral("Bureau"));
        // Held in an optional because the folder is not known until set-up; emplace builds it in
        // place at this point.
        testDesktop.emplace(desktop);
        kvb::Settings().EdiVersion = QStringLiteral("10.0");
        kvb::WritePref(kvb::Pref(377), QStringLiteral("fr72 zzz 123456"));
        kvb::WritePref(kvb::Pref(63), QStringLiteral("7"));
        kvb::WritePref(kvb::Pref::Crpcen, QStringLiteral("123456"));
        db.Execute("INSERT INTO CPT (CLASSE, NCPT, LIB, JL, BQ_BENEF, BQ_IBAN, BQ_BIC, BQ_AGENCE, DEBIT, CREDIT) "
                   "VALUES ('', '51200000', 'CDC', '07', 'ETUDE DE MAITRE LEFÈVRE', 'FR76 3000 6000 0112 3456 7890 189', "
                   "'CDCGFRPPXXX', 'AGENCE CENTRALE', 0, 0)");
    }

    void TearDown() override
    {
        // Released before the base is torn down, in the reverse order of set-up.
        testDesktop.reset();
        BuildingListTest::TearDown();
    }

    // A tenant account with its lease; numbers from 7000001 on, far from every other account.
    qint32 debitTenant(const DebitTenant& t)
    {
        // The counter moves on after the number is taken: the first tenant is 7000001, the second
        // 7000002.
        const qint32 num = 7000001 + tenants_++;
        // Keeps the last six digits, padded with zeros: 7000001 gives "000001".
        const QString ncpt = QStringLiteral("%1").arg(num % 1000000, 6, 10, QLatin1Char('0'));
        // NUM is given explicitly, so the caller knows the account number without reading it back.
        // The name serves as label, surname field and bank beneficiary alike; an empty mandate
        // date is stored as Null.
        db.Execute("INSERT INTO CPT (NUM, CLASSE, NCPT, LIB, JFC_NOM, PROP_MODE, DEBIT, CREDIT, BQ_IBAN, BQ_BIC, BQ_BENEF, BQ_BANQUE, "
                   "BQ_AGENCE, LOC_MANDATSEPA_ID, LOC_MANDATSEPA_DT, LOC_SEPA_SEQTP) "
                   "VALUES (?, '4111', ?, ?, ?, ?, ?, ?, ?, 'COBADEFFXXX', ?, 'COMMERZBANK', 'BERLIN', ?, ?, ?)",
                   {num, ncpt, QString::fromUtf8(t.name), QString::fromUtf8(t.name), t.mode, t.debit, t.credit, QString::fromUtf8(t.iban),
                    QString::fromUtf8(t.name), QString::fromUtf8(t.mandate),
                    *t.mandateDate ? platform::Variant(QDate::fromString(t.mandateDate, "dd/MM/yyyy")) : platform::Variant::Null(),
                    QString::fromUtf8(t.seqTp)});
        // The counter has already moved on here, so the first lease is 50 + 1, written "00051".
        // The owner must exist by now, since its number goes into NUMPROP.
        db.Execute("INSERT INTO BAIL (NOBAIL, NUMPROP, NUMLOC, TOTECH, PARTCAF, PRELSEPA, EXIGIBLE) VALUES (?, ?, ?, ?, ?, ?, ?)",
                   {QStringLiteral("%1").arg(50 + tenants_, 5, 10, QLatin1Char('0')), owner, num, t.totech, t.partcaf, t.prelsepa, t.exigible});
        return num;
    }

    // Reads the value from the database, so a test can see whether a run changed the sequence type
    // the tenant started with.
    QString seqTp(qint32 num)
    {
        platform::db::Recordset rs = db.OpenRecordset("SELECT LOC_SEPA_SEQTP FROM CPT WHERE NUM=?", 0, {num});
        const QString value = rs.Value(0).text();
        rs.Close();
        return value;
    }

    static QString sepaFolder() { return platform::MapPath(kvb::SepaFolder()); }
    static QString history(const QString& section, const QString& key)
    {
        return kvb::ReadIniKey(section, key, QStringLiteral("<none>"), kvb::SepaFolder() + QStringLiteral("HISTO_SEPA.TXT"));
    }

    QString desktop;
    std::optional<TestDesktop> testDesktop;

private:
    // GoogleTest builds a new fixture object for each test, so numbering starts again from the
    // same first tenant.
    int tenants_ = 0;
};

} // namespace kvbtest
