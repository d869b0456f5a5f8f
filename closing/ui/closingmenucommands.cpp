#include "closing/ui/closingmenucommands.h"

#include "closing/calendar/closingcalendar.h"
#include "closing/daily/chequesportfolio.h"
#include "closing/daily/editioncloturej.h"
#include "closing/ui/daily/dclotm.h"
#include "closing/ui/inspection/firsttimedialog.h"
#include "closing/ui/annual/runarchivesascii.h"
#include "core/dialogs/questiondialog.h"
#include "core/users/accessrights.h"
#include "platform/vb/variant/conversions.h"
#include "print/job/printjob.h"
#include "print/output/dispatch.h"
#include "print/ui/dialog/dimpjl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <functional>

namespace kvb::closing {

namespace {

constexpr int closingmenuMonthEndItem = 2;
constexpr int closingmenuExtractItem = 31;
constexpr int closingmenuChequesItem = 34;
constexpr int closingmenuCalendar = 36;
constexpr int closingmenuArchivesAscii = 5;
constexpr int closingmenuFirstTime = 1;

QDate closingmenuDate(const QString& text)
{
    const platform::Variant value(text);
    return platform::IsDate(value) ? platform::DateOfSerial(platform::CDate(value).dateSerial()) : QDate();
}

} // namespace

namespace {

// The extract asked in the dialog, once the caller has set it up.
// preset, when given, sets the dialog's journal and period before it shows.
void closingmenuJournalExtract(const std::function<void(DImpJl&)>& preset = {})
{
    DImpJl dialog;
    dialog.Load();
    if (preset)
        preset(dialog);
    dialog.Show(platform::ui::ShowMode::Modal);
    if (dialog.res == QLatin1String("0")) {
        ClosingPrintRequest request;
        request.mode = 4;
        request.from = dialog.Text1[0].text();
        request.to = dialog.Text1[1].text();
        if (dialog.Combo1->currentIndex() > 0) {
            request.journalCode = dialog.Combo1->currentText().left(2);
            request.pointDate = dialog.Check2[1].isChecked() ? dialog.Text1[3].text() + QLatin1Char('>') : dialog.Text1[2].text();
        }
        request.withPointColumn = dialog.Check1->isChecked();
        EditionClotureJ(request);
    }
    dialog.Unload();
}

} // namespace

void AskJournalExtract()
{
    if (!VerifDroitAcces(accessfn::ModulesRestreints))
        return;
    closingmenuJournalExtract();
}

void AskJournalExtract(int journalIndex, const QString& from, const QString& to, bool simplifiedDayOfCollaborator)
{
    if (!simplifiedDayOfCollaborator && !VerifDroitAcces(accessfn::ModulesRestreints))
        return;
    closingmenuJournalExtract([&](DImpJl& dialog) {
        if (journalIndex >= 0 && journalIndex < dialog.Combo1->count()) {
            dialog.Combo1->setCurrentIndex(journalIndex);
            dialog.Combo1_Click();
        }
        dialog.Text1[0].setText(from);
        dialog.Text1[1].setText(to);
        dialog.Text1[0].setEnabled(!simplifiedDayOfCollaborator);
        dialog.Text1[1].setEnabled(!simplifiedDayOfCollaborator);
    });
}

namespace {

void closingmenuCheques(const QString& caption)
{
    if (!VerifDroitAcces(accessfn::ModulesRestreints))
        return;
    PrintDialogAnswer answer;
    if (!ShowPrintDialog(caption, answer))
        return;
    OpenPrintJob(caption);
    PrintChequesPortefeuille(QString());
    ClosePrintJob();
    DispatchPrintJob(answer);
}

} // namespace

void AskClosingCalendar(const QString& caption)
{
    UnloadDQuestDiv();
    QuestionDialog& dialog = LoadDQuestDiv();
    dialog.init(5, false);
    dialog.SetText(QStringLiteral("Check1"), QStringLiteral("Journées simplifiées uniquement"));
    dialog.SetVisible(QStringLiteral("Check1"), true);
    dialog.SetCaption(caption);
    dialog.ShowModal();
    const QString from = dialog.Text(QStringLiteral("Text1(12)"));
    if (dialog.retVal == 1 && !from.trimmed().isEmpty())
        PrintCalendrierClotures(closingmenuDate(from), closingmenuDate(dialog.Text(QStringLiteral("Text1(10)"))),
                                dialog.Value(QStringLiteral("Check1")), true);
    UnloadDQuestDiv();
}

void RegisterMenuCommands(MenuCommands& commands)
{
    commands.Add(QStringLiteral("MenuEtat"), closingmenuMonthEndItem,
                 [](int) { RunMonthEndEntry(QStringLiteral("Editions de fin de mois...")); });
    commands.Add(QStringLiteral("MenuEtat"), closingmenuExtractItem, [](int) { AskJournalExtract(); });
    commands.Add(QStringLiteral("MenuEtat"), closingmenuChequesItem,
                 [](int) { closingmenuCheques(QStringLiteral("Chèques en portefeuille...")); });
    commands.Add(QStringLiteral("MenuEtat"), closingmenuCalendar, [](int) { AskClosingCalendar(QStringLiteral("Calendrier des clôtures journalières")); });
    commands.Add(QStringLiteral("MenuExport"), closingmenuArchivesAscii, [](int) { RunArchivesAscii(); });
    commands.Add(QStringLiteral("MenuInspect"), closingmenuFirstTime, [](int) {
        if (VerifDroitAcces(accessfn::ComptesGeneraux))
            OpenFirstTime(QStringLiteral("\"Premier temps\" de l'inspection..."));
    });
}

} // namespace kvb::closing
