// What one row of the account search shows beyond its stored fields: the displayed number, the
// balance (blanked for users who may not see it), the colour of the row, the affair and place,
// and the oppositions. Worked out only for the rows the grid draws.
#pragma once

#include "platform/db/recordset/recordset.h"

#include <QString>
#include <functional>

namespace kvb {

// The grid's style sets.
enum class FindCptStyle { Positif, Negatif, Consi, Bleu, Clo };

struct FindCptViewer {
    int profil = 0;
    bool consultationComptesGeneraux = false; // the user's right COMPTA4
    int periodeNouveauDo = 0;                 // the new deposit-account period parameter
    bool withOpposition = true;               // the opposition column is shown
};

struct FindCptRowCells {
    qint32 num = 0;
    QString numero;
    double solde = 0;         // CREDIT - DEBIT, plus the lines of an open entry
    bool soldeBlank = false;  // the user may not see it
    FindCptStyle soldeStyle = FindCptStyle::Positif;
    bool rowStyled = false;   // rowStyle colours every cell of the row
    FindCptStyle rowStyle = FindCptStyle::Positif;
    QString affaire;
    QString opposition;
};

// The current row of a result over CPT (all its fields).
FindCptRowCells FillFindCptRow(const platform::db::Recordset& rs, const FindCptViewer& viewer);

// The "Affaire/Localité" cell: the affair (not for a journal), the 4119 reason, postcode and town.
QString FindCptAffaireText(const QString& aff, const QString& jl, const QString& motif, const QString& codpost,
                           const QString& ville);

// The signed amounts (credit positive) that the open entry window holds on the account shown as
// numero, all its lines but the last; 0 when no entry window is open. The entry window installs
// it; until then nothing is added.
using PendingEntryAmount = std::function<double(const QString& numero)>;
void SetPendingEntryAmount(PendingEntryAmount source);

} // namespace kvb
