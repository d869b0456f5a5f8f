// Leases due for indexation in June 2026 (working date 15/06/2026, ten days of call lead): the
// tenants' accounts, an index store with the quarters 2/2025 and 2/2026 (I.R.L. 140 and 143.5),
// and a lease writer from a short description.
#pragma once

#include "rents/indices/rentindices.h"
#include "rents/settings/rentsettings.h"
#include "tests/rents/rentsdbfixture.h"

namespace kvbtest {

struct DueLease {
    const char* noBail;
    const char* tenant;
    int terme = 1;
    int typeBail = 0;
    const char* indice = "2/2025";
    double prcIndex = 0;
    const char* dtIndex = "2025-07-01";
    const char* nextIndex = "2026-07-01";
    const char* fin = "";
    const char* entree = "2020-07-01";
    const char* appel = "2026-06-01";
};

class LeasesToIndexTest : public RentsDbTest {
protected:
    void SetUp() override
    {
        RentsDbTest::SetUp();
        indices = kvb::OpenRentIndexStore(path(QStringLiteral("data/Gestion/Indice.MDB")));
        indices.Execute("INSERT INTO INDICE (TRIMESTRE, INDICE, MOYEN, ILC, ILAT) VALUES ('2025/2', 2000, 140, 130, 120)");
        indices.Execute("INSERT INTO INDICE (TRIMESTRE, INDICE, MOYEN, ILC, ILAT) VALUES ('2026/2', 2100, 143.5, 131, 121)");
        kvb::RentSettings settings;
        settings.leadDays = 10;
        kvb::SetRentParams(settings);
        owner = addAccount("4112", "000001", "DUPONT JEAN");
    }
    void TearDown() override
    {
        kvb::SetRentParams({});
        indices.Close();
        RentsDbTest::TearDown();
    }
    static platform::Variant date(const char* text)
    {
        return *text ? platform::Variant(QDate::fromString(QString::fromLatin1(text), Qt::ISODate)) : platform::Variant::Null();
    }
    qint32 lease(const DueLease& d)
    {
        const qint32 tenant = addAccount("4111", QString::fromLatin1(d.noBail), QString::fromLatin1(d.tenant));
        db.Execute("INSERT INTO BAIL (NOBAIL, NUMPROP, NUMLOC, PERIODICITE, TERME, TYPEBAIL, DUREE, TYPEINDICE, INDICE, PRCINDEX, "
                   "LOYER, DTENTREE, DTFIN, DTINDEX, DTNEXTINDEX, DTAPPEL, NONINDEXABLE, NONINDEXABLEDG) "
                   "VALUES (?, ?, ?, 0, ?, ?, 3, 1, ?, ?, 500, ?, ?, ?, ?, ?, 0, 1)",
                   {QString::fromLatin1(d.noBail), owner, tenant, d.terme, d.typeBail, QString::fromLatin1(d.indice), d.prcIndex,
                    date(d.entree), date(d.fin), date(d.dtIndex), date(d.nextIndex), date(d.appel)});
        return lastNum("BAIL");
    }

    platform::db::Database indices;
    const QDate workDate{2026, 6, 15};
};

} // namespace kvbtest
