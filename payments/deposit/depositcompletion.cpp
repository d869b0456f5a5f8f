#include "payments/deposit/depositcompletion.h"

#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/statements/transaction.h"

namespace kvb {

void CompleteDeposit(const DepositJournal& journal, bool otherCurrency, const std::vector<qint32>& cheques,
                     const QString& reference)
{
    platform::db::Database db = MainDb();
    platform::db::RunInTransaction([&] {
        for (const qint32 num : cheques)
            db.Execute(QStringLiteral("DELETE FROM CHEQUE WHERE NUM=?"), {num}, platform::db::dbFailOnError);
        platform::db::Recordset account = db.OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE NUM=?"),
                                                           platform::db::dbOpenDynaset, {journal.num});
        if (!account.Eof() && EditRec(account)) {
            SetField(account, otherCurrency ? QStringLiteral("JFC_TELEPH2") : QStringLiteral("JFC_TELEPH1"), reference);
            UpdateRec(account, true);
        }
        account.Close();
    });
}

} // namespace kvb
