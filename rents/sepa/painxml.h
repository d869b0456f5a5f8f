// The SEPA Core direct-debit initiation message (ISO 20022 pain.008.001.02, as the EPC rulebook
// and the French banks' guide restrict it) made from a checked request: one payment block per
// sequence type and collection date, one transaction per debit. GRPMAX blocks at most per file;
// the files after the first carry the marker "GRP " and their five-digit number.
#pragma once

#include "rents/sepa/painrequest.h"

#include <QByteArray>
#include <QDateTime>
#include <vector>

namespace kvb {

struct PainXmlFile {
    QString marker; // "" for the first file, "GRP 00002" and on for the others
    QByteArray xml; // UTF-8
};

std::vector<PainXmlFile> PainXmlFiles(const PainRequest& request, const QDateTime& created);

// The file name of a produced file: "PAIN_KVB.XML", or "PAIN_KVB - GRP 00002.XML".
QString PainXmlFileName(const QString& marker);

} // namespace kvb
