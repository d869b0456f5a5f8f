// SelectComboByCode: selects in a combo box whose entries begin with a code and a blank the entry
// of a code; the first entry when no entry has it.
#pragma once

#include <QString>

class QComboBox;

namespace kvb {

void SelectComboByCode(QComboBox& combo, const QString& code);

} // namespace kvb
