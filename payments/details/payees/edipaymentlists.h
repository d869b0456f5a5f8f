// The lists of the EDI component's settings file "WexEdiCdc.ini" that the transfer details offer:
// the C.R.E. codes, the payment natures and the payment types. Each list begins with "<aucun>".
#pragma once

#include <QString>

#include <vector>

namespace kvb {

struct EdiListItem {
    QString caption;
    int data = 0;
};

enum class EdiList { Cre, PaymentNature, PaymentType };

// Section CRE: COUNT, then ITEMn "code;label" shown "code label" with the code as data. Sections
// NATPMT and TYPPMT: ITEMn "number;code" TAB "label" shown "code  label" with the number as data.
// A missing file or section gives "<aucun>" alone; an item without ";" is left out.
std::vector<EdiListItem> ReadEdiPaymentList(const QString& iniPath, EdiList list);

// The component's settings file.
QString EdiComponentIniPath();

} // namespace kvb
