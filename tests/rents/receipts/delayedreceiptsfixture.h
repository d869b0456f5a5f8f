// A rent year (accounting date 15/06/2026) where the tenant MARTIN PAUL paid the June call of his
// lease (rent 750, charges 50, reminder fees 10) by a cheque collected with a delay: entry 5,
// piece "R000001", waiting in RECUDELAI. Fees 7 % on rent and 4 % on charges, VAT 20 %, CRPCEN 4 %;
// the fee income, VAT and CRPCEN accounts exist.
#pragma once

#include "tests/rents/rentleasefixture.h"
#include "platform/db/statements/transaction.h"
#include "tests/support/queryrows.h"

#include <functional>

namespace kvbtest {

class DelayedReceiptsTest : public RentLeaseTest {
protected:
    void SetUp() override
    {
        RentLeaseTest::SetUp();
        kvb::RentSettings s = settings();
        s.feeRent = "7";
        s.feeCharges = "4";
        kvb::SetRentParams(s);
        feeIncome = addAccount("", "70610000", "HONORAIRES DE GESTION");
        vat = addAccount("", "44571000", "TVA COLLECTEE");
        crpcen6 = addAccount("", "64500000", "CRPCEN CHARGE");
        crpcen4 = addAccount("", "43100000", "CRPCEN");
        kvb::WritePref(kvb::Pref(69), "70610000");
        kvb::WritePref(kvb::Pref::CompteTvaCollectee, "4457100");
        kvb::WritePref(kvb::Pref(30), "64500000");
        kvb::WritePref(kvb::Pref(29), "43100000");
        kvb::WritePref(kvb::Pref(93), "0");
        db.Execute("INSERT INTO VARTAXE (NOMVAR, VALVAR, VALDATE) VALUES ('CRP', '0,04', ?)", {QDate(2000, 1, 1)});
        lease = addLease(LeaseFixtureRow{}, {lotA1});
        receipt = addReceipt({{"L06", "LOYER JUIN", 750}, {"C06", "CHARGES JUIN", 50}, {"FR06", "FRAIS DE RELANCE", 10}});
    }

    struct CallLine {
        const char* code;
        const char* label;
        double mt;
    };

    // The call lines, the tenant's receipt lines of entry noEcr and the waiting row.
    qint32 addReceipt(const QList<CallLine>& calls, int noEcr = 5, const char* piece = "R000001", const char* date = "10/06/2026")
    {
        double total = 0;
        for (const CallLine& call : calls) {
            db.Execute("INSERT INTO APPELS (NUMBAIL, CODE, LIB, MT) VALUES (?, ?, ?, ?)", {lease, call.code, call.label, call.mt});
            db.Execute("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, NUMJRL, PIECE, LIBELLE, MT, CODELF, NUMLF, DEV, CENTRALISE) "
                       "VALUES (?, #06/01/2026#, 0, ?, 41, ?, ?, ?, ?, ?, 0, 1)",
                       {noEcr, tenant, piece, QString(call.label) + "  ", call.mt, call.code, lastNum("APPELS")});
            total += call.mt;
        }
        db.Execute("UPDATE CPT SET CREDIT=IIf(CREDIT Is Null,0,CREDIT)+? WHERE NUM=?", {total, tenant});
        db.Execute("INSERT INTO RECUDELAI (PIECE, NUMLOC, DATEKVB, [DATE], TOT, NOECR) VALUES (?, ?, #06/01/2026#, ?, ?, ?)",
                   {piece, tenant, platform::CDate(QString(date)), total, noEcr});
        return lastNum("RECUDELAI");
    }

    // The lines the run wrote: "NOECR|account|journal|piece|label|MT|code".
    QStringList written()
    {
        return QueryRows(db, "SELECT NOECR, NUMCPT, NUMJRL, PIECE, LIBELLE, MT, CODELF FROM ECR WHERE NOECR>5 ORDER BY NUM");
    }

    QStringList waiting() { return QueryRows(db, "SELECT NUM FROM RECUDELAI ORDER BY NUM"); }

    // Accounts whose totals differ from their lines.
    QStringList unbalancedTotals()
    {
        return QueryRows(db, "SELECT CPT.NUM FROM CPT WHERE (CLASSE IN ('4111','4112') OR NCPT IN ('70610000','44571000','64500000','43100000')) "
                             "AND ROUND(IIf(CREDIT Is Null,0,CREDIT)-IIf(DEBIT Is Null,0,DEBIT),2) <> "
                             "ROUND((SELECT IIf(SUM(MT) Is Null,0,SUM(MT)) FROM ECR WHERE ECR.NUMCPT=CPT.NUM),2)");
    }

    // Work whose writes are all taken back afterwards, so that the cases of a table start alike.
    void rolledBack(const std::function<void()>& work)
    {
        struct TakenBack {};
        try {
            platform::db::RunInTransaction([&] {
                work();
                throw TakenBack{};
            });
        } catch (const TakenBack&) {
        }
    }

    qint32 feeIncome = 0, vat = 0, crpcen6 = 0, crpcen4 = 0;
    qint32 lease = 0;
    qint32 receipt = 0;
};

} // namespace kvbtest
