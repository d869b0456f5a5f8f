/*
 * Reads the highest account key and renumbers general accounts from root + 00 to root + 99 in the
 * open year's database. The renumbering finds the source row, checks that the target number is
 * free, and only then edits. Each recordset is closed before its function returns or its loop
 * moves on.
 */
#include "accounts/lookup/cptnumbers.h"

#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/conversions.h"

#include <QDebug>

namespace kvb {

namespace {

// A general account may hold NULL or an empty class, and in SQL a comparison with '' alone misses
// NULL.
const QString cptnumbersGeneral = QStringLiteral("(CLASSE IS NULL OR CLASSE='')");

bool cptnumbersGeneralExists(const QString& ncpt)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT NUM FROM CPT WHERE NCPT=? AND ") + cptnumbersGeneral, 0, {ncpt});
    const bool found = !rs.Eof();
    rs.Close();
    return found;
}

} // namespace

qint32 GetLastCptNum()
{
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT TOP 1 NUM FROM CPT ORDER BY NUM DESC"));
    // An empty table has no row to read, hence the test before Value.
    const qint32 num = rs.Eof() ? 0 : qint32(platform::CLng(rs.Value("NUM")));
    rs.Close();
    return num;
}

void RenameCptRacineClasse(const QString& roots)
{
    // Leading, trailing or doubled slashes give no empty root, which would otherwise look for an
    // account numbered 00.
    for (const QString& root : roots.split(u'/', Qt::SkipEmptyParts)) {
        // TYPE<>1 isn't true for NULL, so rows without a type need their own test.
        platform::db::Recordset rs = MainDb().OpenRecordset(
            QStringLiteral("SELECT * FROM CPT WHERE NCPT=? AND (TYPE<>1 OR TYPE IS NULL) AND ") + cptnumbersGeneral, 0,
            {root + QStringLiteral("00")});
        if (rs.Eof()) {
            rs.Close();
            continue;
        }
        // Two general accounts under one number would make every lookup by number ambiguous.
        if (cptnumbersGeneralExists(root + QStringLiteral("99"))) {
            qWarning() << "RenameCptRacineClasse:" << root + QStringLiteral("00") << "kept, since"
                       << root + QStringLiteral("99") << "exists";
            rs.Close();
            continue;
        }
        // When EditRec refuses, the account keeps its number and the loop goes on with the next
        // root.
        if (EditRec(rs)) {
            SetField(rs, QStringLiteral("NCPT"), root + QStringLiteral("99"));
            UpdateRec(rs, false);
        }
        rs.Close();
    }
}

} // namespace kvb
