// Keeps an interest-levy row (IFU_IMPOT) in step with the entry line it was posted from, whose
// date, number, piece, amount and label it carries a copy of.
#pragma once

#include <QtGlobal>

namespace kvb {

// Copies DATE, NOECR, PIECE, MT and LIBELLE of the ECR line numEcr into ECR_DATE, ECR_NOECR,
// ECR_PIECE, ECR_MT and ECR_LIBELLE of the IFU_IMPOT row whose NUMECR_INTERET is numEcr, and
// saves it. Does nothing on a database not at the program's schema version, or when either row
// is missing; a field that cannot be copied is passed over.
void SyncIfuImpot(qint32 numEcr);

} // namespace kvb
