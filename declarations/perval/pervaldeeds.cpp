#include "declarations/perval/pervaldeeds.h"

#include "platform/db/values/daoconstants.h"
#include "platform/db/recordset/recordset.h"
#include "platform/db/statements/transaction.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/format/format.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobrecord.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/reportheader.h"

namespace kvb {

namespace {

constexpr int pervaldeedsLastLine = 60;

QString pervaldeedsText(const platform::Variant& value)
{
    return value.isNull() ? QString() : platform::CStr(value);
}

void pervaldeedsLine(int line, const QString& repertory, const QString& date, const QString& parties)
{
    const qint32 top = 96 + 14 * line;
    PrintJobText({10, top, 70, top + 14}, repertory, PrintJobAlign::Centre);
    PrintJobText({73, top, 133, top + 14}, date, PrintJobAlign::Centre);
    PrintJobText({136, top, 636, top + 14}, parties, PrintJobAlign::Left);
}

} // namespace

QList<PervalDeed> PervalDeedsToSend(platform::db::Database database)
{
    QList<PervalDeed> deeds;
    platform::db::Recordset rs = database.OpenRecordset(
        QStringLiteral("SELECT NUM, NOREP, [DATE], [DESC] FROM PERVAL WHERE ETAT=1 ORDER BY [DATE],NOREP"), platform::db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
        const platform::Variant date = rs.Value(u"DATE");
        deeds.append({platform::CLng(rs.Value(u"NUM")), pervaldeedsText(rs.Value(u"NOREP")),
                      platform::IsDate(date) ? platform::Format(date, QStringLiteral("dd/mm/yyyy")) : QString(),
                      pervaldeedsText(rs.Value(u"DESC"))});
    }
    rs.Close();
    return deeds;
}

bool UpdatePervalDeed(const PervalDeed& deed, platform::db::Database database)
{
    platform::db::Recordset rs =
        database.OpenRecordset(QStringLiteral("SELECT NUM FROM PERVAL WHERE NUM=?"), platform::db::dbOpenSnapshot, {deed.num});
    const bool found = !rs.Eof();
    rs.Close();
    if (!found)
        return false;
    const platform::Variant date = platform::IsDate(deed.date) ? platform::CDate(deed.date) : platform::Variant();
    database.Execute(QStringLiteral("UPDATE PERVAL SET NOREP=?, [DATE]=?, [DESC]=? WHERE NUM=?"),
                     {deed.repertory.left(9), date, deed.parties.left(255), deed.num});
    return true;
}

void DeletePervalDeeds(const QList<qint32>& nums, platform::db::Database database)
{
    platform::db::RunInTransaction([&] {
        for (const qint32 num : nums)
            database.Execute(QStringLiteral("DELETE FROM PERVAL WHERE NUM=?"), {num});
    });
}

int PrintPervalDeeds(const QString& title, const QString& subtitle, const QList<PervalDeed>& deeds)
{
    int line = 0, page = 0;
    for (const PervalDeed& deed : deeds) {
        if (line > pervaldeedsLastLine) {
            EndPrintPage();
            line = 0;
        }
        if (line == 0) {
            NewPrintPage();
            PrintReportHeader(title, subtitle, qint16(++page), true, 0);
            PrintJobFont(QStringLiteral("Arial"), 8, true, true, false);
            pervaldeedsLine(line, QStringLiteral("N° Répert."), QStringLiteral("Date"), QStringLiteral("Identification des parties"));
            line += 2;
            PrintJobFont(QStringLiteral("Arial"), 8, false, false, false);
        }
        pervaldeedsLine(line++, deed.repertory, deed.date, deed.parties);
    }
    if (line > 0)
        EndPrintPage();
    return page;
}

} // namespace kvb
