// An accounting-year database of 2026 (accounting date 15/06/2026) with the helpers that put
// departments, commodities, communes, farm leases, land-tax rows and parcels into it.
#pragma once

#include "tests/rents/rentsdbfixture.h"

namespace kvbtest {

class FarmDbTest : public RentsDbTest {
protected:
    qint32 addDepartment(const QString& nodep, const QString& lib)
    {
        db.Execute("INSERT INTO DEPARTEMENT (NODEP, LIB) VALUES (?, ?)", {nodep, lib});
        return lastNum("DEPARTEMENT");
    }
    qint32 addCommodity(qint32 dep, const QString& lib, double cours = 20, double coursAnt = 19)
    {
        db.Execute("INSERT INTO DENREES (NUMDEP, LIB, COURS, COURSANT) VALUES (?, ?, ?, ?)", {dep, lib, cours, coursAnt});
        return lastNum("DENREES");
    }
    // bati: 0 built land, 1 non-built land.
    qint32 addCommune(const QString& nocom, const QString& lib, int bati = 1)
    {
        db.Execute("INSERT INTO COMMUNE (NOCOM, LIB, BATI) VALUES (?, ?, ?)", {nocom, lib, bati});
        return lastNum("COMMUNE");
    }
    qint32 addLease(const QString& nobail, int synchro = 0)
    {
        db.Execute("INSERT INTO BAILFERM (NOBAIL, SYNCHRO1, TERMINE) VALUES (?, ?, 0)", {nobail, synchro});
        return lastNum("BAILFERM");
    }
    qint32 addLandTax(qint32 lease, qint32 commune, double revenu, double ancRevenu = 0)
    {
        db.Execute("INSERT INTO IMPOT (NUMBAIL, NUMCOM, REVENU, ANCREVENU, ORDRE) VALUES (?, ?, ?, ?, 1)", {lease, commune, revenu, ancRevenu});
        return lastNum("IMPOT");
    }
    qint32 addParcel(qint32 lease, qint32 commune, double revenu)
    {
        db.Execute("INSERT INTO PARCELLE (NUMBAIL, NUMCOM, REVENU, ANCREVENU) VALUES (?, ?, ?, 0)", {lease, commune, revenu});
        return lastNum("PARCELLE");
    }
    double number(const QString& sql, const QList<platform::Variant>& parameters = {})
    {
        platform::db::Recordset rs = db.OpenRecordset(sql, 0, parameters);
        const double value = rs.Eof() ? -1 : rs.Value(0).number();
        rs.Close();
        return value;
    }
    int count(const QString& table) { return int(number("SELECT COUNT(*) FROM " + table)); }
};

} // namespace kvbtest
