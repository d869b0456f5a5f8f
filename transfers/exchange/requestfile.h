// The request file a validation, a closing or a notice request hands to the EDI component:
// "VRT.TXT" for a transfer, "CLO.TXT" for a case closing, written key by key in the exchange
// folder after the earlier exchange's files of that kind are deleted. The component answers into
// the same file and beside it ("VRT-AO.XML", "CLO-AO.XML").
#pragma once

#include "transfers/validation/validatorlist.h"

#include <QDateTime>
#include <QString>

namespace kvb {

struct RequestFileInput {
    qint32 givenNum = 0;      // the VIREMENTS row of the list's current row
    qint32 noEdi = 0;         // the request number
    QString minimalEffectDate; // "DD/MM/YYYY" set by the closed-day question, "" when none
    QDateTime now;
};

// Whether the request of VIREMENTS row num is sent as a case closing: kind 3 in deposit-account
// mode only.
bool IsClosingRequest(qint32 num);

// The request file's and its answer's names in the exchange folder (native paths).
QString RequestFilePath(bool closing);
QString AnswerXmlPath(bool closing);

// GenereIniVrt: writes the request file of the request of the given row and answers its path.
// The given row's effect date is raised to the minimal one (or set when empty), and the case
// label saved cleaned, before the file is written.
QString GenereIniVrt(const RequestFileInput& input, const ValidatorList& validators);

} // namespace kvb
