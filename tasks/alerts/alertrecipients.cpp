/*
 * Keeps the office holders' addresses in TDBALERTEDEST and assembles the recipients of a coverage
 * alert from them, the accountant's parameter and the Chamber's address. The three methods that
 * change a row write its audit entry in the same transaction, so neither is kept without the
 * other. LoadAlertRecipients reads the rows afresh at each call and reports a gap through valid
 * and a placeholder text, not through an error.
 */
#include "tasks/alerts/alertrecipients.h"

#include "core/records/recordset/auditrow.h"
#include "core/records/recordset/fieldcolumns.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/text/addresses/emailaddress.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/statements/transaction.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

namespace {

const Pref alertrecipientsNoAccountant = Pref(434);
const Pref alertrecipientsAccountant = Pref(435);

QString alertrecipientsEmailOf(qint32 num)
{
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT EMAIL FROM TDBALERTEDEST WHERE NUM=?"), platform::db::dbOpenSnapshot, {num});
    // A missing row and a null address both read as "", which becomes the audit's former value.
    const QString email = rs.Eof() || rs.Value(0).isNull() ? QString() : platform::CStr(rs.Value(0));
    rs.Close();
    return email;
}

} // namespace

QList<AlertDest> AlertDestRows(platform::db::Database db)
{
    // A caller that passes no database, or a closed one, gets the rows of the main database.
    if (!db.IsOpen())
        db = MainDb();
    QList<AlertDest> rows;
    platform::db::Recordset rs =
        db.OpenRecordset(QStringLiteral("SELECT NUM, EMAIL FROM TDBALERTEDEST ORDER BY NUM"), platform::db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext())
        rows.append({qint32(platform::CDbl(rs.Value(0))), rs.Value(1).isNull() ? QString() : platform::CStr(rs.Value(1))});
    rs.Close();
    return rows;
}

bool HasAlertDest()
{
    // One row is enough for the answer, so the query does not fetch the rest.
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT TOP 1 NUM FROM TDBALERTEDEST"), platform::db::dbOpenSnapshot);
    const bool any = !rs.Eof();
    rs.Close();
    return any;
}

bool IsAlertDestComplete()
{
    if (!HasAlertDest())
        return false;
    // The statement that there is no accountant is tested first and makes the address irrelevant.
    return ReadPref(alertrecipientsNoAccountant) == QLatin1String("1") || IsEmailValid(ReadPref(alertrecipientsAccountant));
}

qint32 AddAlertDest(const QString& email)
{
    qint32 num = 0;
    platform::db::RunInTransaction([&] {
        platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("TDBALERTEDEST"), platform::db::dbOpenTable);
        rs.AddNew();
        rs.SetValue(u"EMAIL", email);
        // NUM is read between AddNew and Update, while the new row is still the one being edited;
        // after Update a DAO recordset does not stand on the added row.
        num = qint32(ValueNumber(rs.Value(u"NUM")));
        rs.Update();
        rs.Close();
        AddModifParamRow(QStringLiteral("Ajout d'un notaire titulaire"), QString(), email, auditkind::AlertChange);
    });
    return num;
}

void ChangeAlertDest(qint32 num, const QString& email)
{
    platform::db::RunInTransaction([&] {
        // The old address must be read before the UPDATE, or the audit would show the new one
        // twice.
        const QString before = alertrecipientsEmailOf(num);
        // dbFailOnError turns a failed statement into an error, so the audit row below is not
        // reached.
        MainDb().Execute(QStringLiteral("UPDATE TDBALERTEDEST SET EMAIL=? WHERE NUM=?"), {email, num}, platform::db::dbFailOnError);
        AddModifParamRow(QStringLiteral("Modification d'un notaire titulaire"), before, email, auditkind::AlertChange);
    });
}

void DeleteAlertDest(qint32 num)
{
    platform::db::RunInTransaction([&] {
        // Once the row is deleted its address can no longer be read, so it is taken first for the
        // audit.
        const QString before = alertrecipientsEmailOf(num);
        MainDb().Execute(QStringLiteral("DELETE FROM TDBALERTEDEST WHERE NUM=?"), {num}, platform::db::dbFailOnError);
        // The label keeps the old program's spelling: the audit lists filter on it.
        AddModifParamRow(QStringLiteral("Supression d'un notaire titulaire"), before, QString(), auditkind::AlertChange);
    });
}

AlertRecipients LoadAlertRecipients(int state, const QString& chamberAddress)
{
    AlertRecipients recipients;
    QString accountant;
    // An unset parameter counts as "0": an accountant is expected, and a missing address makes the
    // list invalid.
    if (ReadPref(alertrecipientsNoAccountant) == QLatin1String("0") || ReadPref(alertrecipientsNoAccountant).isEmpty()) {
        accountant = ReadPref(alertrecipientsAccountant);
        if (!IsEmailValid(accountant)) {
            accountant = QStringLiteral("<adresse e-mail du comptable invalide ou manquante>");
            recipients.valid = false;
        }
    }
    QStringList holders;
    for (const AlertDest& row : AlertDestRows())
        holders << row.email;
    QString holdersText = holders.join(u';');
    // The placeholder stands where the addresses would, so the list box shows what is missing.
    if (holders.isEmpty()) {
        holdersText = QStringLiteral("<adresse e-mail du notaire titulaire manquante>");
        recipients.valid = false;
    }
    const QString others = accountant + u';' + holdersText;
    // In state 2 the Chamber takes the "To" line and everyone else moves to "Cc"; otherwise
    // chamberAddress is not used and "Cc" stays empty.
    if (state == 2) {
        recipients.to = chamberAddress;
        recipients.cc = others;
    } else {
        recipients.to = others;
    }
    for (const QString& list : {recipients.to, recipients.cc}) {
        // Without an accountant the joined text begins with ";", as in ";a;b". Skipping empty
        // parts gives the items a and b with no blank line before them.
        for (const QString& item : list.split(u';', Qt::SkipEmptyParts))
            recipients.items << item;
    }
    return recipients;
}

} // namespace kvb
