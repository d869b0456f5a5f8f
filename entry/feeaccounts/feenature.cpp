#include "entry/feeaccounts/feenature.h"

namespace kvb {

int GetNatureCptTaxe(const QString& accountNumber, QString& natureName)
{
    auto starts = [&accountNumber](const char* root) { return accountNumber.startsWith(QLatin1String(root)); };
    if (starts("442")) {
        natureName = QStringLiteral("TRESOR");
        return 1;
    }
    if ((starts("706") || starts("708") || starts("709") || starts("6")) && !starts("7064")) {
        natureName = QStringLiteral("EMOLUMENTS");
        return 2;
    }
    if (starts("7064")) {
        natureName = QStringLiteral("HONORAIRES");
        return 3;
    }
    if (starts("445")) {
        natureName = QStringLiteral("TVA");
        return 5;
    }
    natureName = QStringLiteral("DEBOURS");
    return 4;
}

} // namespace kvb
