// The annex and situation rows of the "Impressions" menu: the date asked in the annex date
// dialog (not after the accounting date), then the document printed in a job of its own.
#pragma once

class QString;

namespace kvb {

// "Situation bilantielle...": the limit date, then the statement with its print dialog.
void RunSituationEntry(const QString& caption);

// "Tableau de bord..." (17), "Analyse du fonds de roulement..." (18), "Bilan..." (19), "Compte de
// résultat..." (20), "Annexe au bilan..." (21).
void RunAnnexEntry(int index, const QString& caption);

} // namespace kvb
