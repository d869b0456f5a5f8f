#include "accounts/lookup/pcnchart.h"

#include "platform/db/values/daoconstants.h"
#include "platform/db/recordset/recordset.h"
#include "platform/db/tabledefs/tabledef.h"
#include "platform/vb/variant/conversions.h"

#include <QHash>

namespace kvb {

namespace {

// Numbers of six digits and more are the deepest level of the chart.
constexpr int pcnchartDeepest = 6;

struct PcnchartEntry {
    QString ncpt;
    QString lib;
};

QString pcnchartText(const platform::Variant& value)
{
    return platform::IsNull(value) ? QString() : platform::CStr(value);
}

std::vector<PcnchartEntry> pcnchartWholeTable(platform::db::Database reference)
{
    std::vector<PcnchartEntry> entries;
    platform::db::Recordset rs =
        reference.OpenRecordset(QStringLiteral("SELECT NCPT, LIB FROM PCN ORDER BY NCPT"), platform::db::dbOpenSnapshot);
    while (!rs.Eof()) {
        entries.push_back({pcnchartText(rs.Value("NCPT")), pcnchartText(rs.Value("LIB"))});
        rs.MoveNext();
    }
    rs.Close();
    return entries;
}

// A leaf: six digits or more, or the next number of the chart does not extend this one. An entry
// with no number is not found in the chart's index and gets neither mark nor bold.
PcnRow pcnchartRow(const std::vector<PcnchartEntry>& entries, const QHash<QString, size_t>& firstOf, size_t at)
{
    const PcnchartEntry& entry = entries[at];
    const int n = std::min(int(entry.ncpt.size()), pcnchartDeepest);
    const QString indent(std::max(0, 4 * n - 8), u' ');
    QString mark;
    bool bold = false;
    const auto found = firstOf.constFind(entry.ncpt);
    if (!entry.ncpt.isEmpty() && found != firstOf.constEnd()) {
        const size_t next = *found + 1;
        const bool leaf = n == pcnchartDeepest || next >= entries.size() || !entries[next].ncpt.startsWith(entry.ncpt);
        if (leaf)
            mark = QStringLiteral("- ");
        else
            bold = true;
    }
    return {entry.ncpt, entry.lib, indent + entry.ncpt, indent + mark + entry.lib, bold};
}

} // namespace

bool PcnAvailable(const platform::db::Database& reference)
{
    return !reference.isNothing() && reference.IsOpen() && !reference.TableDefs().Find(QStringLiteral("PCN")).isNothing();
}

std::vector<PcnRow> PcnRows(const platform::db::Database& reference, int classDigit)
{
    const std::vector<PcnchartEntry> entries = pcnchartWholeTable(reference);
    QHash<QString, size_t> firstOf;
    // A seek by number finds the first of equal numbers.
    for (size_t i = entries.size(); i-- > 0;)
        firstOf.insert(entries[i].ncpt, i);
    std::vector<PcnRow> rows;
    const QString digit = QString::number(classDigit);
    for (size_t i = 0; i < entries.size(); ++i) {
        if (classDigit == 0 || entries[i].ncpt.startsWith(digit))
            rows.push_back(pcnchartRow(entries, firstOf, i));
    }
    return rows;
}

} // namespace kvb
