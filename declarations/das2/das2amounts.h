// The DAS2 amounts per third party: the year's entry lines whose label carries a prefix ("D2/"
// undifferentiated, "DC/" commissions, "DH/" fees) and the third party's code, summed into table
// DAS2; the amounts forced by hand (-1 forced to zero); the effective amounts and the 1200
// threshold on whole units that the window, its prints and the TD-DAS2 file all apply.
#pragma once

#include "platform/db/recordset/recordset.h"

#include <QHash>
#include <QList>
#include <QString>

#include <array>

namespace kvb {

inline constexpr double Das2Threshold = 1200;
// The stored value of an amount forced to zero.
inline constexpr double Das2ForcedZero = -1;

enum class Das2Kind { Undifferentiated = 0, Commissions = 1, Fees = 2 };

// "D2/", "DC/", "DH/".
QString Das2Prefix(Das2Kind kind);

// What a DAS2 row and its third party's breakdown hold.
struct Das2Amounts {
    double d2 = 0, commissions = 0, fees = 0;
    double forcedCommissions = 0, forcedFees = 0;
    bool feesBreakdown = false; // IVENTIL 1: the "D2/" lines count as fees
};

struct Das2Effective {
    double commissions = 0, fees = 0;
};

// The fields MTD2, MTCOM, MTHON, MTCOMAJUST, MTHONAJUST and IVENTIL of a row (Null counts 0).
Das2Amounts ReadDas2Amounts(const platform::db::Recordset& rs);

// A forced amount wins (-1 gives 0); otherwise the accounting amount, with "D2/" added to the
// side of the breakdown.
Das2Effective Das2EffectiveAmounts(const Das2Amounts& amounts);

// The amount in whole units, as the declaration rounds it (halves away from zero).
double Das2WholeUnits(double amount);

// Whole-unit fees plus whole-unit commissions above the threshold (1200 itself is not declared).
bool IsDas2Declarable(const Das2Effective& effective);

// The raw sum of MT of the lines of one kind for the third party (0 when it is not in the
// directory): labels beginning with the prefix and the code (directly or after " --- "), alone or
// followed by a blank, and cancellations ("ANNUL...") holding them further on; entry numbers above
// 1, from 1 January of the accounting year, every entry state. The code is bound, never SQL.
double GetD2HonCom(qint32 thirdParty, Das2Kind kind);

// The same sums for many codes in one reading of the labels: per third party number, the raw sums
// of the three kinds. codes maps each trimmed REF to the third parties that carry it.
QHash<qint32, std::array<double, 3>> SumDas2Labels(const QHash<QString, QList<qint32>>& codes, int year);

// Validated transfers whose analytic code is D2, DC or DH get that prefix on their entry line's
// label when the line is posted and balances the transfer; parameter 219 is then reset to "0".
void RepairDas2TransferLabels();

enum class Das2TotalsOutcome { Ready, NoThirdParty, Cancelled };

// The yearly amounts of the third parties subject to the DAS2 written into DAS2: every one when
// an entry was posted since parameter 219, else only those without a row; forced amounts kept.
// The installed progress window shows the share done and may stop the run (rows written stay,
// parameter 219 unchanged). Parameter 219 moves to the last posted entry number at the end.
Das2TotalsOutcome InitDas2Totals(const QString& caption);

struct Das2Count {
    int declarable = 0; // above the threshold
    int positive = 0; // an effective total above 0
};

// Over every third party with a DAS2 row, whatever its flag.
Das2Count CountDas2Tiers();
QString Das2CountCaption(const Das2Count& count);

} // namespace kvb
