// The opposition texts of one account: see README.md.
#pragma once

#include "platform/db/files/database.h"

#include <QHash>
#include <QString>

namespace kvb {

// "1 500,00 " + the first motive of the standing oppositions, or the motive alone when they total
// 0; then a carriage return and the account's note when it has one. Empty when neither.
QString GetOppoMotifs(qint32 numCpt);

// The standing oppositions of every account a condition on CPT picks (its "?" bound to values),
// read in one query; Text gives an account's GetOppoMotifs from them and the account's OPP, so a
// caller already reading those accounts needs no second pass over them.
class OppoMotifsReader {
public:
    OppoMotifsReader(platform::db::Database db, const QString& where, const QList<platform::Variant>& values);
    QString Text(qint32 numCpt, const QString& note) const;

private:
    QHash<qint32, QString> standingTexts_;
};

// GetOppoMotifs of every account a condition on CPT picks (its "?" bound to values), read in two
// queries whatever their number; an account whose text is empty is left out.
QHash<qint32, QString> GetOppoMotifsOf(platform::db::Database db, const QString& where,
                                       const QList<platform::Variant>& values);

// "1 500,00 (2)": the total and count of the standing oppositions, empty when none; note receives
// the account's OPP. An unknown account gives two empty texts.
QString GetOppoText(qint32 numCpt, QString& note);

// One line per standing opposition ("DD/MM/YYYY - motive : amount"), the total sentence when
// there are several, then the note.
QString GetOppoListe(qint32 numCpt);

} // namespace kvb
