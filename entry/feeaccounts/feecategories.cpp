#include "entry/feeaccounts/feecategories.h"

#include "core/records/prefs/prefs.h"

namespace kvb {

namespace {

bool feeIsEmolumentRoot(const QString& account)
{
    return account.startsWith(QLatin1String("706")) || account.startsWith(QLatin1String("708"))
        || account.startsWith(QLatin1String("709")) || account.startsWith(QLatin1Char('6'));
}

bool feeIsFeeRoot(const QString& account)
{
    return account.startsWith(QLatin1String("7064"));
}

} // namespace

int GetNatureCptTaxe(const QString& accountNumber, QString& natureName)
{
    if (accountNumber.startsWith(QLatin1String("442"))) {
        natureName = QStringLiteral("TRESOR");
        return 1;
    }
    if (feeIsEmolumentRoot(accountNumber) && !feeIsFeeRoot(accountNumber)) {
        natureName = QStringLiteral("EMOLUMENTS");
        return 2;
    }
    if (feeIsFeeRoot(accountNumber)) {
        natureName = QStringLiteral("HONORAIRES");
        return 3;
    }
    if (accountNumber.startsWith(QLatin1String("445"))) {
        natureName = QStringLiteral("TVA");
        return 5;
    }
    natureName = QStringLiteral("DEBOURS");
    return 4;
}

void GetColCptTaxe(const QString& accountNumber, int& column, int& kind, FeeStatementColumns& next)
{
    // "*** Pertes exceptionnelles", "*** Profits exceptionnels"
    const QString losses = ReadPref(Pref(53)).trimmed();
    const QString profits = ReadPref(Pref(54)).trimmed();
    if (accountNumber.startsWith(QLatin1String("442"))) {
        column = next.treasuryNext;
        ++next.treasuryNext;
        ++next.disbursementNext;
        ++next.feeNext;
        ++next.vatNext;
        kind = 1;
    } else if (feeIsEmolumentRoot(accountNumber) || (!losses.isEmpty() && accountNumber == losses)
               || (!profits.isEmpty() && accountNumber == profits)) {
        column = next.feeNext;
        ++next.feeNext;
        ++next.vatNext;
        kind = feeIsFeeRoot(accountNumber) ? 4 : 3;
    } else if (accountNumber.startsWith(QLatin1String("445"))) {
        column = next.vatNext;
        ++next.vatNext;
        kind = 5;
    } else {
        column = next.disbursementNext;
        ++next.disbursementNext;
        ++next.feeNext;
        ++next.vatNext;
        kind = 2;
    }
}

} // namespace kvb
