// The settled accounts the annual closing deletes once the year is carried forward and
// centralised: 4119 accounts, auxiliary accounts, and the general and collective accounts marked
// for deletion.
#pragma once

#include <QString>
#include <QStringList>

namespace kvb {

// The offices (CRPCEN codes, parameter 16) where an opposition does not keep a settled account:
// none as shipped. Tests alone: none ship, the tests name offices to exercise the rule.
void SetOppositionFreeOffices(const QStringList& crpcens);

// DeleteFromCpt: one statement. Mode 1 deletes the settled 4119 accounts; mode 2 the settled
// auxiliary accounts of every class but the four given (the rent and farm-lease classes). A
// settled account (zero totals, not kept by CLOSUP) stays while it has an advance line, a fee
// note, a participation to receive, an open opposition or opposition text, an open task, a line
// of account num41430000 naming it; in mode 2 also while it is a fee project's client, linked to a
// 4119 account, or the client account of an IFU levy record. Answers the accounts deleted.
qint64 DeleteFromCpt(int mode, qint32 num41430000, const QString& class1, const QString& class2, const QString& class3,
                     const QString& class4);

// The general accounts marked for deletion (CLOSUP 1) with zero totals, never 66880000
// (numRounding) nor one with IMPRLC set; then the collective accounts so marked whose class has
// no account left.
void PurgeUnusedGeneralAccounts(qint32 numRounding);

} // namespace kvb
