#include "core/records/prefs/prefs.h"
#include "core/records/prefs/yearprefs.h"

#include "core/records/recordset/auditrow.h"
#include "core/records/year/maindb.h"
#include "core/users/passwordhash.h"
#include "core/records/prefs/prefcatalogue.h"
#include "core/records/recordset/records.h"
#include "core/ini/rentproglink.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/recordset/field.h"
#include "platform/db/tabledefs/tabledef.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/error.h"
#include "platform/vb/strings/strings.h"

namespace kvb {

namespace {

// A password of the two built-in profiles given in clear is stored as its hash; an empty one (no
// password) and a hash stay.
QString prefsStoredValue(Pref num, const QString& value)
{
    const bool password = num == Pref::MotDePasseAdministrateur || num == Pref::MotDePasseConsultation;
    return password && !value.isEmpty() && !IsPasswordHash(value) ? HashPassword(value) : value;
}

QString prefsText(const platform::db::Recordset& rs)
{
    return platform::Trim(platform::CStr(GetField(rs, QStringLiteral("PREF"))));
}

// An older MODIFPARAM, of 7 fields or fewer, has no room for the parameter audit.
bool prefsAuditTableReady(platform::db::Database db)
{
    try {
        return db.TableDefs()[QStringLiteral("MODIFPARAM")].Fields().Count() > 7;
    } catch (const platform::Error&) {
        return false;
    }
}

// Writes parameter num into prefs (PREF rows, on the parameter's row when found) and audits the
// change in db's MODIFPARAM.
void prefsStore(platform::db::Recordset prefs, bool found, platform::db::Database db, Pref num, const QString& given)
{
    const qint32 number = static_cast<qint32>(num);
    const QString value = prefsStoredValue(num, given);
    const QString description = PrefDescription(number);
    const bool audited = description.startsWith(QLatin1String("***")) && prefsAuditTableReady(db);

    QString oldValue;
    if (found) {
        EditRec(prefs);
        oldValue = platform::CStr(GetField(prefs, QStringLiteral("PREF")));
    } else {
        // Only the row asked for is created: the numbers below it stay without rows.
        AddNewRec(prefs);
        if (platform::CLng(prefs.Value(u"NUM")) != number)
            SetField(prefs, QStringLiteral("NUM"), number);
    }
    SetField(prefs, QStringLiteral("PREF"), value);
    UpdateRec(prefs, true);

    const bool changed = platform::Trim(value) != platform::Trim(oldValue);
    if (audited && changed)
        AddModifParamRow(platform::Trim(platform::Mid(description, 4)), oldValue, value, auditkind::ParamChange, db);
    if (changed && (num == Pref::AlerteTdbPasDeComptable || num == Pref::AlerteTdbEmailComptable)) {
        const QString label = num == Pref::AlerteTdbPasDeComptable ? QStringLiteral("Pas de comptable")
                                                                   : QStringLiteral("Adresse e-mail du comptable");
        AddModifParamRow(label, oldValue, value, auditkind::AlertChange, db);
    }
}

} // namespace

QString ReadPref(Pref num, platform::db::Database db)
{
    const qint32 number = static_cast<qint32>(num);
    platform::db::Recordset prefs = PrefRs();
    if (prefs.isNothing())
        return QString();
    QString value;
    prefs.FindFirst(QStringLiteral("NUM=?"), {number});
    if (!prefs.NoMatch())
        value = prefsText(prefs);
    if (db.isNothing() || db.Name() == MainDb().Name())
        return value;
    const platform::db::Recordset other = db.OpenRecordset(
        QStringLiteral("SELECT * FROM PREF WHERE NUM=?"), platform::db::dbOpenSnapshot, {number});
    return other.Eof() ? value : prefsText(other);
}

platform::Variant WritePref(Pref num, const QString& value)
{
    platform::db::Recordset prefs = PrefRs();
    prefs.FindFirst(QStringLiteral("NUM=?"), {static_cast<qint32>(num)});
    prefsStore(prefs, !prefs.NoMatch(), MainDb(), num, value);
    WriteRentProgState();
    return {};
}

platform::Variant WritePrefIn(platform::db::Database db, Pref num, const QString& value)
{
    if (db.isNothing() || db.Name() == MainDb().Name())
        return WritePref(num, value);
    platform::db::Recordset prefs = db.OpenRecordset(QStringLiteral("SELECT * FROM PREF WHERE NUM=?"),
                                                     platform::db::dbOpenDynaset, {static_cast<qint32>(num)});
    // The rent-management program reads the open database alone: nothing of its state changes.
    prefsStore(prefs, !prefs.Eof(), db, num, value);
    prefs.Close();
    return {};
}

} // namespace kvb
