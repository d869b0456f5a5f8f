/*
 * Builds the reminder's text and icon from the declaration's data without showing anything; the
 * caller displays the result.
 */
#include "closing/datechange/declarationreminder.h"

#include "platform/uiservices/msgbox.h"

namespace kvb {

DeclarationReminder PreviousDeclarationReminder(const DueDeclaration& due, const QDate& today)
{
    // A deadline that does not parse gives an invalid date: passed stays false, the milder wording
    // and icon are used, and the text still prints the deadline as received.
    const QDate deadline = QDate::fromString(due.deadline, QStringLiteral("dd/MM/yyyy"));
    // Text in this form sorts like the dates: with a deadline of 15/03/2024, "20240315" is not
    // past it and "20240316" is.
    const bool passed = deadline.isValid()
                        && today.toString(QStringLiteral("yyyyMMdd")) > deadline.toString(QStringLiteral("yyyyMMdd"));
    DeclarationReminder reminder;
    reminder.text = QStringLiteral("La déclaration d'activité professionnelle du ") + due.start + QStringLiteral(" au ")
                    + due.end
                    + QStringLiteral(" de l'exercice antérieur n'a pas été signée et envoyée.\r\n\r\nElle doit être "
                                     "envoyée dans un délai de ")
                    + QString::number(due.days) + QStringLiteral(" jours(s) après la clôture d'exercice, soit le ")
                    + due.deadline + QStringLiteral(" au plus tard (date calendaire).\r\n")
                    + (passed ? QStringLiteral("Cette date étant dépassée, la clôture journalière ne sera pas autorisée.")
                              : QStringLiteral("Passé cette date, la clôture journalière ne sera plus autorisée."));
    reminder.icon = passed ? platform::ui::vbExclamation : platform::ui::vbInformation;
    return reminder;
}

} // namespace kvb
