// The levies on the interest paid to a client account's IFU beneficiaries: computed per
// beneficiary, posted as one journal-70 entry, reversed. The caller holds the posting lock; each
// routine writes its rows, lines, account totals and the month's IFU_VRT row in one transaction
// (nested in the caller's when there is one), so a failure leaves the books as they were.
#pragma once

#include <QString>

namespace kvb {

// The text of a levy entry as the levy dialogs show it: one line per entry line written, CR LF
// between lines, each "70" TAB account code TAB account label TAB entry label TAB amount.
// CalcIfuLevies: the levies of the interest line ECR.NUM numEcr, one IFU_IMPOT row per beneficiary
// of its account, then posted (only the rows not reversed when onlyNotReversed). A simulation
// writes nothing, sets numEcr to -1 and answers the text the posting would give. "" when the
// line does not exist.
QString CalcIfuLevies(qint32& numEcr, bool simulation, bool onlyNotReversed);

// Posts the IFU_IMPOT rows whose keyField ("NUMECR_INTERET" or "NUMECR") equals keyValue, every
// label preceded by extraLabel, and recomputes the month's totals. "" and nothing posted when no
// row is found (the month is still recomputed) or the interest line is missing.
QString PostIfuLevies(qint32 keyValue, const QString& keyField, const QString& extraLabel, bool simulation,
                      bool onlyNotReversed);

// Cancels the levies posted by the levy entry whose first line is numEcr: each live row gets a
// negated twin, is marked reversed, and the twins are posted with the label "ANNUL. ECR. <n> DU
// <dd/mm> - " in front; then the new lines are centralised.
void ReverseIfuLevies(qint32 numEcr);

} // namespace kvb
