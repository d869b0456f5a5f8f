#include "print/pagelayout/annexdate.h"

#include "core/amounts/exercicedate.h"
#include "core/records/prefs/prefs.h"
#include "print/pagelayout/pagelayoutcodes.h"

namespace kvb {

bool CompleteAnnexDate(QString& text)
{
    for (const QChar separator : {u'.', u'-', u','})
        text.replace(separator, u'/');
    return IsDateInExercice(text);
}

bool AnnexDateBeforeYearStart(const QString& date)
{
    const QDate day = LayoutDate(date);
    const QDate yearStart = LayoutDate(ReadPref(Pref::DateReouvertureExercice));
    return day.isValid() && yearStart.isValid() && day < yearStart;
}

} // namespace kvb
