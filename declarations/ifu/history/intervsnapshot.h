// A beneficiary's record as it stood when a levy was computed (IFU_IMPOT.INTERV_TXT, tab-separated
// FIELD=value items) made readable for the detail boxes of the IFU history window.
#pragma once

#include <QDate>
#include <QString>

namespace kvb {

// IntervTxt2String: "FICHE HISTORISEE : <date> - Ecr. <000000>", "Bénéficiaire : <name>", then one
// line per IFU_ field in a fixed order, lines separated by CR LF.
QString IntervTxt2String(const QString& snapshot, const QDate& entryDate, qint32 entryNo);

// The text after the last "<field>=" of the snapshot, up to the next tab.
QString IntervSnapshotValue(const QString& snapshot, const QString& field);

} // namespace kvb
