#include "tasks/auditfile/documents/auditnotice.h"

#include "core/records/prefs/prefs.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/reportheader.h"

namespace kvb {

QString AuditSixDigits(qint32 number)
{
    return QString::number(qint64(number) + 1000000).right(6);
}

void SetAuditNoticeHeader(AuditNotice& notice, qint32 entryNo, platform::db::Database db)
{
    notice.office = ReadPref(Pref::IntituleEtude, db);
    notice.date = ReadPref(Pref::DateComptable, db);
    notice.entryNo = AuditSixDigits(entryNo);
}

void PageAucunCompte(const AuditNotice& notice)
{
    NewPrintPage();
    const bool titled = !notice.title.isEmpty();
    DrawReportHeader(titled ? notice.title : QStringLiteral("Edition de compte") + notice.period,
                     titled ? notice.period : notice.account, 1, notice.office, notice.date, notice.entryNo, true, 0);
    PrintJobFont(QStringLiteral("Arial"), 8, false, false, false);
    PrintJobText({10, 96, 260, 110}, notice.message, PrintJobAlign::Left);
    EndPrintPage();
}

} // namespace kvb
