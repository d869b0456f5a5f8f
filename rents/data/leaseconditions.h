// The conditions of a lease and its lots: a lease keeps its amounts per period, its lots per
// year. Taken from the lots when the user asks for them, put back on the lot of a one-lot lease
// at each save (a lease of several lots only links its lots).
#pragma once

#include <QList>
#include <QString>

namespace kvb {

struct LeaseConditions {
    double loyer = 0;     // per period
    double ch = 0;        // charges provision per period
    double chAutre = 0;   // the sum of chAutreDet
    QString chAutreDet;   // other charges, amounts per period
    int typeDb = 0;
    double db = 0;        // the rate shown: the lot's own under regime 2, else the regime's rate
    int taxTout = 0;
    double taloc = 0;
    QString crlRate;      // shown only, not stored on the lease
};

// ConditionGet: the conditions of the lots of the window, in window order (lots that no longer
// exist are skipped): rents, charges and other charges added up and divided by the periods a year
// of periodicite; regime, rate, TAXTOUT, TALOC and CRL rate from the lot of the first line (regime
// 0 when that lot is missing). Detail lines that come to 0,00 a period are dropped.
LeaseConditions ConditionGet(const QList<qint32>& lots, int periodicite);

// ConditionPut: every lot of the window is linked to the lease; when exactly one line of the
// grid holds a lot (0 stands for an empty line) and it is the first, that lot also gets the
// lease's conditions multiplied by the periods a year (regime 2 keeps the rate typed, others 0;
// detail lines that come to 0,00 dropped). One transaction.
void ConditionPut(qint32 leaseNum, const QList<qint32>& gridLots, const LeaseConditions& lease, int periodicite);

} // namespace kvb
