// The search of the directory of third parties (TIERS) by code or name: what the typed text finds,
// each of its characters taken as itself, and the DAS2 codes that ask for the DAS2 payees.
#pragma once

#include "platform/vb/variant/variant.h"

#include <QList>
#include <QString>

namespace kvb {

// The texts "*D2", "*DC" and "*DH" (DAS2 payees, commissions, fees).
bool IsTiersDas2Code(const QString& text);

struct FindTiersQuery {
    QString sql;
    QList<platform::Variant> parameters;
};

// Where the text is looked for: code or name, code only, name only.
enum FindTiersField { FindTiersCodeOrName = 0, FindTiersCode = 1, FindTiersName = 2 };

// The third parties whose REF or ADR1 (as field says) holds text, ordered by REF, within the
// category numCat when above 0; an empty text or a DAS2 code lists the whole directory; a DAS2
// code or das2 keeps only the DAS2 payees (D2=1).
FindTiersQuery BuildFindTiersQuery(const QString& text, bool das2, int field = FindTiersCodeOrName, qint32 numCat = 0);

} // namespace kvb
