// LettreFicheLot: the record of one lot merged into the letting sheet (kind 1), the technical
// sheet (2) or the extended technical sheet (3, without letterhead), with its building, owner and
// current lease and tenant.
#pragma once

#include "rents/letters/lease/rentletter.h"

namespace kvb {

// lease may match no lease (a vacant lot). The result's fault names a template or letterhead that
// cannot be read; due is true when a letter was written.
RentLetterResult LettreFicheLot(qint32 lease, qint32 lot, const QString& outputPath, int kind);

} // namespace kvb
