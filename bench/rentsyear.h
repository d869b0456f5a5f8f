// A year of 20,000 leases of one lot each over 5,000 buildings of four lots, 2,000 owners and
// 20,000 tenants (one owner in twenty and one tenant in twenty named DUPONT; one lease in three
// ended in 2023), made once in a temporary folder for the rent benchmarks.
#pragma once

#include "bench/benchaccounts.h"
#include "bench/rawsqlite.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "schema/catalogue/newdatabase.h"

#include <QTemporaryDir>
#include <sqlite3.h>

namespace kvbbench {

// One folder per process, shared by every source that includes this header. QTemporaryDir deletes
// it with its contents when the static is destroyed at exit.
inline QTemporaryDir& RentsFolder()
{
    static QTemporaryDir folder;
    return folder;
}

// The first call creates and fills the file and later calls only return its path, so a benchmark
// should reach it before its timed loop.
inline QString RentsYearPath()
{
    static const QString path = [] {
        const QString made = RentsFolder().filePath("YEAR.MDB");
        // Must precede FillRaw, whose inserts need the tables to exist.
        CreateBenchYear(made, {{2, "15/05/2024"}});
        // Account numbers 1 to 2000 are owners and 2001 to 22000 tenants. Lot i and lease i belong
        // together through BAIL_LOT, and both compute the owner as 1 + i % 2000, so they agree;
        // change one and the other must follow. The integer division (i - 1) / 4 puts lots 1 to 4
        // in building 1 and lot 20000 in building 5000. Lease 7, for example, has owner 8, tenant
        // 2007 named "DUPONT 7", 10.50 due and no end date.
        FillRaw(made, {
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<2000) "
            "INSERT INTO CPT (NUM, CLASSE, NCPT, LIB, AFF, TYPE, DEBIT, CREDIT) SELECT i, '4112', printf('%06d', i), "
            "(CASE WHEN i % 20 = 0 THEN 'DUPONT ' ELSE 'MARTIN ' END) || i, i, 0, 0, 0 FROM n",
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<20000) "
            "INSERT INTO CPT (NUM, CLASSE, NCPT, LIB, TYPE, DEBIT, CREDIT) SELECT 2000 + i, '4111', printf('%06d', i), "
            "(CASE WHEN i % 20 = 7 THEN 'DUPONT ' ELSE 'DURAND ' END) || i, 0, 0, 0 FROM n",
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<5000) "
            "INSERT INTO IMMEUBLE (NUM, NOIMM, NOM, ADR, NO, CP, LOC) SELECT i, printf('%05d', i), 'RESIDENCE', "
            "'RUE ' || (i % 400), i % 90, printf('%05d', 69000 + i % 50), 'VILLE ' || (i % 50) FROM n",
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<20000) "
            "INSERT INTO LOT (NUM, NOLOT, NUMPROP, NUMIMM, ENTREE, NIVEAU, NINVAR) SELECT i, printf('%05d', i), 1 + i % 2000, "
            "1 + (i - 1) / 4, 'A', i % 5, 'INV' || i FROM n",
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<20000) "
            "INSERT INTO BAIL (NUM, NOBAIL, NUMPROP, NUMLOC, TOTECH, DTENTREE, DTFIN) SELECT i, printf('%05d', i), 1 + i % 2000, "
            "2000 + i, (i % 1000) * 1.5, '2022-01-01', CASE WHEN i % 3 = 0 THEN '2023-06-30' ELSE NULL END FROM n",
            "INSERT INTO BAIL_LOT (NUMBAIL, NUMLOT) SELECT NUM, NUM FROM BAIL",
            "INSERT INTO CB_TYPEIMMEUBLE (NUM, LIB, ORDRE) VALUES (1, 'APPARTEMENT', 1)",
        });
        return made;
    }();
    return path;
}

} // namespace kvbbench
