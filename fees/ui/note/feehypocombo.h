// The header's mortgage-registry and VAT-month combos (InitComboHypo, InitMoisTVA).
#pragma once

#include <QString>

class QComboBox;

namespace kvb {

// Fills the registries, the office's own selected, and the VAT months, then sets the month.
void FillHypoCombo(QComboBox& registry, QComboBox& month, const QString& deedDate);
// Selects a stored note's registry, added as " COMPTE INTROUVABLE" when the list lacks it.
void SelectHypo(QComboBox& registry, const QString& code);
void InitMoisTVA(QComboBox& month, const QString& deedDate);

} // namespace kvb
