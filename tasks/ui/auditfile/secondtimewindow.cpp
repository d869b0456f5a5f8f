/*
 * Runs a modal window of accounting-inspection reports that comes back after each report until the
 * user leaves it. OpenSecondTime shows it in a loop: a button hides the window, its report runs,
 * and the window is shown again as long as bShowAfterHide is true. Command1_Click sends each
 * button either to a report started here or to runMenuEntry_, the function given by the caller.
 * The graph and the cumuls fill a print job and close it before it is dispatched.
 */
#include "tasks/ui/auditfile/secondtimewindow.h"

#include "core/records/prefs/prefs.h"
#include "core/ui/forms/keyboard/navkeywiring.h"
#include "core/ui/forms/windows/formlook.h"
#include "core/ui/forms/controls/saisieincorrecte.h"
#include "core/users/techintervention.h"
#include "platform/ui/windows/forms.h"
#include "platform/uiservices/dialogservice.h"
#include "print/job/printjob.h"
#include "print/output/dispatch.h"
#include "print/output/printdialog.h"
#include "print/pagelayout/pagelayoutvalues.h"
#include "print/ui/dialog/ddateannexe.h"
#include "reports/dashboard/tdbbreakdown.h"
#include "reports/dashboard/tdbfollowupprint.h"
#include "reports/dashboard/tdbvalues.h"
#include "reports/ui/reportentries.h"
#include "tasks/followup/followperiod.h"
#include "tasks/followup/secondtimecumuls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <optional>

namespace kvb {

namespace {

constexpr Pref secondTimeValuesStartPref = Pref(204); // "Démarrage VALENR"
// generateValues writes one date under both preferences; refreshDates reads this one for the "Au"
// box.
constexpr Pref secondTimeLastLoadedPref = Pref(199);

// Returns the frame and points grid at its new layout. The constructor reuses the same variables,
// so an addWidget goes to the frame last made through that variable.
QGroupBox* secondTimeFrame(QWidget* parent, const char* caption, QGridLayout*& grid)
{
    auto* frame = new QGroupBox(QString::fromUtf8(caption), parent);
    grid = new QGridLayout(frame);
    return frame;
}

// The annex date dialog under the caption, showing the accounting date: the date confirmed, left
// in AnnexDate; nothing when cancelled.
std::optional<QString> secondTimeAskDate(const QString& caption)
{
    // Set before the dialog opens; only a confirmed date replaces it below.
    LayoutValues().AnnexDate = ReadPref(Pref::DateComptable);
    DdateAnnexe& dialog = platform::ui::DefaultForm<DdateAnnexe>();
    dialog.SetCaption(caption);
    dialog.Text1->setText(LayoutValues().AnnexDate);
    dialog.Show(platform::ui::ShowMode::Modal);
    const bool ok = dialog.res == QLatin1String("0");
    const QString date = dialog.Text1->text();
    dialog.Unload();
    if (!ok)
        return std::nullopt;
    LayoutValues().AnnexDate = date;
    return date;
}

} // namespace

// The menu function may be empty. The three check boxes are made without a parent and get one from
// the layout that takes them.
DInspect::DInspect(std::function<void(const QString&, int)> runMenuEntry)
    : Window(QStringLiteral("DInspect")),
      Check1(new QCheckBox(QStringLiteral("Uniquement les valeurs de fin de mois"))),
      Check2(new QCheckBox(QStringLiteral("Tableau de bord "))),
      Check3(new QCheckBox(QStringLiteral("Analyse du fonds de roulement"))),
      runMenuEntry_(std::move(runMenuEntry)),
      wiring_(new NavKeyWiring(*this, this))
{
    setWindowTitle(QStringLiteral("Inspection comptable"));
    auto* layout = new QGridLayout(this);
    QGridLayout* grid = nullptr;

    QGroupBox* follow = secondTimeFrame(this, "Suivi du tableau de bord", grid);
    QGridLayout* inner = nullptr;
    QGroupBox* monthEnd = secondTimeFrame(follow, "Fin de mois", inner);
    Check1->setObjectName(QStringLiteral("Check1"));
    inner->addWidget(Check1, 0, 0);
    grid->addWidget(monthEnd, 0, 0);
    QGroupBox* lines = secondTimeFrame(follow, "Lignes à imprimer", inner);
    const char* const lineCaptions[10] = {"Ligne B - Fonds détenus",
                                          "Ligne C - Couvertures des fonds détenus",
                                          "Ligne D - Disponibilités",
                                          "Ligne H - Dettes diverses (court terme)",
                                          "Ligne J - Fonds de roulement",
                                          "Ligne K - Excédent de couverture",
                                          "Ligne O - Situation du ou des notaires",
                                          "Résultat (bénéfice ou perte)",
                                          "Clients débiteurs",
                                          "Ligne F - Trésorerie"};
    for (int i = 0; i < 10; ++i) {
        auto* box = new QCheckBox(QString::fromUtf8(lineCaptions[i]), lines);
        box->setObjectName(QStringLiteral("Option1_%1").arg(i));
        // All lines start ticked except B (0) and the result (7).
        box->setChecked(i != 0 && i != 7);
        wiring_->Wire(*box);
        Option1.Add(i, box);
        // Five boxes to a column: box 7 lands in row 2, column 1.
        inner->addWidget(box, i % 5, i / 5);
    }
    grid->addWidget(lines, 1, 0);
    QGroupBox* values = secondTimeFrame(follow, "Valeurs à imprimer", inner);
    const char* const valueCaptions[3] = {"Toutes", "Positives", "Négatives"};
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(QString::fromUtf8(valueCaptions[i]), values);
        option->setObjectName(QStringLiteral("Option2_%1").arg(i));
        wiring_->Wire(*option);
        Option2.Add(i, option);
        inner->addWidget(option, 0, i);
    }
    Option2[0].setChecked(true);
    grid->addWidget(values, 2, 0);
    QGroupBox* dates = secondTimeFrame(follow, "Fouchette de dates", inner);
    const char* const dateLabels[2] = {"Du", "Au"};
    for (int i = 0; i < 2; ++i) {
        auto* box = new QLineEdit(dates);
        box->setObjectName(QStringLiteral("Text1_%1").arg(i));
        box->setMaxLength(10);
        wiring_->Wire(*box);
        Text1.Add(i, box);
        // Each date takes two columns: "Au" has its label in column 2 and its box in column 3.
        inner->addWidget(new QLabel(QString::fromUtf8(dateLabels[i]), dates), 0, i * 2);
        inner->addWidget(box, 0, i * 2 + 1);
    }
    grid->addWidget(dates, 3, 0);
    layout->addWidget(follow, 0, 0, 3, 1);

    // Each number is the case that Command1_Click runs, so the entries may change order but not
    // number; 7 is not used. The buttons are created on the window and move into a frame when its
    // layout takes them.
    const struct {
        int index;
        const char* caption;
    } buttons[] = {{0, "Imprimer le graphe"},
                   {1, "Imprimer les cumuls"},
                   {2, "Imprimer les balances générales et clients"},
                   {4, "Imprimer la balance des clients non mouvementés depuis une certaine date"},
                   {6, "Imprimer"},
                   {8, "Recherche d'écritures..."},
                   {9, "Imprimer..."},
                   {5, "Générer les valeurs d'analyse..."},
                   {3, "Quitter"}};
    for (const auto& b : buttons) {
        auto* button = new QPushButton(QString::fromUtf8(b.caption), this);
        button->setObjectName(QStringLiteral("Command1_%1").arg(b.index));
        Command1.Add(b.index, button);
        connect(button, &QPushButton::clicked, this, [this, index = b.index] { Command1_Click(index); });
    }
    // No row or column is given, so the grid uses its next free cell, row 4, under the dates.
    follow->layout()->addWidget(&Command1[0]);

    QGroupBox* cumuls = secondTimeFrame(this, "Cumuls Journaux / Grands livres / Balances", grid);
    grid->addWidget(&Command1[1], 0, 0);
    layout->addWidget(cumuls, 0, 1);
    QGroupBox* balances = secondTimeFrame(this, "Balances comptables", grid);
    grid->addWidget(&Command1[2], 0, 0);
    grid->addWidget(&Command1[4], 1, 0);
    layout->addWidget(balances, 1, 1);
    QGroupBox* breakdown = secondTimeFrame(this, "Tableau de bord avec ventilation des rubriques", grid);
    Check2->setObjectName(QStringLiteral("Check2"));
    Check3->setObjectName(QStringLiteral("Check3"));
    // Check2 is ticked and greyed, Check3 ticked and hidden: the user can change neither, and
    // ImprVentil passes on both states.
    Check2->setChecked(true);
    Check2->setEnabled(false);
    Check3->setChecked(true);
    Check3->hide();
    grid->addWidget(Check2, 0, 0);
    grid->addWidget(Check3, 1, 0);
    grid->addWidget(&Command1[6], 2, 0);
    layout->addWidget(breakdown, 2, 1);
    QGroupBox* search = secondTimeFrame(this, "Recherche d'écritures", grid);
    grid->addWidget(&Command1[8], 0, 0);
    layout->addWidget(search, 3, 0);
    QGroupBox* calendar = secondTimeFrame(this, "Calendrier des clôtures journalières", grid);
    grid->addWidget(&Command1[9], 0, 0);
    layout->addWidget(calendar, 3, 1);
    layout->addWidget(&Command1[5], 4, 0);
    layout->addWidget(&Command1[3], 4, 1);
    const auto enablePrint = [this] { Command1[6].setEnabled(Check2->isChecked() || Check3->isChecked()); };
    connect(Check2, &QCheckBox::toggled, this, enablePrint);
    connect(Check3, &QCheckBox::toggled, this, enablePrint);
    // Calling an empty std::function throws, so the four buttons that go through runMenuEntry_ are
    // greyed when none was given.
    if (!runMenuEntry_) {
        for (int index : {2, 4, 8, 9})
            Command1[index].setEnabled(false);
    }
}

void DInspect::OnLoad()
{
    ApplyFormLook(*this);
    refreshDates();
}

// Runs on opening and after generateValues, which can change both dates; text typed in the boxes
// is replaced.
void DInspect::refreshDates()
{
    Text1[0].setText(GetTdbValuesStartDate());
    Text1[1].setText(ReadPref(secondTimeLastLoadedPref));
}

void DInspect::QueryUnload(bool& cancel, platform::ui::UnloadMode mode)
{
    // The title bar acts as "Quitter".
    if (mode == platform::ui::UnloadMode::ControlMenu) {
        // The close is refused and handled as case 3, which ends the loop in OpenSecondTime; the
        // window is unloaded there.
        cancel = true;
        Command1_Click(3);
    }
}

// Checks box 0 ("Du") or 1 ("Au"). The check may rewrite the text, which goes back into the box
// only if it differs. The "Au" check is given the current "Du" text, so "Du" is best checked
// first.
bool DInspect::ValidControl(int index, QString& message)
{
    QString text = Text1[index].text();
    const bool valid = index == 0 ? CheckFollowUpFrom(text, message) : CheckFollowUpTo(text, Text1[0].text(), message);
    if (text != Text1[index].text())
        Text1[index].setText(text);
    if (!valid)
        Text1[index].setFocus();
    return valid;
}

bool DInspect::ValidControl(QString& prompt, QWidget& control)
{
    // IndexOf is negative for a control that is not a date box, and such a control is accepted as
    // it is.
    const int index = Text1.IndexOf(&control);
    return index < 0 || ValidControl(index, prompt);
}

void DInspect::Command1_Click(int index)
{
    // Hiding lets the modal Show in OpenSecondTime return once the handler is done. Button 0 is
    // left out because printGraph checks the dates first and hides the window itself.
    if (index != 0)
        Hide();
    switch (index) {
    case 0:
        printGraph();
        break;
    case 1:
        ImprCumuls();
        break;
    case 2:
        runMenuEntry_(QStringLiteral("MenuEtat"), 5);
        break;
    case 3:
        bShowAfterHide = false;
        Hide();
        break;
    case 4:
        runMenuEntry_(QStringLiteral("MenuEtat"), 39);
        break;
    case 5:
        generateValues();
        break;
    case 6:
        ImprVentil();
        break;
    case 8:
        runMenuEntry_(QStringLiteral("MenuConsulte"), 8);
        // Set once the search entry has returned, so the window does not come back as it does
        // after the other menu entries.
        bShowAfterHide = false;
        break;
    case 9:
        runMenuEntry_(QStringLiteral("MenuEtat"), 36);
        break;
    default:
        break;
    }
}

void DInspect::printGraph()
{
    // "Du" goes first because the check of "Au" reads it. The window is still visible, so a wrong
    // date can be corrected on the spot.
    for (int index = 0; index < 2; ++index) {
        QString message;
        if (!ValidControl(index, message)) {
            MsgSaisieIncorrecteEcr(message);
            Text1[index].setFocus();
            return;
        }
    }
    Hide();
    PrintDialogAnswer answer;
    // A cancel prints nothing, and the loop in OpenSecondTime shows the hidden window again.
    if (!ShowPrintDialog(QStringLiteral("Analyse pour inspection"), answer))
        return;
    TdbFollowUpRequest request;
    request.monthEndOnly = Check1->isChecked();
    for (int i = 0; i < 10; ++i)
        request.lines[size_t(i)] = Option1[i].isChecked();
    // Gives 0 for all values, 1 for positive and 2 for negative: with "Négatives" chosen the first
    // test fails and the second yields 2.
    request.option = Option2[1].isChecked() ? 1 : Option2[2].isChecked() ? 2 : 0;
    for (int i = 0; i < 3; ++i)
        request.optionCaptions[size_t(i)] = Option2[i].text();
    request.title = windowTitle();
    request.fromDate = Text1[0].text();
    request.toDate = Text1[1].text();
    OpenPrintJob(QString());
    PrintTdbFollowUp(request);
    ClosePrintJob();
    DispatchPrintJob(answer);
}

void DInspect::generateValues()
{
    const QString caption = Command1[5].text();
    // A refusal returns before a date or a preference is touched.
    if (!AskTechIntervention(caption, 1))
        return;
    const QString start = GetTdbValuesStartDate();
    LayoutValues().AnnexDate = start;
    DdateAnnexe& dialog = platform::ui::DefaultForm<DdateAnnexe>();
    dialog.SetCaption(caption);
    dialog.Label1->setText(QStringLiteral("Générer les valeurs à partir du "));
    dialog.Text1->setText(start);
    dialog.Show(platform::ui::ShowMode::Modal);
    if (dialog.res == QLatin1String("0")) {
        const QString date = dialog.Text1->text();
        LayoutValues().AnnexDate = date;
        // Both preferences take the confirmed date before InitTdbValues runs, so it finds the new
        // dates stored. refreshDates then shows whatever they hold afterwards.
        WritePref(secondTimeValuesStartPref, date);
        WritePref(secondTimeLastLoadedPref, date);
        InitTdbValues();
    }
    refreshDates();
    dialog.Unload();
}

void DInspect::ImprVentil()
{
    const std::optional<QString> date = secondTimeAskDate(QStringLiteral("Limite chronologique"));
    if (date)
        PrintTdbBreakdown(*date, Check2->isChecked(), Check3->isChecked(), windowTitle());
}

// Prints a summary of ledger and balance totals for one date. Date, print settings and
// confirmation are asked before a job is opened, so a refusal leaves nothing to close. The totals
// are gathered in a first job and the summary is printed in a second.
void DInspect::ImprCumuls()
{
    const QString caption = QStringLiteral("Module 'Inspection comptable'");
    const std::optional<QString> date = secondTimeAskDate(caption);
    if (!date)
        return;
    const QString title = QStringLiteral("Cumuls pour inspection");
    PrintDialogAnswer answer;
    if (!ShowPrintDialog(title, answer))
        return;
    const QString question = QStringLiteral(
        "Le programme va maintenant générer en mémoire tous les grands-livres et toutes les balances (comptes généraux et "
        "comptes clients), afin d'en récolter les totaux et imprimer un récapitulatif. Cette opération peut durer assez "
        "longtemps.\rAu terme de celle-ci, une ou deux pages seront imprimées.\r\rVoulez-vous continuer ?");
    if (platform::ui::MsgBox(question, platform::ui::vbQuestion + platform::ui::vbYesNo, caption) != platform::ui::vbYes)
        return;
    // The reports run into a job of their own that is never output: only their totals are kept.
    const SecondTimeCumulsReports reports{
        [&date](int accountType) {
            // A new variable for each report, so a change made to it cannot carry over to the next
            // one.
            int type = 1;
            return PrintGrandLivre(type, false, accountType, 0, false, QString(), *date);
        },
        [&date](int accountType) {
            int type = 1;
            return PrintBalance(2, type, false, accountType, 0, QString(), *date);
        }};
    QList<SecondTimeCumulsGroup> groups;
    OpenPrintJob(title);
    const bool gathered = GatherSecondTimeCumuls(reports, groups);
    // Closed before the result is tested, so a failed gathering leaves no job open.
    ClosePrintJob();
    if (!gathered)
        return;
    OpenPrintJob(title);
    PrintSecondTimeCumuls(*date, groups);
    ClosePrintJob();
    DispatchPrintJob(answer);
}

// The window is loaded once for the whole loop, so its ticks last from one report to the next.
// With "Imprimer", the window hides, ImprVentil runs, Show returns with bShowAfterHide still true
// and the window is shown again. "Quitter" sets it to false, and the loop ends with Unload.
void OpenSecondTime(const std::function<void(const QString&, int)>& runMenuEntry)
{
    DInspect window(runMenuEntry);
    window.Load();
    window.bShowAfterHide = true;
    while (window.bShowAfterHide)
        window.Show(platform::ui::ShowMode::Modal);
    window.Unload();
}

} // namespace kvb
