#include "tasks/auditfile/documents/auditperiod.h"

#include "core/records/year/archivenames.h"
#include "core/records/prefs/prefs.h"

namespace kvb {

QString AuditDateText(const QDate& date)
{
    return date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString AuditPeriodText(const QDate& start, const QDate& end)
{
    QString text = QStringLiteral(" du ") + AuditDateText(start) + QStringLiteral(" au ") + AuditDateText(end);
    return text.replace(u'/', u'-');
}

QDate AuditCurrentYearStart(const QDate& start)
{
    const QDate reopening = ArchTextDate(ReadPref(Pref::DateReouvertureExercice));
    return reopening.isValid() && start < reopening ? reopening : start;
}

} // namespace kvb
