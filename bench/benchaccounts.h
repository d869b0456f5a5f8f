// The accounts the benchmarks put into their years: one CPT row, its NUM back.
#pragma once

#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "platform/db/files/database.h"
#include "platform/db/recordset/recordset.h"
#include "platform/db/files/workspace.h"
#include "schema/catalogue/newdatabase.h"

#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace kvbbench {

inline int AddAccount(platform::db::Database year, const QString& classe, const QString& ncpt, int type, const QString& jl)
{
    year.Execute("INSERT INTO CPT (CLASSE, NCPT, LIB, TYPE, JL, DEBIT, CREDIT) VALUES (?, ?, ?, ?, ?, 0, 0)",
                 {classe, ncpt, QStringLiteral("COMPTE %1").arg(ncpt), type, jl});
    platform::db::Recordset rs = year.OpenRecordset("SELECT MAX(NUM) AS LAST FROM CPT");
    const int num = int(rs.Value("LAST").number());
    rs.Close();
    return num;
}

// The benchmark program's temporary folder, kept for its run: its years and what its runs write.
inline QTemporaryDir& BenchFolder()
{
    static QTemporaryDir folder;
    return folder;
}

// A new year "KVB.MDB" in the benchmark's folder, its accounting date written, filled in one
// transaction while it is the main database, then closed; its path.
inline QString MakeBenchYear(const QString& accountingDate, const std::function<void(platform::db::Database&)>& fill)
{
    const QString made = BenchFolder().filePath(QStringLiteral("KVB.MDB"));
    platform::db::Database year = kvb::CreateAccountingYearDb(made);
    kvb::InstallMainDb(year);
    kvb::WritePref(kvb::Pref::DateComptable, accountingDate);
    platform::db::Workspace::Default().BeginTrans();
    fill(year);
    platform::db::Workspace::Default().CommitTrans();
    kvb::ForgetMainDb();
    year.Close();
    return made;
}

// A new year at path with those parameters written (the accounting date among them), closed again
// for the raw side to fill.
inline void CreateBenchYear(const QString& path, std::initializer_list<std::pair<int, const char*>> prefs)
{
    platform::db::Database year = kvb::CreateAccountingYearDb(path);
    kvb::InstallMainDb(year);
    for (const auto& [num, value] : prefs)
        kvb::WritePref(kvb::Pref(num), QString::fromUtf8(value));
    kvb::ForgetMainDb();
    year.Close();
}

// Client accounts of class 4110 numbered 1 to count, titled title(i); their NUMs in that order.
inline std::vector<int> AddClientAccounts(platform::db::Database year, int count, const std::function<QString(int)>& title)
{
    platform::db::Recordset cpt = year.OpenRecordset(QStringLiteral("CPT"), platform::db::dbOpenTable);
    std::vector<int> nums;
    for (int i = 1; i <= count; ++i) {
        cpt.AddNew();
        cpt.SetValue("NCPT", QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')));
        cpt.SetValue("CLASSE", QStringLiteral("4110"));
        cpt.SetValue("TYPE", platform::Variant::Integer(0));
        cpt.SetValue("LIB", title(i));
        nums.push_back(int(cpt.Value("NUM").number()));
        cpt.Update();
    }
    return nums;
}

} // namespace kvbbench
