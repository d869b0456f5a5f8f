// The sections a validation writes into the request file beside its body: the validators who
// sign ("VALID1", "VALID2"…) and the debited account ("ORIGINE").
#pragma once

#include "transfers/validation/validatorlist.h"

#include <QString>

namespace kvb {

// The validator sections of the transfer of VIREMENTS row num: its stored first signature, when
// there is one, is written into signatureFile and its signer comes first; a matter closing is
// signed by the first validator from EDI version 9.2, by the full validators before.
void GenereIniVALID(qint32 num, const QString& requestFile, const QString& signatureFile, const ValidatorList& validators);

// Section ORIGINE: the bank details of debited journal numJl and the office's name.
void GenereIniORIGINE(qint32 numJl, const QString& requestFile);

} // namespace kvb
