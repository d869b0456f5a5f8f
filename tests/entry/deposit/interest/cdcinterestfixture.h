// The deposit office with two old-DO accounts holding lines over January 2026 besides DUPONT's
// new-DO account, for the CDC interest distribution.
#pragma once

#include "entry/deposit/interest/cdcinterestgrid.h"
#include "tests/entry/deposit/depositfixture.h"

namespace kvbtest {

// Base is PostingDbTest or a fixture made from it (the entry window's).
template <class Base>
class CdcInterestOfficeOf : public DepositOffice<Base> {
protected:
    void SetUp() override
    {
        DepositOffice<Base>::SetUp();
        auto& db = this->db;
        const auto addAccount = [this](const char* classe, const char* ncpt, const char* lib) {
            return this->addAccount(classe, ncpt, lib);
        };
        active = addAccount("4119", "000801", "ARNAUD");
        db.Execute("UPDATE CPT SET CREDIT=1500, JFC_PAYS='A2000000000001' WHERE NUM=?", {active});
        line(1, "12/15/2025", active, 1000);
        line(2, "01/11/2026", active, 500);
        settled = addAccount("4119", "000802", "BLANC");
        db.Execute("UPDATE CPT SET CREDIT=300, DEBIT=300, JFC_PAYS='A2000000000002' WHERE NUM=?", {settled});
        line(3, "12/01/2025", settled, 300);
        line(4, "02/15/2026", settled, -300); // after the period: not read
    }

    void line(int noEcr, const char* date, qint32 account, double mt)
    {
        this->db.Execute(QStringLiteral("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, NUMJRL, MT, LIBELLE) VALUES (?, #%1#, 0, ?, 41, ?, 'X')")
                       .arg(QLatin1String(date)),
                   {noEcr, account, mt});
    }

    // DUPONT moved to the new DO at entry 5 on 20/01, his move's second leg validated; his line of
    // 25/01 comes after it.
    void dupontMigrated()
    {
        auto& db = this->db;
        const qint32 case4119 = this->case4119;
        db.Execute("UPDATE CPT SET MIGRATION_NOECR=5, MIGRATION_DATE=#01/20/2026# WHERE NUM=?", {case4119});
        db.Execute("INSERT INTO VRTVALID (NUM, NUM4119, TYPEKVB, ETAT, IDAFF, MT) VALUES (1, ?, 2, 1, 'F0000000000001', 800)",
                   {case4119});
        line(5, "12/01/2025", case4119, 800);
        line(7, "01/25/2026", case4119, 100);
    }

    kvb::CdcInterestRequest request(double received) const
    {
        return {received, QDate(2026, 1, 1), QDate(2026, 1, 31), false, false, {}};
    }

    qint32 active = 0, settled = 0;
};

using CdcInterestOffice = CdcInterestOfficeOf<PostingDbTest>;

} // namespace kvbtest
