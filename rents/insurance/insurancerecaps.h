// The prints of the premiums the insurance run and the collections posted on owners' accounts,
// read back from the owner lines: the quarterly recap of the basic and optional covers and the
// PASS-GRL premium schedule. Neither writes data.
#pragma once

#include <QString>

namespace kvb {

// "Récapitulatif ASSURANCES" of quarter 1–4 of the accounting year. False (no print dialog)
// when the quarter has no premium, or when the dialog was cancelled.
bool PrintRecapAssu(int quarter);

// "BORDEREAU DE PRIMES POUR LES PROFESSIONNELS (PASS-GRL)": mode 101–112 a month of the
// accounting year, 201–204 a quarter, 300 the dates from and to ("DD/MM/YYYY").
bool PrintBordereauGrl(int mode, const QString& from, const QString& to);

} // namespace kvb
