// Supplier invoices of a rent owner with a lease: a supplier of the directory, invoices written
// straight into FACTDIF, and the rows they leave, as text.
#pragma once

#include "core/users/currentuser.h"
#include "rents/remittance/supplierinvoices.h"
#include "tests/rents/rentleasefixture.h"
#include "tests/support/queryrows.h"

namespace kvbtest {

// Prepares a supplier, a lease and an owner 1000 in credit, then hands out invoices that tests
// adjust before saving. SetUp builds on the owner, tenant and lot made by the lease fixture, so
// the base must run first. Tests read the outcome back with rows(), one text per database row.
class SupplierInvoicesTest : public RentLeaseTest {
protected:
    void SetUp() override
    {
        RentLeaseTest::SetUp();
        kvb::SetCurrentUserRef(QStringLiteral("JD"));
        // The settlement tests expect this 53 as the journal number, NUMJRL, of the entries and
        // cheques.
        kvb::WritePref(kvb::Pref(84), QStringLiteral("53"));
        db.Execute("INSERT INTO TIERS (REF, ADR1, ADR2, ADR3, CP, LOC, ORD1, BQ_CDBQ) "
                   "VALUES ('PLOMBIER', 'SARL EAU', '3 RUE BASSE', '', '69003', 'LYON', 'SARL EAU', '30002')");
        supplier = lastNum("TIERS");
        lease = addLease({}, {lotA1});
        db.Execute("UPDATE BAIL SET DTENTREE=? WHERE NUM=?", {QDate(2025, 1, 1), lease});
        // Tests count on this exact balance of 1000 to tell which invoices are covered.
        db.Execute("UPDATE CPT SET CREDIT=1000, DEBIT=0 WHERE NUM=?", {owner});
    }
    void TearDown() override
    {
        kvb::SetCurrentUserRef(QString());
        RentLeaseTest::TearDown();
    }

    // Nothing is saved here: the caller gets a record to change first. Amounts are given as
    // negative, a charge to the owner.
    kvb::SupplierInvoice invoice(double mt, const QString& piece = QStringLiteral("L"), const QDate& date = QDate(2026, 6, 10))
    {
        kvb::SupplierInvoice i;
        i.owner = owner;
        i.lot = lotA1;
        i.noLot = QStringLiteral("00001");
        i.supplier = supplier;
        i.piece = piece;
        i.mt = mt;
        i.code = QStringLiteral("TRAV");
        i.date = date;
        i.label = QStringLiteral("FUITE CUISINE");
        // Five address lines come first, then the payee: the fifth entry ends up in ADR5 and the
        // sixth in ORD1. Empty lines must stay to keep these positions.
        i.cheque = QStringList{"SARL EAU", "3 RUE BASSE", "", "", "69003 LYON", "SARL EAU", ""};
        // The order is that of the VIREMENTS columns: CDBQ, CDGUI, COMPTE, CLE, BANQUE, AGENCE,
        // BENEF.
        i.transfer = QStringList{"30002", "00550", "00012345678", "12", "CREDIT LYONNAIS", "LYON", "SARL EAU"};
        i.remarks = QStringList{"FACTURE 12", "", "", "", ""};
        return i;
    }

    QStringList rows(const QString& sql) { return QueryRows(db, sql); }

    qint32 supplier = 0;
    qint32 lease = 0;
};

} // namespace kvbtest
