// The charge tables of the rent letters, placed as REGULCH-DETAIL: the regularisation of the
// charges by code with the tenant's shares against the provisions paid, and the free statement of
// debits and credits.
#pragma once

#include "print/letters/rtf/rtfmerge.h"

#include <QString>
#include <QtGlobal>

namespace kvb {

// Kind 40 from CH_BAIL; true unless the lines leave less than 0.01 for the tenant to pay.
bool FillChargeRegularisation(qint32 lease, qint32 tenant, const QString& detailPath);
// Kind 41 from CH_BAIL2.
void FillChargeStatement(qint32 lease, const QString& detailPath);

// The detail template's body expanded over the table and merged, as an RTF value.
QString MergedDetailBody(const QString& detailPath, const RtfRowTable& table);

} // namespace kvb
