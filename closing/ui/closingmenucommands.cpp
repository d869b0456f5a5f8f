#include "closing/ui/closingmenucommands.h"

#include "closing/calendar/closingcalendar.h"
#include "core/dialogs/questiondialog.h"
#include "platform/vb/conversions.h"

namespace kvb::closing {

namespace {

constexpr int closingmenuCalendar = 36;

QDate closingmenuDate(const QString& text)
{
    const platform::Variant value(text);
    return platform::IsDate(value) ? platform::DateOfSerial(platform::CDate(value).dateSerial()) : QDate();
}

// The period asked in the question dialog (its period mode, with the simplified-days box).
void closingmenuCalendarPrint()
{
    UnloadDQuestDiv();
    QuestionDialog& dialog = LoadDQuestDiv();
    dialog.init(5, false);
    dialog.SetText(QStringLiteral("Check1"), QStringLiteral("Journées simplifiées uniquement"));
    dialog.SetVisible(QStringLiteral("Check1"), true);
    dialog.SetCaption(QStringLiteral("Calendrier des clôtures journalières"));
    dialog.ShowModal();
    const QString from = dialog.Text(QStringLiteral("Text1(12)"));
    if (dialog.retVal == 1 && !from.trimmed().isEmpty())
        PrintCalendrierClotures(closingmenuDate(from), closingmenuDate(dialog.Text(QStringLiteral("Text1(10)"))),
                                dialog.Value(QStringLiteral("Check1")), true);
    UnloadDQuestDiv();
}

} // namespace

void RegisterMenuCommands(MenuCommands& commands)
{
    commands.Add(QStringLiteral("MenuEtat"), closingmenuCalendar, [](int) { closingmenuCalendarPrint(); });
}

} // namespace kvb::closing
