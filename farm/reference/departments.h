// The departments the office works in (DEPARTEMENT): the lines the department lists show, their
// writing, and what keeps one from being deleted.
#pragma once

#include "platform/db/files/database.h"

#include <QString>
#include <vector>

namespace kvb::farm {

struct DepartmentLine {
    qint32 num = 0;
    QString text; // trimmed NODEP, " - ", LIB
};

// Every department ordered by number.
std::vector<DepartmentLine> DepartmentLines(platform::db::Database db);

QString DepartmentLineText(const QString& nodep, const QString& lib);

struct Department {
    qint32 num = 0; // 0 until saved
    QString nodep;
    QString lib;
};

// Department num, or one with num 0 when there is none.
Department ReadDepartment(platform::db::Database db, qint32 num);
// Adds (num 0) or edits the row; answers its NUM.
qint32 SaveDepartment(platform::db::Database db, const Department& department);

// Why the department may not be deleted, in the order asked: commodities defined for it, then a
// lease naming it in one of its six rent lines; empty when nothing holds it.
QString DepartmentDeleteRefusal(platform::db::Database db, qint32 num);
void DeleteDepartment(platform::db::Database db, qint32 num);

} // namespace kvb::farm
