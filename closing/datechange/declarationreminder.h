// The reminder a new accounting date gives while the previous year's professional-activity
// declaration is still due: its text, and whether its deadline has passed.
#pragma once

#include <QDate>
#include <QString>

namespace kvb {

// The declaration of the previous year still due: its period, the days allowed after the
// closing of the year and the deadline they give, all as "DD/MM/YYYY" but the days.
struct DueDeclaration {
    QString start;
    QString end;
    int days = 0;
    QString deadline;
};

struct DeclarationReminder {
    QString text;
    int icon = 0; // the warning icon once the deadline has passed, else the information icon
};

// today is compared with the deadline as YYYYMMDD: the day of the deadline is not past it.
DeclarationReminder PreviousDeclarationReminder(const DueDeclaration& due, const QDate& today);

} // namespace kvb
