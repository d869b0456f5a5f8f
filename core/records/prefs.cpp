#include "core/records/prefs.h"

#include "core/users/currentuser.h"
#include "core/records/maindb.h"
#include "core/users/passwordhash.h"
#include "core/records/prefcatalogue.h"
#include "core/records/records.h"
#include "core/ini/rentproglink.h"
#include "platform/db/daoconstants.h"
#include "platform/db/field.h"
#include "platform/db/tabledef.h"
#include "platform/vb/conversions.h"
#include "platform/vb/error.h"
#include "platform/vb/strings.h"

namespace kvb {

namespace {

// Parameters whose every change is logged for the dashboard alert, under a fixed label.
constexpr qint32 prefsNoAccountant = 434;
constexpr qint32 prefsAccountantMail = 435;
constexpr int prefsParamChange = 4;
// Passwords of the two built-in profiles, kept only as hashes.
constexpr qint32 prefsAdminPassword = 39;
constexpr qint32 prefsConsultationPassword = 40;
constexpr int prefsAlertChange = 20;

// A password given in clear is stored as its hash; an empty one (no password) and a hash stay.
QString prefsStoredValue(qint32 num, const QString& value)
{
    const bool password = num == prefsAdminPassword || num == prefsConsultationPassword;
    return password && !value.isEmpty() && !IsPasswordHash(value) ? HashPassword(value) : value;
}

QString prefsText(const platform::db::Recordset& rs)
{
    return platform::Trim(platform::CStr(GetField(rs, QStringLiteral("PREF"))));
}

// An older MODIFPARAM, of 7 fields or fewer, has no room for the parameter audit.
bool prefsAuditTableReady()
{
    try {
        return MainDb().TableDefs()[QStringLiteral("MODIFPARAM")].Fields().Count() > 7;
    } catch (const platform::Error&) {
        return false;
    }
}

void prefsAddAuditRow(const QString& label, const QString& oldValue, const QString& newValue, int kind)
{
    // The accounting date, not the clock: a date that is not one raises to the caller.
    const platform::Variant date = platform::CDate(ReadPref(2));
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("MODIFPARAM"), platform::db::dbOpenDynaset,
                                                        platform::db::dbAppendOnly);
    AddNewRec(rs);
    SetField(rs, QStringLiteral("VAR"), label);
    SetField(rs, QStringLiteral("OLDVAL"), oldValue);
    SetField(rs, QStringLiteral("NEWVAL"), newValue);
    SetField(rs, QStringLiteral("DATE"), date);
    SetField(rs, QStringLiteral("USERREF"), CurrentUserRef());
    SetField(rs, QStringLiteral("TYPEMODIF"), kind);
    UpdateRec(rs, true);
}

} // namespace

QString ReadPref(qint32 num, platform::db::Database db)
{
    platform::db::Recordset prefs = PrefRs();
    if (prefs.isNothing())
        return QString();
    QString value;
    prefs.FindFirst(QStringLiteral("NUM=?"), {num});
    if (!prefs.NoMatch())
        value = prefsText(prefs);
    if (db.isNothing() || db.Name() == MainDb().Name())
        return value;
    const platform::db::Recordset other = db.OpenRecordset(
        QStringLiteral("SELECT * FROM PREF WHERE NUM=?"), platform::db::dbOpenSnapshot, {num});
    return other.Eof() ? value : prefsText(other);
}

platform::Variant WritePref(qint32 num, const QString& given)
{
    const QString value = prefsStoredValue(num, given);
    const QString description = PrefDescription(num);
    const bool audited = description.startsWith(QLatin1String("***")) && prefsAuditTableReady();

    platform::db::Recordset prefs = PrefRs();
    prefs.FindFirst(QStringLiteral("NUM=?"), {num});
    QString oldValue;
    if (!prefs.NoMatch()) {
        EditRec(prefs);
        oldValue = platform::CStr(GetField(prefs, QStringLiteral("PREF")));
    } else {
        // Only the row asked for is created: the numbers below it stay without rows.
        AddNewRec(prefs);
        if (platform::CLng(prefs.Value(u"NUM")) != num)
            SetField(prefs, QStringLiteral("NUM"), num);
    }
    SetField(prefs, QStringLiteral("PREF"), value);
    UpdateRec(prefs, true);

    const bool changed = platform::Trim(value) != platform::Trim(oldValue);
    if (audited && changed)
        prefsAddAuditRow(platform::Trim(platform::Mid(description, 4)), oldValue, value, prefsParamChange);
    if (changed && (num == prefsNoAccountant || num == prefsAccountantMail)) {
        const QString label = num == prefsNoAccountant ? QStringLiteral("Pas de comptable")
                                                       : QStringLiteral("Adresse e-mail du comptable");
        prefsAddAuditRow(label, oldValue, value, prefsAlertChange);
    }
    WriteRentProgState();
    return {};
}

} // namespace kvb
