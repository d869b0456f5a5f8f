#include "core/bank/transfers/cdcjournal.h"

#include "core/bank/details/journalbank.h"
#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "core/settings/globalsettings.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"

#include <optional>

namespace kvb {

namespace {

const QString cdcjournalBank = QStringLiteral("40031");

// The journal's bank account number (NCPT), none when no bank account carries that journal.
std::optional<QString> cdcjournalAccount(const QString& journalCode)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT NCPT FROM CPT WHERE JL=? AND TYPE=2"),
                                                        platform::db::dbOpenSnapshot, {journalCode});
    std::optional<QString> account;
    if (!rs.Eof())
        account = platform::CStr(GetField(rs, QStringLiteral("NCPT")));
    rs.Close();
    return account;
}

} // namespace

bool IsCdcJournal(const QString& journalCode, bool)
{
    if (!cdcjournalAccount(journalCode))
        return false;
    const JlBankDetails details = GetJlBankDetails(journalCode);
    return details.bank == cdcjournalBank && !details.branch.isEmpty() && !details.account.isEmpty()
           && !details.key.isEmpty()
           && (Settings().EdiVersion.compare(QLatin1String("8.5")) < 0 || details.format == 1);
}

bool IsCdc512Journal(const QString& journalCode, bool)
{
    const std::optional<QString> account = cdcjournalAccount(journalCode);
    if (!account || !account->startsWith(QLatin1String("512")))
        return false;
    const JlBankDetails details = GetJlBankDetails(journalCode);
    return details.bank == cdcjournalBank && !details.branch.isEmpty() && !details.key.isEmpty();
}

} // namespace kvb
