#include "transfers/validation/rowtype.h"
#include "transfers/rowfields.h"

#include "core/bank/services/sagesbankvalues.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/globalsettings.h"
#include "transfers/validation/transfertype.h"
#include "transfers/validation/validrules.h"

namespace kvb {

int TransferTypeOfRow(const platform::db::Recordset& row, double amount, double vgmLimit)
{
    const QString bank = FieldText(row, "CDBQ");
    const QString desk = FieldText(row, "CDGUI");
    const QString account = FieldText(row, "COMPTE");
    const QString key = FieldText(row, "CLE");
    TransferTypeFacts facts;
    facts.ediVersion = Settings().EdiVersion;
    facts.destination = BankDetailsText(bank, desk, account, key);
    const QString origin = JournalDetailsText(QString::number(FieldLong(row, "NUMJL")));
    const QString oldDo = ReadPref(Pref::JlCdcAncienDo).toInt() > 0 ? JournalDetailsText(ReadPref(Pref::JlCdcAncienDo)) : QString();
    facts.depositMove = IsDepositMove(origin, facts.destination, oldDo, JournalDetailsText(ReadPref(Pref::JlCdcDcn)),
                                      JournalDetailsText(ReadPref(Pref::JlCdcNouveauDo)), ReadPref(Pref::PeriodeNouveauDo).toInt() > 0);
    facts.dgiService = !bank.isEmpty() && ExistsSagesBank2(bank, desk, account, key);
    facts.amount = amount;
    facts.vgmLimit = vgmLimit;
    facts.urgent = int(FieldLong(row, "URGENT"));
    facts.listFlag = int(FieldLong(row, "MULTI"));
    facts.iban = FieldText(row, "IBAN");
    facts.bic = FieldText(row, "BIC");
    return CalculeType(facts).number;
}

} // namespace kvb
