/*
 * Lists the leases whose proofs are to be reminded and turns them into letters or a printed list.
 * requery is the centre: it refills rows_ and the grid together, in the same order, so a grid row
 * number serves directly as an index into rows_. It runs from init, on showing and on each return
 * to the window, so a lease edited elsewhere is up to date when the user comes back. The letters
 * come from an installed service that writes a work file, which is then appended to one output
 * document.
 */
#include "rents/ui/letters/fjustif.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/workdate.h"
#include "core/files/progress/progresswindow.h"
#include "core/records/year/maindb.h"
#include "core/ui/forms/windows/formlook.h"
#include "core/ui/forms/windows/formplace.h"
#include "core/ui/forms/controls/mousewheel.h"
#include "core/workstation/machine/doeventsguarded.h"
#include "platform/os/paths/programfolders.h"
#include "platform/ui/controls/columnfit.h"
#include "platform/uiservices/hourglass.h"
#include "platform/uiservices/twips.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/format/format.h"
#include "print/letters/rtf/rtfoutput.h"
#include "rents/reminders/reminderletters.h"
#include "rents/ui/letters/reminderletterfault.h"
#include "rents/ui/lease/fbail.h"

#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

namespace kvb {

namespace {

const QString fjustifTitle = QStringLiteral("Relance des justificatifs");

// One file serves every letter: it has to be appended before the service is called again.
QString fjustifWorkLetter()
{
    return QDir(platform::ProgramFolders::work()).filePath(QStringLiteral("tmp.rtf"));
}

} // namespace

FJustif::FJustif() : Window(QStringLiteral("FJustif")), SSDBGrid1(new QTableWidget(this))
{
    SetCaption(fjustifTitle);
    SSDBGrid1->setObjectName(QStringLiteral("SSDBGrid1"));
    SSDBGrid1->setColumnCount(6);
    SSDBGrid1->setHorizontalHeaderLabels({QStringLiteral("No"), QStringLiteral("Locataire"), QStringLiteral("Assur."),
                                          QStringLiteral("Entret."), QString(), QString()});
    // Only the four visible columns have a width; hidden columns 4 and 5 carry the tenant's number
    // and the lease's number.
    const int widths[] = {600, 6050, 1000, 1000};
    for (int col = 0; col < 4; ++col)
        platform::ui::SetColumnWidthToFit(*SSDBGrid1, col, platform::ui::TwipsToPixelsX(widths[col]));
    SSDBGrid1->setColumnHidden(4, true);
    SSDBGrid1->setColumnHidden(5, true);
    SSDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SSDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    SSDBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    SSDBGrid1->verticalHeader()->hide();
    auto* buttons = new QHBoxLayout;
    // The button indexes are not consecutive: 5 is the print button, and the handlers below and
    // requery address the buttons by these numbers.
    const std::pair<int, const char*> captions[] = {{0, "Générer toutes les lettres..."},
                                                    {1, "Générer la lettre pour le locataire sélectionné..."},
                                                    {5, "Imprimer la liste..."}};
    for (const auto& [index, caption] : captions) {
        auto* button = new QPushButton(QString::fromUtf8(caption), this);
        Command1.Add(index, button);
        buttons->addWidget(button);
    }
    connect(&Command1[0], &QPushButton::clicked, this, [this] { LettersOfAll(); });
    connect(&Command1[1], &QPushButton::clicked, this, [this] { LetterOfSelected(); });
    connect(&Command1[5], &QPushButton::clicked, this, [this] { Imprime(); });
    connect(SSDBGrid1, &QTableWidget::cellDoubleClicked, this, [this] { SSDBGrid1_DblClick(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SSDBGrid1, 1);
    layout->addLayout(buttons);
    resize(platform::ui::TwipsToPixelsX(9500), platform::ui::TwipsToPixelsY(6000));
}

void FJustif::init()
{
    ApplyFormLook(*this);
    requery();
    SetCaption(fjustifTitle);
}

void FJustif::requery()
{
    // Taken before the grid is emptied; with no current row, -1 becomes 0 and the first row is
    // selected.
    const int current = std::max(0, SSDBGrid1->currentRow());
    rows_ = ProofsToRemind(MainDb(), ValueDate(GetWorkDate()));
    SSDBGrid1->setRowCount(0);
    for (const ProofRow& row : rows_) {
        const int at = SSDBGrid1->rowCount();
        SSDBGrid1->insertRow(at);
        const QString cells[] = {row.noBail, row.tenant, row.insurance, row.maintenance, QString::number(row.tenantNum), QString::number(row.num)};
        for (int col = 0; col < 6; ++col) {
            auto* item = new QTableWidgetItem(cells[col]);
            if (col != 1)
                item->setTextAlignment(Qt::AlignCenter);
            SSDBGrid1->setItem(at, col, item);
        }
    }
    // The same position is kept, not the same lease, and it is brought back within the list: row 7
    // with only 5 rows left becomes row 4. An empty list selects nothing.
    if (!rows_.empty())
        SSDBGrid1->selectRow(std::min(current, int(rows_.size()) - 1));
    // The letters wait for the rent-letter merge.
    const bool letters = bool(InstalledReminderLetterServices().proofsReminder);
    // The buttons follow the service alone, not the number of rows, so the letter methods check
    // for themselves that there is a row to work on.
    Command1[0].setEnabled(letters);
    Command1[1].setEnabled(letters);
}

void FJustif::SSDBGrid1_DblClick()
{
    const int row = SSDBGrid1->currentRow();
    // The current row is -1 on an empty grid, and at would throw on an index outside rows_.
    if (row >= 0 && row < int(rows_.size()))
        OpenFicheBail(rows_.at(std::size_t(row)).num);
}

void FJustif::OnLoad()
{
    HookWheel(*this, SSDBGrid1);
    CentreFormBelowMenus(*this);
}

void FJustif::Unloaded()
{
    // Undoes the HookWheel of OnLoad, so the two have to stay paired.
    UnhookWheel(*this);
}

void FJustif::showEvent(QShowEvent* event)
{
    Window::showEvent(event);
    requery();
}

void FJustif::changeEvent(QEvent* event)
{
    // The event comes both when the window gains and when it loses activation; isActiveWindow
    // keeps the first case, and IsLoaded avoids a query while the window is not loaded.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && IsLoaded())
        requery();
    Window::changeEvent(event);
}

void FJustif::LetterOfSelected()
{
    const ReminderLetterServices& services = InstalledReminderLetterServices();
    const int row = SSDBGrid1->currentRow();
    // The service may not be installed, and it must not be called then; the row is also checked
    // before it indexes rows_.
    if (!services.proofsReminder || row < 0 || row >= int(rows_.size()))
        return;
    RtfOutputDoc doc;
    if (!OpenRtfOutput(doc))
        return;
    if (services.proofsReminder(rows_[size_t(row)].num, fjustifWorkLetter()))
        AppendRtfLetter(doc, fjustifWorkLetter(), ++doc.letters);
    ShowReminderLetterFault(fjustifTitle);
    CloseRtfDoc(doc);
    ShowRtfDocument(doc.path);
}

void FJustif::LettersOfAll()
{
    const ReminderLetterServices& services = InstalledReminderLetterServices();
    if (!services.proofsReminder || rows_.empty())
        return;
    RtfOutputDoc doc;
    if (!OpenRtfOutput(doc))
        return;
    platform::ui::SetHourglass(true);
    ProgressWindow* progress = InstalledProgressWindow();
    if (progress)
        progress->ShowCancellable(QStringLiteral("Relance de justificatif"));
    bool stopped = false;
    for (size_t i = 0; i < rows_.size(); ++i) {
        if (progress) {
            // i counts the letters already tried, so at 3 of 12 it shows 25 %, and the last turn
            // stays below 100 %.
            progress->SetText(platform::Format(double(i) / double(rows_.size()), QStringLiteral("##0.00 %"))
                              + QStringLiteral(" - Préparation en cours"));
            DoEventsGuarded();
            // Asked after the events have run, since that is when a click on stop is taken into
            // account. The letter under way is never cut short.
            if (progress->StopRequested()) {
                stopped = true;
                break;
            }
        }
        // Three outcomes: a letter made is appended; a failure with a fault to show ends the run;
        // a failure without one skips this lease and goes on to the next.
        if (services.proofsReminder(rows_[i].num, fjustifWorkLetter()))
            AppendRtfLetter(doc, fjustifWorkLetter(), ++doc.letters);
        else if (ShowReminderLetterFault(fjustifTitle))
            break; // the letters already appended are kept
    }
    // Reached after a full run, a stop or a fault alike, so the document is closed, the progress
    // window unloaded and the hourglass removed in each case.
    CloseRtfDoc(doc);
    if (progress)
        progress->Unload();
    platform::ui::SetHourglass(false);
    // After a fault the letters made so far are still shown; after a stop, or with no letter at
    // all, nothing opens.
    if (doc.letters > 0 && !stopped)
        ShowRtfDocument(doc.path);
}

void FJustif::Imprime()
{
    // Prints rows_ as requery last read it, without a new query, so the paper matches the grid.
    PrintProofsList(rows_, windowTitle());
}

} // namespace kvb
