// The accounts the benchmarks put into their years: one CPT row, its NUM back.
#pragma once

#include "platform/db/database.h"
#include "platform/db/recordset.h"

#include <QString>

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

} // namespace kvbbench
