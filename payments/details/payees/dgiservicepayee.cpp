/*
 * Decides from the account's row in the main database whether tax services are offered, then fills
 * the form from the chosen service's row in the reference database. The two functions share no
 * state: the caller passes the service's code to the second. Both answer false when their row does
 * not exist.
 */
#include "payments/details/payees/dgiservicepayee.h"

#include "core/places/sidedatabases.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/recordset/records.h"
#include "core/settings/globalsettings.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/error.h"

namespace kvb {

namespace {

QString dgiText(const platform::db::Recordset& rs, const char* field)
{
    return platform::CStr(GetField(rs, QString::fromLatin1(field))).trimmed();
}

} // namespace

bool OffersDgiServices(qint32 account)
{
    if (platform::Val(ReadPref(Pref::AbonneCdcnetEdi)) != 1)
        return false;
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT CLASSE, NCPT FROM CPT WHERE NUM=?"), platform::db::dbOpenSnapshot, {account});
    if (rs.Eof())
        return false;
    const QString classe = dgiText(rs, "CLASSE");
    const QString number = dgiText(rs, "NCPT");
    rs.Close();
    // The account number counts only when the class is empty: an account 4421 with class "40" is
    // not offered the services.
    return classe.startsWith(QLatin1String("41"))
           || (classe.isEmpty() && (number.startsWith(QLatin1String("4421")) || number.startsWith(QLatin1String("4428"))));
}

bool ApplyDgiServicePayee(const QString& code, const QString& piece, PaymentDetailsForm& form)
{
    using namespace dlcr2field;
    // Set before any lookup, so the form keeps this choice even when the function returns false.
    form.ibanForm = Settings().EdiVersion >= QLatin1String("8.5") && piece != QLatin1String("M");
    platform::db::Database reference = ReferenceDb();
    if (reference.isNothing() || !reference.IsOpen())
        return false;
    try {
        platform::db::Recordset rs =
            reference.OpenRecordset(QStringLiteral("SELECT * FROM SAGES WHERE CODE=?"), platform::db::dbOpenSnapshot, {code});
        if (rs.Eof())
            return false;
        const QString name = dgiText(rs, "NOMCH");
        form.text[Iban] = dgiText(rs, "IBAN_ELEC");
        form.text[Bic] = dgiText(rs, "BIC");
        form.text[Country] = QStringLiteral("FR");
        form.text[BankCode] = dgiText(rs, "CDBQ");
        form.text[BranchCode] = dgiText(rs, "CDGUI");
        form.text[AccountNumber] = dgiText(rs, "COMPTE2");
        form.text[RibKey] = dgiText(rs, "CLE2");
        form.text[BankName] = QStringLiteral("BANQUE DE FRANCE");
        // Cleared because the service gives no branch name, and the previous payee's would
        // otherwise stay beside the new bank.
        form.text[Branch].clear();
        form.text[Beneficiary] = dgiText(rs, "CODE") + QLatin1Char(' ') + name;
        // Only the first address line and the first payee line are written; the others keep what
        // they held.
        form.text[Adr1] = name;
        form.text[Ord1] = name;
        form.text[AccountType].clear();
        rs.Close();
        return true;
    } catch (const platform::Error&) {
        // A database error gets the same answer as an unknown code, so the caller needs no handler
        // of its own for it.
        return false;
    }
}

} // namespace kvb
