#include "core/bank/details/journalbank.h"

#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/format/format.h"

namespace kvb {

JlBankDetails GetJlBankDetails(const QString& journalCode)
{
    JlBankDetails details;
    const QString journal = platform::Format(platform::Val(journalCode), QStringLiteral("00"));
    const platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE JL=?"),
                                                              platform::db::dbOpenSnapshot, {journal});
    if (rs.Eof())
        return details;
    const auto text = [&rs](const char* field) { return platform::CStr(GetField(rs, QString::fromLatin1(field))); };
    details.bank = text("BQ_CDBQ");
    details.branch = text("BQ_CDGUI");
    details.account = text("BQ_CPT");
    details.key = text("BQ_CLE");
    details.bankName = text("BQ_BANQUE");
    details.agency = text("BQ_AGENCE");
    details.iban = text("BQ_IBAN");
    details.bic = text("BQ_BIC");
    details.format = int(platform::Val(text("BQ_FORMAT")));
    return details;
}

bool IsJlBankComplete(const QString& journalCode)
{
    const JlBankDetails details = GetJlBankDetails(journalCode);
    return !details.bank.isEmpty() && !details.branch.isEmpty() && !details.account.isEmpty() && !details.key.isEmpty();
}

QString JlBankRefusal(const QString& journalCode)
{
    if (IsJlBankComplete(journalCode))
        return QString();
    return QStringLiteral("Le RIB/IBAN du journal ") + journalCode + QStringLiteral(" n'est pas valide !");
}

} // namespace kvb
