// A follow-up history over three days of May 2026: DUPONT transferred and MARTIN PAUL postponed
// "until later" without a reason on the 10th, DURAND postponed to 01/06/2026 on the 11th,
// MARTIN PAUL postponed to the next day and a 4119 account moved to the new deposit account on
// the 12th.
#pragma once

#include "tests/entry/postingdbfixture.h"

namespace kvbtest {

class VoreliHistoTest : public PostingDbTest {
protected:
    void SetUp() override
    {
        PostingDbTest::SetUp();
        kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("15/05/2026"));
        moved = addAccount("4119", "000777", "DUPONT SUCCESSION");
        histo("05/10/2026", 100, client, 0, 1500, 1, "", "");
        histo("05/10/2026", 100, coOwner1, 0, 300, 3, "", "");
        histo("05/11/2026", 101, client2, 50, 250, 0, "06/01/2026", "ATTENTE ACTE");
        histo("05/12/2026", 102, coOwner1, 0, 320, 2, "", "");
        histo("05/12/2026", 102, moved, 0, 800, 101, "", "");
    }

    // A history row; dates as MM/DD/YYYY, the action date empty when none.
    void histo(const char* day, qint32 noecr, qint32 account, double debit, double credit, int action, const char* actionDate,
               const char* reason)
    {
        db.Execute(QStringLiteral("INSERT INTO VORELIHISTO (DATECLOJ, NOECR, NUMCPT, DERNMVT, DEBIT, CREDIT, ACTION, "
                                  "ACTION_DATE, ACTION_MOTIF) VALUES (#%1#, ?, ?, #02/15/2026#, ?, ?, ?, %2, ?)")
                       .arg(QLatin1String(day),
                            *actionDate ? QStringLiteral("#%1#").arg(QLatin1String(actionDate)) : QStringLiteral("Null")),
                   {noecr, account, debit, credit, action, QString::fromUtf8(reason)});
    }

    qint32 moved = 0;
};

} // namespace kvbtest
