#include "fees/noteside/feetabchange.h"

#include "core/records/tariff/tariffvintage.h"
#include "platform/uiservices/dialogservice.h"

namespace kvb {

int DecreeOptionOfMillesime(int millesime)
{
    switch (millesime) {
    case 0:
        return 2;
    case 1:
        return 1;
    default:
        return 3;
    }
}

QString ProjectTariffWarning(int projectMillesime, int dateMillesime)
{
    if (projectMillesime == dateMillesime)
        return QString();
    return QStringLiteral("Ce projet a été calculé au tarif du \"") + GetLibDecretSuivantMillesime(projectMillesime, false)
           + QStringLiteral("\", mais compte tenu de sa date, il aurait dû être calculé au tarif du \"")
           + GetLibDecretSuivantMillesime(dateMillesime, false) + QStringLiteral("\".\r\n\r\nVérifiez si ce n'est pas une erreur...");
}

FeeTabChangeResult CheckFeeTabChange(const FeeTabChange& change)
{
    FeeTabChangeResult result;
    result.number = change.typedNumber;
    result.date = change.typedDate;
    result.tariffWarningShown = change.tariffWarningShown;
    if (change.entered == 0 || change.generating || change.settled)
        return result;
    const auto refuse = [&result](FeeHeaderField field, const QString& message) {
        result.accepted = false;
        result.faulty = field;
        if (!message.isEmpty())
            platform::ui::MsgBox(message, platform::ui::vbExclamation, QStringLiteral("Erreur de saisie"));
        return result;
    };
    FeeNumberReservation none;
    const FeeNumberCheck number = ValidFeeNoteNumber(change.typedNumber, change.noteNum, change.notaryClient,
                                                     change.reservation ? *change.reservation : none);
    result.number = number.number;
    if (!number.accepted)
        return refuse(FeeHeaderField::Number, number.message);
    const FeeDateCheck date = ValidFeeNoteDate(change.typedDate, change.dateContext);
    result.date = date.date;
    if (!date.accepted)
        return refuse(FeeHeaderField::Date, date.message);

    if (!change.projectFile.isEmpty() && change.left == 0 && !change.tariffWarningShown) {
        const int projectMillesime = GetMillesimeSuivantDate(change.decreeOption, change.projectDate);
        const QString warning = ProjectTariffWarning(projectMillesime, GetMillesimeSuivantDate(0, result.date));
        if (!warning.isEmpty()) {
            result.decreeOption = DecreeOptionOfMillesime(projectMillesime);
            result.tariffWarningShown = true;
            platform::ui::MsgBox(warning, platform::ui::vbExclamation,
                                 QStringLiteral("Utilisation d'un tarif ne correspondant pas à la date de l'acte"));
        }
    }
    return result;
}

} // namespace kvb
