#include "accounts/records/classtable.h"

#include "core/records/maindb.h"
#include "core/records/records.h"
#include "platform/db/recordset.h"
#include "platform/vb/conversions.h"

#include <algorithm>

namespace kvb {

namespace {

std::vector<ClassEntry>& classtableEntries()
{
    static std::vector<ClassEntry> entries;
    return entries;
}

bool classtableIsClient(const ClassEntry& entry)
{
    return entry.ncpt.startsWith(QLatin1String("41"));
}

} // namespace

std::vector<ClassEntry> OrderClasses(std::vector<ClassEntry> byNumber)
{
    if (byNumber.size() < 2)
        return byNumber;
    const auto firstClient = std::find_if(byNumber.begin(), byNumber.end(), classtableIsClient);
    if (firstClient != byNumber.end())
        std::rotate(byNumber.begin(), firstClient, byNumber.end());
    return byNumber;
}

void LoadClassesAux(platform::db::Database db)
{
    if (db.isNothing())
        db = MainDb();
    std::vector<ClassEntry> rows;
    platform::db::Recordset rs =
        db.OpenRecordset(QStringLiteral("SELECT LIB,NCPT,NUM FROM CPT WHERE TYPE=1 ORDER BY NCPT"));
    for (; !rs.Eof(); rs.MoveNext()) {
        rows.push_back({platform::CStr(GetField(rs, QStringLiteral("NCPT"))),
                        platform::CStr(GetField(rs, QStringLiteral("LIB"))),
                        qint32(platform::CLng(rs.Value("NUM")))});
    }
    rs.Close();
    SetClassesAux(OrderClasses(std::move(rows)));
}

void SetClassesAux(std::vector<ClassEntry> entries)
{
    classtableEntries() = std::move(entries);
}

int ClassCount()
{
    return int(classtableEntries().size());
}

const ClassEntry& ClassAt(int i)
{
    return classtableEntries().at(std::size_t(i - 1));
}

int FindClassEntry(const QString& code)
{
    const std::vector<ClassEntry>& entries = classtableEntries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].Code() == code)
            return int(i) + 1;
    }
    return 0;
}

QString GetRacineClasseClient()
{
    QString root;
    for (const ClassEntry& entry : classtableEntries()) {
        if (entry.Code() == QLatin1String("4100"))
            root = entry.Code();
    }
    if (!root.isEmpty())
        return root;
    for (const ClassEntry& entry : classtableEntries()) {
        if (entry.Code() == QLatin1String("4110"))
            root = entry.Code();
    }
    return root;
}

} // namespace kvb
