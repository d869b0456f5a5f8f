#include "demo/demobank.h"

#include "core/bank/details/iban.h"
#include "core/bank/details/ribkey.h"

namespace kvb {

DemoBankAccount MakeDemoBankAccount(DemoRandom& random)
{
    DemoBankAccount account;
    account.bank = QStringLiteral("30004");
    account.branch = QStringLiteral("0%1").arg(1000 + random.Below(9000));
    account.account = QStringLiteral("%1").arg(random.Below(1000000), 11, 10, QLatin1Char('0'));
    account.key = CalcRibKey(account.bank + account.branch + account.account);
    account.bankName = QStringLiteral("BNP PARIBAS");
    account.iban = CalcIban(QStringLiteral("FR"), account.bank + account.branch + account.account + account.key);
    account.bic = QStringLiteral("BNPAFRPPXXX");
    return account;
}

} // namespace kvb
