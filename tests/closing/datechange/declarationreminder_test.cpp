#include "closing/datechange/declarationreminder.h"

#include "platform/uiservices/msgbox.h"

#include <gtest/gtest.h>

namespace {

TEST(DeclarationReminder, SaysTheDeadlineAndWhetherItHasPassed)
{
    const kvb::DueDeclaration due{.start = "01/01/2024", .end = "31/12/2024", .days = 90, .deadline = "31/03/2025"};
    const QString opening = "La déclaration d'activité professionnelle du 01/01/2024 au 31/12/2024 de l'exercice antérieur "
                            "n'a pas été signée et envoyée.\r\n\r\nElle doit être envoyée dans un délai de 90 jours(s) "
                            "après la clôture d'exercice, soit le 31/03/2025 au plus tard (date calendaire).\r\n";
    struct Case {
        QDate today;
        QString last;
        int icon;
    };
    const Case cases[] = {
        {QDate(2025, 3, 30), "Passé cette date, la clôture journalière ne sera plus autorisée.", platform::ui::vbInformation},
        {QDate(2025, 3, 31), "Passé cette date, la clôture journalière ne sera plus autorisée.", platform::ui::vbInformation},
        {QDate(2025, 4, 1), "Cette date étant dépassée, la clôture journalière ne sera pas autorisée.",
         platform::ui::vbExclamation},
    };
    for (const Case& c : cases) {
        const kvb::DeclarationReminder reminder = kvb::PreviousDeclarationReminder(due, c.today);
        EXPECT_EQ(reminder.text, opening + c.last) << c.today.toString().toStdString();
        EXPECT_EQ(reminder.icon, c.icon) << c.today.toString().toStdString();
    }
}

} // namespace
