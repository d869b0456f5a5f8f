// An accounting-year database of 2026 holding a rent owner with two buildings: building A with
// lots 1 and 2 (deductible share 30), building B with lots 3 and 4 (shares 25 and 40), and the
// owner's entries of the year on them.
#pragma once

#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "tests/accounts/accountsdbfixture.h"

#include <QDate>

namespace kvbtest {

// Adds the rent side to the accounting database: preferences on set-up, then helpers that insert
// buildings, lots, entries and declaration rows and read them back. The helpers work on the
// numbers kept in the fields below, above all the owner, which has to be set before lots or
// entries are added. SetUp leaves the buildings out; a test calls buildTwoBuildings(), or a
// derived fixture creates what it needs.
class RentsDbTest : public AccountsDbTest {
protected:
    void SetUp() override
    {
        AccountsDbTest::SetUp();
        kvb::SetAmountFormat(QStringLiteral("##,###,###,##0.00"));
        // Tests depend on this date: the settlement question quotes it, and it separates invoices
        // already due from later ones.
        kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("15/06/2026"));
        kvb::WritePref(kvb::Pref(75), QStringLiteral("2,5"));
        kvb::WritePref(kvb::Pref(101), QStringLiteral("1000"));
    }

    // Returns the highest NUM, which is the new row's number when called straight after an insert
    // that got the next number. The table name is joined into the text because SQL cannot bind a
    // name as a parameter.
    qint32 lastNum(const QString& table)
    {
        platform::db::Recordset rs = db.OpenRecordset("SELECT MAX(NUM) AS LAST FROM " + table);
        const qint32 num = qint32(rs.Value("LAST").number());
        rs.Close();
        return num;
    }

    qint32 addBuilding(const QString& noImm, const QString& adr)
    {
        db.Execute("INSERT INTO IMMEUBLE (NOIMM, ADR, NO, LOC) VALUES (?, ?, '12', 'LYON')", {noImm, adr});
        return lastNum("IMMEUBLE");
    }

    // The lot goes to the current owner, so called too early it would be stored with owner 0.
    // Completion is a Variant so that a lot can have a Null date.
    qint32 addLot(qint32 building, const QString& noLot, double share, const platform::Variant& completion)
    {
        db.Execute("INSERT INTO LOT (NOLOT, NUMPROP, NUMIMM, DEDFISC, TYPEDB, DTACHEVE) VALUES (?, ?, ?, ?, 0, ?)",
                   {noLot, owner, building, share, completion});
        return lastNum("LOT");
    }

    // The entry is posted on the owner's account with the lot in NUMLF. In the data below rents
    // are positive and charges negative.
    void addEntry(int noEcr, qint32 lot, const QString& code, double mt, const QDate& date = QDate(2026, 2, 15))
    {
        db.Execute("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, MT, NUMLF, CODELF, LIBELLE, DEV) "
                   "VALUES (?, ?, 0, ?, ?, ?, ?, 'LIBELLE', 0)",
                   {noEcr, date, owner, mt, lot, code});
    }

    void addDeclRf(qint32 building, const QString& key, const QString& list)
    {
        db.Execute("INSERT INTO DECLRF (NUMPROP, NUMIMM, RUB, LISTEAJUST) VALUES (?, ?, ?, ?)", {owner, building, key, list});
    }

    QString field(qint32 building, const QString& key, const QString& name)
    {
        platform::db::Recordset rs = db.OpenRecordset("SELECT " + name + " FROM DECLRF WHERE NUMPROP=? AND NUMIMM=? AND RUB=?",
                                                      0, {owner, building, key});
        const QString text = rs.Eof() ? QStringLiteral("<none>") : rs.Value(0).text();
        rs.Close();
        return text;
    }

    void buildTwoBuildings()
    {
        // The owner comes first, then the buildings, the lots and the entries, as each step uses
        // numbers stored by the ones before.
        owner = addAccount("4112", "000001", "DUPONT JEAN");
        buildingA = addBuilding("001", "RUE DES LILAS");
        buildingB = addBuilding("002", "AVENUE FOCH");
        lotA1 = addLot(buildingA, "1", 30, QDate(1990, 5, 1));
        lotA2 = addLot(buildingA, "2", 30, platform::Variant::Null());
        lotB1 = addLot(buildingB, "3", 25, platform::Variant::Null());
        lotB2 = addLot(buildingB, "4", 40, platform::Variant::Null());
        addEntry(5, lotA1, "L01", 1000);
        addEntry(6, lotA1, "L02", 1000);
        addEntry(7, lotA1, "HON", -200);
        addEntry(8, lotA1, "TF", -300);
        addEntry(9, lotA2, "L01", 500);
        addEntry(10, lotA2, "FA", -100);
        addEntry(11, lotB1, "L01", 800);
        // This entry and the next are dated 1 January and have the lowest entry numbers, unlike
        // the others, which take the default of 15 February.
        addEntry(1, lotB1, "L01", 9999, QDate(2026, 1, 1));
        addEntry(2, lotB1, "H01", 60, QDate(2026, 1, 1));
        addEntry(12, lotB2, "L03", 400);
        addEntry(13, lotB2, "L00", 100);
    }

    // These stay 0 until something creates the row. The lease fixture fills in the owner, building
    // A and its first lot, not the other lots or building B.
    qint32 owner = 0;
    qint32 buildingA = 0;
    qint32 buildingB = 0;
    qint32 lotA1 = 0;
    qint32 lotA2 = 0;
    qint32 lotB1 = 0;
    qint32 lotB2 = 0;
};

} // namespace kvbtest
