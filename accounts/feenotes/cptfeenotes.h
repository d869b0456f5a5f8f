// The fee notes of an account, as the "Taxes" tab of its window lists them.
#pragma once

#include "platform/vb/variant/variant.h"

#include <QList>
#include <QString>

namespace kvb {

struct CptFeeNote {
    qint32 num = 0;     // TAXE.NUM
    QString ntaxe;      // "Numéro"
    QString lib;        // "Compte": the account's title
    QString ref;        // "Réf."
    platform::Variant date;
    QString objet;
    double total = 0;
    bool termine = false;
};

// LoadCptTaxeGrid's rows: the notes of client numKvb, by title, number and record.
QList<CptFeeNote> LoadCptFeeNotes(qint32 numKvb);
// lTotTaxe: the sum of their totals.
double CptFeeNotesTotal(qint32 numKvb);
// A finished note shows its number followed by " (T)".
QString FeeNoteNumberText(const CptFeeNote& note);

} // namespace kvb
