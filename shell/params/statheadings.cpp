#include "shell/params/statheadings.h"

#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "core/records/books/statrows.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/files/workspace.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/error.h"

namespace kvb {

StatCell NextStatCell(StatCell from, bool back)
{
    if (back) {
        if (from.column == 2)
            return {from.line, 1};
        return from.line > 1 ? StatCell {from.line - 1, 2} : from;
    }
    if (from.column == 1)
        return {from.line, 2};
    return {from.line < StatHeadingLines ? from.line + 1 : 1, 1};
}

QString StatGridCaption(int type)
{
    return type == 1 ? QStringLiteral("Grille des charges") : QStringLiteral("Grille des produits");
}

QList<StatHeading> ReadStatHeadings(int type)
{
    QList<StatHeading> headings;
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM STAT WHERE TYPE=? ORDER BY NUM"),
                                                        platform::db::dbOpenSnapshot, {platform::Variant(type)});
    for (; !rs.Eof() && headings.size() < StatHeadingLines; rs.MoveNext())
        headings.append({platform::CStr(GetField(rs, QStringLiteral("NATURE"))),
                         platform::CStr(GetField(rs, QStringLiteral("RACINES")))});
    return headings;
}

void SaveStatHeadings(int type, const QList<StatHeading>& lines)
{
    // The deletion and the 30 new rows go together: a failure half way must not leave the
    // statistics without their headings.
    platform::db::Workspace& workspace = platform::db::Workspace::Default();
    workspace.BeginTrans();
    try {
        MainDb().Execute(QStringLiteral("DELETE * FROM STAT WHERE TYPE=?"), {platform::Variant(type)});
        for (int line = 0; line < StatHeadingLines; ++line) {
            const StatHeading heading = lines.value(line);
            AddStatRow(type, heading.nature, heading.roots);
        }
        workspace.CommitTrans();
    } catch (const platform::Error&) {
        workspace.Rollback();
        throw;
    }
}

} // namespace kvb
