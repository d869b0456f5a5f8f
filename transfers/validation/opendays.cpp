#include "transfers/validation/opendays.h"

#include "core/edi/edititle.h"
#include "core/settings/globalsettings.h"
#include "core/settings/knownfolders.h"
#include "platform/os/ini/inifile.h"
#include "platform/os/paths/paths.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/msgbox.h"
#include "platform/vb/dates/dates.h"
#include "platform/vb/variant/variant.h"
#include "transfers/validation/validationclock.h"

namespace kvb {

namespace {

QString dayText(const QDate& day) { return day.toString(QStringLiteral("dd/MM/yyyy")); }

QString dayName(const QDate& day) { return platform::WeekdayName(day.dayOfWeek(), false, platform::vbMonday); }

std::optional<QDate> typedDate(const QString& text)
{
    const std::optional<double> serial = platform::ParseDateText(text);
    if (!serial || *serial < 1)
        return std::nullopt;
    return platform::DateOfSerial(*serial);
}

} // namespace

bool IsClosedBankDay(const QDate& day, QString* holiday)
{
    const QString name = dayName(day).toUpper();
    if (name == QLatin1String("SAMEDI") || name == QLatin1String("DIMANCHE"))
        return true;
    const QString file = platform::MapPath(GetDataFolder() + QStringLiteral("Anx\\Teleactes.ini"));
    const QString value = platform::GetPrivateProfileString(QStringLiteral("FERIE"), day.toString(QStringLiteral("yyyyMMdd")), QString(), file);
    if (holiday)
        *holiday = value;
    return !value.isEmpty();
}

QDate NextOpenBankDay(const QDate& day)
{
    QDate next = day.addDays(1);
    while (IsClosedBankDay(next))
        next = next.addDays(1);
    return next;
}

void OpenDayCheck::Reset()
{
    answered_ = false;
    effectiveDate_.clear();
}

bool OpenDayCheck::confirmCdcDate(const QString& cdcDate)
{
    if (answered_)
        return true;
    answered_ = true;
    const QDate today = ValidationNow().date();
    const std::optional<QDate> cdc = typedDate(cdcDate);
    if (!cdc || *cdc <= today)
        return true;
    const QString t = dayText(today);
    const int answer = platform::ui::MsgBox(
        QStringLiteral("Le système CDC/GEODE est fermé ce ") + t + QStringLiteral(", c'est pourquoi :\r\n\r\n1° - Les virements du ") + t
            + QStringLiteral(" peuvent être validés, mais ils ne seront exécutés que le ") + cdcDate
            + QStringLiteral(".\r\n2° - Les virements ayant une date d'effet postérieure au ") + cdcDate
            + QStringLiteral(" seront exécutés à la date souhaitée,\r\npour autant qu'il s'agisse bien d'un jour ouvré pour CDC/GEODE."
                             "\r\n\r\nEn attendant, ils recevront l'état AT.\r\n\r\nVoulez-vous valider en utilisant la date d'effet du ")
            + cdcDate + QStringLiteral(" ?"),
        platform::ui::vbYesNo | platform::ui::vbDefaultButton2 | platform::ui::vbExclamation, EdiTitle);
    if (answer != platform::ui::vbYes) {
        answered_ = false;
        return false;
    }
    effectiveDate_ = cdcDate;
    return true;
}

bool OpenDayCheck::askNextOpenDay(const QDate& today, const AskDate& askDate)
{
    const QDate proposed = NextOpenBankDay(today);
    for (;;) {
        const std::optional<QString> typed = askDate(QStringLiteral("Systèmes interbancaires fermés"),
                                                     QStringLiteral("Date du prochain jour ouvré"), dayText(proposed));
        if (!typed)
            return false;
        const std::optional<QDate> date = typedDate(*typed);
        if (!date) {
            platform::ui::MsgBox(QStringLiteral("Date invalide !"), platform::ui::vbCritical, EdiTitle);
            continue;
        }
        if (IsClosedBankDay(*date)) {
            platform::ui::MsgBox(QStringLiteral("Le systèmes de règlements interbancaires sont fermés le ") + dayText(*date) + u'.',
                                 platform::ui::vbInformation, EdiTitle);
            continue;
        }
        if (*date <= today) {
            platform::ui::MsgBox(QStringLiteral("La date doit être postérieure au ") + dayText(today) + u'.', platform::ui::vbOKOnly, EdiTitle);
            continue;
        }
        if (*date > today.addDays(5)) {
            platform::ui::MsgBox(QStringLiteral("La date ne pas peut être postérieure au ") + dayText(today.addDays(5)) + u'.',
                                 platform::ui::vbOKOnly, EdiTitle);
            continue;
        }
        if (*date < proposed) {
            platform::ui::MsgBox(QStringLiteral("Date invalide !"), platform::ui::vbCritical, EdiTitle);
            return false;
        }
        effectiveDate_ = dayText(*date);
        answered_ = true;
        return true;
    }
}

bool OpenDayCheck::Confirm(const QString& cdcDate, const AskDate& askDate)
{
    if (Settings().EdiVersion >= QLatin1String("8.3") && !cdcDate.isEmpty())
        return confirmCdcDate(cdcDate);
    if (answered_)
        return true;
    const QDate today = ValidationNow().date();
    QString holiday;
    if (!IsClosedBankDay(today, &holiday))
        return true;
    const QString day = holiday.isEmpty() ? dayName(today) : holiday + QStringLiteral(" (") + today.toString(QStringLiteral("dd.MM.yyyy")) + u')';
    const int answer = platform::ui::MsgBox(
        QStringLiteral("Les systèmes de règlements interbancaires sont fermés le ") + day + QStringLiteral(".\r\nLes virements du ") + day
            + QStringLiteral(" doivent avoir une 'date d'effet' au moins égale au prochain jour ouvré\r\n"
                             "des banques et cette date n'est pas disponible automatiquement via CDCNet-EDI.\r\n\r\n"
                             "Si vous connaissez la date du prochain jour ouvré des banques, vous pouvez la saisir.\r\n"
                             "Les virements où vous n'avez pas précisé de date d'effet mentionneront alors cette date et pourront être validés.\r\n"
                             "Ils recevront l'état AT et ce JUSQU'AU LENDEMAIN de leur exécutions.\r\n\r\nVoulez-vous saisir cette date ?"),
        platform::ui::vbYesNo | platform::ui::vbDefaultButton2 | platform::ui::vbExclamation, EdiTitle);
    if (answer != platform::ui::vbYes)
        return false;
    return askNextOpenDay(today, askDate);
}

} // namespace kvb
