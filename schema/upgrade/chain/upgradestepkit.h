// What the hand-written upgrade steps share: parameter lists written in order, the year and
// office gates, the rounding to the amount format, and the transaction that makes a step's work
// and the record of its version stand or fall together.
#pragma once

#include "platform/db/files/database.h"
#include "schema/upgrade/chain/upgradesteptable.h"
#include "schema/upgrade/chain/upgradestructure.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace kvb {

// (parameter number, value) pairs.
using PrefValues = std::vector<std::pair<qint32, QString>>;

// Parameters written in the order given, each through WritePref.
void WritePrefs(const PrefValues& values);
QString PrefText(qint32 num);

// The accounting year is year: parameter 2 ends with it.
bool AccountingYearIs(const QString& year);

// The office repairs of the early steps are keyed to office names held here, empty as shipped:
// a repair runs only when parameter 1 equals (begins with, contains) one of the names listed for
// its step.
enum class OfficeMatch { Equals, BeginsWith, Contains };
void SetOfficeRepairNames(qint32 step, const QStringList& names); // tests alone: none ship
bool OfficeRepairApplies(qint32 step, OfficeMatch match);
// What a repair needs beyond the office's name (a label pattern, a name to write), held beside
// the names, empty as shipped; "" for an index not given.
void SetOfficeRepairTexts(qint32 step, const QStringList& texts); // tests alone: none ship
QString OfficeRepairText(qint32 step, int index);

// Runs work in one transaction: a failure rolls it back and goes to the caller.
void RunInTransaction(const std::function<void()>& work);

// Runs work, then records version, in one transaction: a failure rolls everything back (nothing
// half done stays, the version is not recorded) and goes on to the chain, which logs it.
void RunStepInTransaction(qint32 version, const std::function<void()>& work);

// A step whose work is the schema data's structure, then the parameters in order. Reported: the
// structure's first failure ends the step, which then leaves nothing (one transaction).
void AddSchemaPrefsStep(UpgradeStepTable& steps, qint32 version, const PrefValues& values,
                        UpgradeErrors errors = UpgradeErrors::Ignored);
// A step that only writes parameters.
void AddPrefsStep(UpgradeStepTable& steps, qint32 version, const PrefValues& values);
// A hand-written step run in its transaction.
void AddTransactedStep(UpgradeStepTable& steps, qint32 version, std::function<void()> work);
// The schema data's structure of the step with errors ignored, then its hand-written work in
// its transaction.
void AddSchemaThenTransactedStep(UpgradeStepTable& steps, qint32 version, std::function<void()> work);

// The schema data's structure of the step and the updates that fill its new fields, each with
// errors ignored; then work, if any, and the record of the version in one transaction.
void AddSchemaUpdatesStep(UpgradeStepTable& steps, qint32 version, const QStringList& updates,
                          std::function<void()> work = {});

// The accounting year (last four characters of parameter 2) as a number; 0 when it is none.
int AccountingYear();

// A new row of table in the open database with every field of source of the same name; NUM too
// unless withNum is false (the counter then gives one); adjust, when given, changes it before it
// is saved with the hooks.
void AddRowCopy(const QString& table, const platform::db::Recordset& source, bool withNum,
                const std::function<void(platform::db::Recordset&)>& adjust = {});

// One value of the first row of a query on the open database, with bound parameters; Empty when
// the query gives no row.
platform::Variant FirstValue(const QString& sql, const QString& field, const QList<platform::Variant>& parameters = {});

// A number read from a query or a record: Null and Empty count as 0.
double NumberOrZero(const platform::Variant& value);
// The rows of "SELECT COUNT(*) AS N FROM …" with bound parameters.
qint64 CountRows(const QString& fromWhere, const QList<platform::Variant>& parameters = {});

// A tariff variable written with its audit row in MODIFPARAM: the row that query finds is
// rewritten (the audit keeps its former value and date), or one is added ("Nouvelle variable");
// the audit row, dated with the accounting date, is saved first, then the variable. type, when
// given, is the variable's TYPE.
void WriteAuditedTariffVariable(const QString& query, const QList<platform::Variant>& parameters, const QString& name,
                                const QString& value, const platform::Variant& date, std::optional<int> type = {});

} // namespace kvb
