// A rent year whose lease (rent 750, charges 50, called in the working month) has its first lot
// insured: basic cover 2 % on rent and charges, PASS-GRL 2,5 % on rent, charges and duties; the
// three insurance accounts exist.
#pragma once

#include "core/amounts/workdate.h"
#include "tests/rents/rentleasefixture.h"
#include "tests/support/queryrows.h"

namespace kvbtest {

class InsuranceTest : public RentLeaseTest {
protected:
    void SetUp() override
    {
        RentLeaseTest::SetUp();
        insurers[0] = addAccount("", "46710000", "ASSURANCE IMPAYES");
        insurers[1] = addAccount("", "46720000", "ASSURANCE DETERIORATIONS");
        insurers[2] = addAccount("", "46730000", "PASS GRL");
        kvb::WritePref(kvb::Pref(86), "46710000");
        kvb::WritePref(kvb::Pref(87), "46720000");
        kvb::WritePref(kvb::Pref(92), "46730000");
        kvb::WritePref(kvb::Pref(93), "0");
        LeaseFixtureRow row;
        row.loyer = 750;
        row.ch = 50;
        lease = addLease(row, {lotA1});
        workDate = platform::DateOfSerial(platform::CDate(kvb::GetWorkDate()).dateSerial());
        db.Execute("UPDATE BAIL SET DTAPPEL=? WHERE NUM=?", {workDate, lease});
        db.Execute("UPDATE LOT SET ASSU1=2, LOYERASSU1=1, CHASSU1=1, DBASSU1=0, ASSU3=2.5, LOYERASSU3=1, CHASSU3=1, DBASSU3=1 "
                   "WHERE NUM=?", {lotA1});
    }

    QStringList entries()
    {
        return QueryRows(db, "SELECT NOECR, NUMCPT, NUMJRL, LIBELLE, MT, CODELF, NUMLF FROM ECR ORDER BY NUM");
    }

    QString totals(qint32 account)
    {
        return QueryRows(db, "SELECT DEBIT, CREDIT FROM CPT WHERE NUM=?", {account}).value(0);
    }

    qint32 insurers[3] = {0, 0, 0};
    qint32 lease = 0;
    QDate workDate;
};

} // namespace kvbtest
