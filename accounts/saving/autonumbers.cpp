#include "accounts/saving/autonumbers.h"

#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/strings/strings.h"

#include <algorithm>
#include <optional>
#include <set>

namespace kvb {

namespace {

constexpr int autonumbersSequences = 1000;

struct AutoNumberRange {
    qint32 num = 0;
    int index = 0;
    int lastNum = 0;
};

// The range the title belongs to: the row before the first whose ALPHA sorts after the title
// (Jet's text order), the last row when none does, the first row when the title sorts first.
std::optional<AutoNumberRange> autonumbersRangeOf(const QString& title)
{
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT NUM, ALPHA, NUMINDEX, LASTNUM FROM CPTNUM ORDER BY ALPHA,NUMINDEX"),
                               platform::db::dbOpenSnapshot);
    std::optional<AutoNumberRange> previous;
    std::optional<AutoNumberRange> chosen;
    for (; !rs.Eof(); rs.MoveNext()) {
        const AutoNumberRange row{qint32(platform::CLng(rs.Value(u"NUM"))),
                                  int(platform::Val(platform::CStr(GetField(rs, QStringLiteral("NUMINDEX"))))),
                                  int(platform::Val(platform::CStr(GetField(rs, QStringLiteral("LASTNUM")))))};
        const QString alpha = platform::CStr(GetField(rs, QStringLiteral("ALPHA")));
        if (platform::StrComp(alpha, title, platform::vbDatabaseCompare) > 0) {
            // A found row of index 1 or less is the first range; a row before it takes the title
            // otherwise, or the found row itself when it is the first of the table.
            chosen = row.index > 1 && previous ? *previous : row;
            break;
        }
        previous = row;
    }
    rs.Close();
    return chosen ? chosen : previous;
}

QString autonumbersText(int index, int sequence)
{
    return QStringLiteral("%1%2").arg(index, 3, 10, QLatin1Char('0')).arg(sequence, 3, 10, QLatin1Char('0'));
}

// The sequences of an index that a class account already has, read at once.
std::set<int> autonumbersTaken(int index)
{
    const QString low = autonumbersText(index, 0);
    const QString high = autonumbersText(index, 999);
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT NCPT FROM CPT WHERE CLASSE<>'' AND NCPT>=? AND NCPT<=?"), platform::db::dbOpenSnapshot,
        {low, high});
    std::set<int> taken;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString ncpt = platform::CStr(GetField(rs, QStringLiteral("NCPT")));
        if (ncpt.length() == 6)
            taken.insert(ncpt.right(3).toInt());
    }
    rs.Close();
    return taken;
}

int autonumbersHighestIndex()
{
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT MAX(NUMINDEX) AS HIGHEST FROM CPTNUM"), 0);
    const int highest = rs.Eof() ? 0 : int(platform::Val(platform::CStr(GetField(rs, QStringLiteral("HIGHEST")))));
    rs.Close();
    return highest;
}

} // namespace

QString GetNextNCptMeca(const QString& title)
{
    // No range row: the first index, its row NUM 0 matching no row to move.
    const AutoNumberRange range = autonumbersRangeOf(title).value_or(AutoNumberRange{0, 1, 0});
    int sequence = range.lastNum + 1 >= autonumbersSequences ? 1 : range.lastNum + 1;
    int index = range.index;
    int wraps = 0;
    std::set<int> taken = autonumbersTaken(index);
    while (taken.contains(sequence)) {
        if (++sequence < autonumbersSequences)
            continue;
        // First wrap: the numbers freed below LASTNUM; then a new index above every range.
        ++wraps;
        sequence = 1;
        if (wraps == 1)
            continue;
        index = wraps == 2 ? std::max(autonumbersHighestIndex(), range.index) + 1 : index + 1;
        taken = autonumbersTaken(index);
    }
    if (index > range.index && range.num != 0)
        MainDb().Execute(QStringLiteral("UPDATE CPTNUM SET NUMINDEX=? WHERE NUM=?"), {index, range.num});
    return autonumbersText(index, sequence);
}

void RaiseCptNumLastNum(const QString& accountCode)
{
    // "CCCC-IIISSS": the index is characters 6 to 8, the sequence the last three.
    const int index = int(platform::Val(accountCode.mid(5, 3)));
    const int sequence = int(platform::Val(accountCode.right(3)));
    MainDb().Execute(QStringLiteral("UPDATE CPTNUM SET LASTNUM=? WHERE NUMINDEX=? AND (LASTNUM<? OR LASTNUM IS NULL)"),
                     {sequence, index, sequence});
}

} // namespace kvb
