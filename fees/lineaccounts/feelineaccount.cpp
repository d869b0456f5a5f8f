/*
 * Checks an account typed on a fee line by searching for it, reading the record found and testing
 * it against the permitted roots. VerifCptTaxe works on the caller's strings in place, and an
 * empty message with a false result means the search was given up.
 */
#include "fees/lineaccounts/feelineaccount.h"

#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/recordset/records.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

namespace {

// The roots of parameter 33, separated by "/".
bool feelineaccountAllowedRoot(const QString& ncpt)
{
    // Blank entries are skipped because every account starts with an empty root; a blank parameter
    // therefore permits no account.
    for (const QString& root : ReadPref(Pref::RacinesCompatiblesJl70).split(u'/')) {
        if (!root.trimmed().isEmpty() && ncpt.startsWith(root.trimmed()))
            return true;
    }
    return false;
}

QString feelineaccountLabel(QString title)
{
    // Plural and feminine forms before the words they hold, so that no letter is left behind.
    for (const char* word : {"IMPAIRS", "IMPAIRES", "IMPAIRE", "IMPAIR", "PAIRS", "PAIRES", "PAIRE", "PAIR", "()"})
        title.remove(QLatin1String(word));
    return title.trimmed();
}

} // namespace

bool VerifCptTaxe(QString& account, QString& label, QString& message, const FeeAccountSearch& findCpt)
{
    message.clear();
    QString suffix;
    QString search = account;
    if (search.endsWith(u'X') || search.endsWith(u'Y')) {
        suffix = search.right(1);
        // The letter is replaced by a zero for the search: "7061X" is looked up as "70610".
        search = search.chopped(1) + u'0';
    }
    const qint32 num = findCpt(search);
    if (num == 0)
        return false;
    platform::db::Recordset rs;
    if (num > 0)
        rs = MainDb().OpenRecordset(QStringLiteral("SELECT NCPT, LIB, CLASSE, TYPE FROM CPT WHERE NUM=?"), platform::db::dbOpenSnapshot, {num});
    // A negative result is tested first, as no recordset has been opened in that case. The label
    // is left as it was here.
    if (num < 0 || rs.Eof()) {
        message = QStringLiteral("Le compte ") + account + QStringLiteral(" n'existe pas !");
        account.clear();
        return false;
    }
    const QString ncpt = platform::CStr(GetField(rs, QStringLiteral("NCPT")));
    // Permitted accounts have an empty CLASSE, a TYPE of 0 and a listed root. On refusal the typed
    // account stays and the label is emptied, the reverse of the case above.
    if (!platform::CStr(GetField(rs, QStringLiteral("CLASSE"))).isEmpty() || platform::Val(platform::CStr(GetField(rs, QStringLiteral("TYPE")))) != 0 ||
        !feelineaccountAllowedRoot(ncpt)) {
        message = QStringLiteral("Ce numéro de compte n'est pas autorisé en taxe !");
        label.clear();
        return false;
    }
    // The letter takes the place of the last character: "70610" found for "7061X" becomes "7061X"
    // again.
    account = suffix.isEmpty() ? ncpt : ncpt.chopped(1) + suffix;
    label = feelineaccountLabel(platform::CStr(GetField(rs, QStringLiteral("LIB"))));
    return true;
}

} // namespace kvb
