/*
 * Builds upgrade steps from structure changes, parameter writes and hand-written work, and gives
 * that work its gates, row copies and queries. The Add functions run nothing themselves: they
 * store a closure that the chain calls later, on whatever database is then open. A closure records
 * its version last, so an exception on the way leaves the version as it was. What else survives a
 * failure depends on the kind of step, because some parts run outside the transaction.
 */
#include "schema/upgrade/chain/upgradestepkit.h"

#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/recordset/records.h"
#include "platform/db/recordset/field.h"
#include "core/settings/amountsettings.h"
#include "platform/db/statements/transaction.h"
#include "platform/vb/variant/conversions.h"
#include "schema/upgrade/log/upgradeerrors.h"
#include "schema/upgrade/chain/upgradestructure.h"
#include "schema/upgrade/chain/upgradeversion.h"

#include <QHash>

namespace kvb {

namespace {

QHash<qint32, QStringList>& upgradestepkitOfficeNames()
{
    static QHash<qint32, QStringList> names;
    return names;
}

QHash<qint32, QStringList>& upgradestepkitOfficeTexts()
{
    static QHash<qint32, QStringList> texts;
    return texts;
}

// An empty list leaves the step with nothing held.
void upgradestepkitHold(QHash<qint32, QStringList>& held, qint32 step, const QStringList& list)
{
    if (list.isEmpty())
        held.remove(step);
    else
        held.insert(step, list);
}

} // namespace

void WritePrefs(const PrefValues& values)
{
    for (const auto& [num, value] : values)
        WritePref(Pref(num), value);
}

QString PrefText(qint32 num)
{
    return ReadPref(Pref(num));
}

bool AccountingYearIs(const QString& year)
{
    // With parameter 2 at "31/12/2004" the text compared is "2004", so year has to be given with
    // four digits: "04" does not match.
    return PrefText(2).right(4) == year;
}

void SetOfficeRepairNames(qint32 step, const QStringList& names)
{
    upgradestepkitHold(upgradestepkitOfficeNames(), step, names);
}

bool OfficeRepairApplies(qint32 step, OfficeMatch match)
{
    const QString office = PrefText(1);
    for (const QString& name : upgradestepkitOfficeNames().value(step)) {
        // An empty name would match any office, since startsWith and contains are true for an
        // empty string.
        if (name.isEmpty())
            continue;
        // The three comparisons are case-sensitive.
        const bool applies = match == OfficeMatch::Equals       ? office == name
                             : match == OfficeMatch::BeginsWith ? office.startsWith(name)
                                                                : office.contains(name);
        if (applies)
            return true;
    }
    return false;
}

void SetOfficeRepairTexts(qint32 step, const QStringList& texts)
{
    upgradestepkitHold(upgradestepkitOfficeTexts(), step, texts);
}

QString OfficeRepairText(qint32 step, int index)
{
    // Both lookups fall back to a default: a step with no texts gives an empty list, and an index
    // outside the list an empty string.
    return upgradestepkitOfficeTexts().value(step).value(index);
}

void RunStepInTransaction(qint32 version, const std::function<void()>& work)
{
    RunInTransaction([&] {
        work();
        // Recorded inside the transaction, after the work: were it outside, a failure between the
        // two could leave the work done and the step still due.
        RecordDbVersion(version);
    });
}

void RunInTransaction(const std::function<void()>& work)
{
    try {
        platform::db::RunInTransaction(work);
    } catch (...) {
        // The parameter recordset may hold what the rollback undid.
        PrefRs().Requery();
        // Thrown on so that the step ends here and the chain logs the cause.
        throw;
    }
}

void AddSchemaPrefsStep(UpgradeStepTable& steps, qint32 version, const PrefValues& values, UpgradeErrors errors)
{
    // Captures copies, as the step runs long after this call has returned.
    const auto work = [version, values, errors] {
        ApplySchemaStep(MainDb(), version, errors);
        WritePrefs(values);
    };
    if (errors == UpgradeErrors::Reported) {
        AddTransactedStep(steps, version, work);
        return;
    }
    // With errors ignored there is no transaction: if a parameter cannot be written, the structure
    // and the parameters before it stay, and the version is not recorded.
    steps.Add(version, [version, work] {
        work();
        RecordDbVersion(version);
    });
}

void AddPrefsStep(UpgradeStepTable& steps, qint32 version, const PrefValues& values)
{
    // Also without a transaction, so a failure midway keeps the parameters already written.
    steps.Add(version, [version, values] {
        WritePrefs(values);
        RecordDbVersion(version);
    });
}

void AddTransactedStep(UpgradeStepTable& steps, qint32 version, std::function<void()> work)
{
    steps.Add(version, [version, work = std::move(work)] { RunStepInTransaction(version, work); });
}

void AddSchemaThenTransactedStep(UpgradeStepTable& steps, qint32 version, std::function<void()> work)
{
    steps.Add(version, [version, work = std::move(work)] {
        // Outside the transaction: a rollback of the work does not undo the structure, which a
        // later run of the step then finds already there.
        ApplySchemaStep(MainDb(), version);
        RunStepInTransaction(version, work);
    });
}

void AddSchemaUpdatesStep(UpgradeStepTable& steps, qint32 version, const QStringList& updates,
                          std::function<void()> work)
{
    steps.Add(version, [version, updates, work = std::move(work)] {
        ApplySchemaStep(MainDb(), version);
        // Run one by one before the transaction, so one failing update does not stop the next.
        // They are repeated if the work fails and the step runs again, so they must bear being run
        // twice.
        for (const QString& sql : updates)
            ExecIgnored(MainDb(), sql);
        RunStepInTransaction(version, [&work] {
            // Without work the transaction holds just the version record; calling an empty
            // function would throw.
            if (work)
                work();
        });
    });
}

int AccountingYear()
{
    return PrefText(2).right(4).toInt();
}

// Source must stand on the row to copy, as its current values are read. Fields are paired by name
// regardless of case; those the source alone has are dropped.
void AddRowCopy(const QString& table, const platform::db::Recordset& source, bool withNum,
                const std::function<void(platform::db::Recordset&)>& adjust)
{
    platform::db::Recordset target = MainDb().OpenRecordset(table, platform::db::dbOpenTable);
    const platform::db::FieldCollection own = target.Fields();
    const platform::db::FieldCollection theirs = source.Fields();
    AddNewRec(target);
    for (int f = 0; f < own.Count(); ++f) {
        const QString name = own[f].Name();
        if (!withNum && name.compare(u"NUM", Qt::CaseInsensitive) == 0)
            continue;
        // The name is looked for first, so a field the source lacks is passed over and stays as
        // AddNewRec left it.
        for (int g = 0; g < theirs.Count(); ++g) {
            if (theirs[g].Name().compare(name, Qt::CaseInsensitive) == 0) {
                target.SetValue(name, source.Value(name));
                break;
            }
        }
    }
    // Called after the copy, so its values win over those of the source.
    if (adjust)
        adjust(target);
    UpdateRec(target, true);
    target.Close();
}

platform::Variant FirstValue(const QString& sql, const QString& field, const QList<platform::Variant>& parameters)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(sql, platform::db::dbOpenSnapshot, parameters);
    // Empty tells a query without rows from a row found, whose value is returned as read.
    return rs.Eof() ? platform::Variant() : rs.Value(field);
}

double NumberOrZero(const platform::Variant& value)
{
    return value.isNull() || value.isEmpty() ? 0.0 : platform::CDbl(value);
}

qint64 CountRows(const QString& fromWhere, const QList<platform::Variant>& parameters)
{
    // The text must begin with its FROM: "FROM MODIFPARAM" becomes "SELECT COUNT(*) AS N FROM
    // MODIFPARAM".
    return qint64(NumberOrZero(FirstValue(QStringLiteral("SELECT COUNT(*) AS N ") + fromWhere, QStringLiteral("N"), parameters)));
}

namespace {

QString upgradestepkitVariableText(const platform::db::Recordset& variable)
{
    // Value and date joined by a semicolon, the form that both OLDVAL and NEWVAL take.
    return platform::CStr(GetField(variable, QStringLiteral("VALVAR"))) + QLatin1Char(';')
           + platform::CStr(GetField(variable, QStringLiteral("VALDATE")));
}

} // namespace

// The query must give an updatable row with the fields set below; if it finds several, the first
// is rewritten. NOMVAR is written too, so a query on another name renames the variable.
void WriteAuditedTariffVariable(const QString& query, const QList<platform::Variant>& parameters, const QString& name,
                                const QString& value, const platform::Variant& date, std::optional<int> type)
{
    platform::db::Recordset audit = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM MODIFPARAM"), platform::db::dbOpenDynaset);
    AddNewRec(audit);
    platform::db::Recordset rs = MainDb().OpenRecordset(query, platform::db::dbOpenDynaset, parameters);
    if (rs.Eof()) {
        AddNewRec(rs);
        SetField(audit, QStringLiteral("OLDVAL"), QStringLiteral("Nouvelle variable"));
    } else {
        EditRec(rs);
        // Has to be read before the fields below are overwritten, or the former value is lost.
        SetField(audit, QStringLiteral("OLDVAL"), upgradestepkitVariableText(rs));
    }
    SetField(rs, QStringLiteral("NOMVAR"), name);
    SetField(rs, QStringLiteral("VALVAR"), value);
    SetField(rs, QStringLiteral("VALDATE"), date);
    // Without a type, a rewritten row keeps the TYPE it had.
    if (type)
        SetField(rs, QStringLiteral("TYPE"), *type);
    SetField(audit, QStringLiteral("VAR"), name);
    // Read back from the row being edited, so it must follow the three writes above.
    SetField(audit, QStringLiteral("NEWVAL"), upgradestepkitVariableText(rs));
    // Converted before either row is saved: a parameter 2 that is no date fails here with nothing
    // written.
    SetField(audit, QStringLiteral("DATE"), platform::CDate(PrefText(2)));
    UpdateRec(audit, true);
    // Nothing here joins the two saves; a transaction opened by the caller is what undoes the
    // audit row if this one fails.
    UpdateRec(rs, true);
    rs.Close();
    audit.Close();
}

} // namespace kvb
