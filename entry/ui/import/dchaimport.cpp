/*
 * Shows the entries read from the MERUSA file, prints them as a list and posts them. init reads
 * the file into file_ and fills the grid; printing and posting then work from file_, not from the
 * grid. The buttons act by hiding the dialog, and bShowAfterHide tells the loop in OpenDChaImport
 * whether to show it again. Posting is open only when the file has lines, its accounts are known
 * and its debit and credit totals agree.
 */
#include "entry/ui/import/dchaimport.h"

#include "core/amounts/amounts.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "core/ui/forms/windows/formlook.h"
#include "entry/imports/merusaprint.h"
#include "platform/ui/controls/columnfit.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/hourglass.h"
#include "print/job/printjob.h"
#include "print/output/dispatch.h"
#include "print/output/printdialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QTimer>
#include <QVBoxLayout>

namespace kvb {

namespace {

const QString dchaimportCaption = QStringLiteral("Report des écritures MERUSA (ORV)");
const QString dchaimportNothing = QStringLiteral("Il n'y a pas d'écriture à importer actuellement !");

} // namespace

DChaImport::DChaImport(QWidget* parent) : Window(QStringLiteral("DChaImport"), parent), MSFlexGrid2(new QTableWidget(this))
{
    SetCaption(dchaimportCaption);
    MSFlexGrid2->setObjectName(QStringLiteral("MSFlexGrid2"));
    MSFlexGrid2->setColumnCount(6);
    MSFlexGrid2->setHorizontalHeaderLabels({QString(), QStringLiteral("Compte"), QStringLiteral("Pièce"),
                                            QStringLiteral("Libellé"), QStringLiteral("Débit"), QStringLiteral("Crédit")});
    MSFlexGrid2->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    MSFlexGrid2->verticalHeader()->hide();
    MSFlexGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Widths in twips, brought to pixels at 15 to the pixel: 3700 gives 246. Column 0 carries the
    // account number and is hidden below.
    const int widths[] = {0, 3700, 800, 3000, 1200, 1200};
    for (int column = 0; column < 6; ++column)
        platform::ui::SetColumnWidthToFit(*MSFlexGrid2, column, widths[column] / 15);
    MSFlexGrid2->setColumnHidden(0, true);

    const QString captions[] = {QStringLiteral("Imprimer la liste..."), QString(), QStringLiteral("Comptabiliser"),
                                QString(), QStringLiteral("Fermer")};
    auto* buttons = new QHBoxLayout;
    // Only 0, 2 and 4 get a button; the same numbers select the action in Command1_Click, so the
    // two must change together.
    for (int index : {0, 2, 4}) {
        Command1[size_t(index)] = new QPushButton(captions[index], this);
        Command1[size_t(index)]->setObjectName(QStringLiteral("Command1_%1").arg(index));
        connect(Command1[size_t(index)], &QPushButton::clicked, this, [this, index] { Command1_Click(index); });
        buttons->addWidget(Command1[size_t(index)]);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MSFlexGrid2, 1);
    layout->addLayout(buttons);
    // Gives 706 pixels, against the 659 asked for the five visible columns together.
    resize(10000 / 15 + 40, 420);
}

void DChaImport::OnLoad()
{
    ApplyFormLook(*this);
}

// Reads the file and fills the grid; false means that nothing could be read, the user has been
// told and the dialog is not to be shown. A file read without any line still returns true, with
// posting closed.
bool DChaImport::init()
{
    bShowAfterHide = false;
    if (!MerusaJournalExists())
        platform::ui::MsgBox(QStringLiteral("Le journal 70 n'existe pas !"), platform::ui::vbCritical, dchaimportCaption);
    QString refusal;
    switch (ReadMerusaFile(MerusaImportPath(), file_, refusal)) {
    case MerusaRead::NoPath:
        platform::ui::MsgBox(QStringLiteral("Le chemin de l'import MERUSA n'est pas défini !"), platform::ui::vbCritical,
                             dchaimportCaption);
        return false;
    case MerusaRead::NoFile:
        platform::ui::MsgBox(dchaimportNothing, platform::ui::vbInformation, dchaimportCaption);
        return false;
    case MerusaRead::Refused:
        platform::ui::MsgBox(refusal, platform::ui::vbCritical, dchaimportCaption);
        return false;
    case MerusaRead::Read:
        break;
    }
    // Emptied first because addRow appends at the end.
    MSFlexGrid2->setRowCount(0);
    for (const MerusaRow& row : file_.rows)
        addRow(row);
    // This is the one place that can open posting. The tests below only close it, so they have to
    // come after.
    Command1[2]->setEnabled(!file_.unknownAccount);
    if (file_.rows.empty())
        platform::ui::MsgBox(dchaimportNothing, platform::ui::vbInformation, dchaimportCaption);
    // Unequal totals close posting alone: the list stays on screen and can still be printed.
    if (file_.totalDebit != file_.totalCredit) {
        platform::ui::MsgBox(QStringLiteral("La comptabilisation est impossible car le cumul débit est différent du "
                                            "cumul crédit !"),
                             platform::ui::vbCritical, dchaimportCaption);
        Command1[2]->setEnabled(false);
    }
    // Nothing to post either when the file held no line.
    if (file_.rows.empty())
        Command1[2]->setEnabled(false);
    return true;
}

// Appends one line, its cells in the order of the grid's columns. The sign chooses the side: -50
// goes under Debit as 50, while 50 or zero goes under Credit.
void DChaImport::addRow(const MerusaRow& row)
{
    const QString format = AmountFormat();
    const int r = MSFlexGrid2->rowCount();
    MSFlexGrid2->insertRow(r);
    const QString cells[] = {QString::number(row.numCpt),
                             row.account,
                             row.piece,
                             row.label,
                             row.amount < 0 ? FormatNum(-row.amount, format) : QString(),
                             row.amount < 0 ? QString() : FormatNum(row.amount, format)};
    for (int column = 0; column < 6; ++column) {
        auto* item = new QTableWidgetItem(cells[column]);
        item->setTextAlignment(Qt::AlignVCenter | (column >= 4 ? Qt::AlignRight : Qt::AlignLeft));
        // Account number 0 turns the whole row red, which is what the message in showEvent refers
        // to.
        if (row.numCpt == 0)
            item->setForeground(Qt::red);
        // The grid takes ownership of the item and deletes it when the rows are cleared.
        MSFlexGrid2->setItem(r, column, item);
    }
}

void DChaImport::showEvent(QShowEvent* event)
{
    Window::showEvent(event);
    if (!file_.unknownAccount)
        return;
    // Put off until the show event is over, so that the message does not hold up the dialog's own
    // display. The dialog may have been hidden by then, hence the test; with this as context, the
    // call is dropped if the dialog is gone. It comes again each time the dialog is shown, also
    // after a print.
    QTimer::singleShot(0, this, [this] {
        if (isVisible())
            platform::ui::MsgBox(QStringLiteral("La comptabilisation n'est pas autorisée tant que le(s) compte(s) "
                                                "apparaissant en rouge n'existe(nt) pas !"),
                                 platform::ui::vbInformation, dchaimportCaption);
    });
}

void DChaImport::Imprime()
{
    PrintDialogAnswer answer;
    // Cancelling here returns before any print job is opened.
    if (!ShowPrintDialog(dchaimportCaption, answer))
        return;
    OpenPrintJob(dchaimportCaption);
    PrintMerusaList(dchaimportCaption, file_);
    ClosePrintJob();
    // The job is complete and closed before it is sent to the output chosen in the dialog.
    DispatchPrintJob(answer);
}

// Posts file_ and reports the outcome. bShowAfterHide stays false here, so the dialog does not
// come back whether or not the posting succeeded.
void DChaImport::Comptabiliser()
{
    platform::ui::SetHourglass(true);
    const MerusaPosting posting = PostMerusaFile(file_);
    // The normal pointer returns before any message box waits for the user.
    platform::ui::SetHourglass(false);
    Hide();
    if (!posting.posted) {
        platform::ui::MsgBox(posting.message, platform::ui::vbCritical, dchaimportCaption);
        return;
    }
    // A message can also come with a successful posting; it is shown as a warning before the final
    // confirmation.
    if (!posting.message.isEmpty())
        platform::ui::MsgBox(posting.message, platform::ui::vbExclamation, dchaimportCaption);
    platform::ui::MsgBox(QStringLiteral("La comptabilisation est terminée !"), platform::ui::vbInformation);
}

void DChaImport::Command1_Click(int index)
{
    switch (index) {
    case 0:
        // Set before hiding, so that the loop in OpenDChaImport finds it true and shows the dialog
        // again after the print.
        bShowAfterHide = true;
        Hide();
        Imprime();
        break;
    case 2:
        // The second button, No, is the default, so pressing Enter at once posts nothing.
        if (platform::ui::MsgBox(QStringLiteral("Voulez-vous vraiment comptabliser ces écritures en date du ")
                                     + ReadPref(Pref::DateComptable) + QStringLiteral(" ?"),
                                 platform::ui::vbQuestion | platform::ui::vbYesNo | platform::ui::vbDefaultButton2)
            == platform::ui::vbYes)
            Comptabiliser();
        break;
    case 4:
        Hide();
        break;
    default:
        break;
    }
}

// Runs the whole import dialog, from loading to unloading, and returns when the user is done.
void OpenDChaImport()
{
    DChaImport dialog;
    dialog.Load();
    if (dialog.init()) {
        dialog.bShowAfterHide = true;
        // The flag is cleared before each showing and only the print button sets it again.
        // Printing once and then closing thus gives two showings; posting or closing straight away
        // gives one.
        while (dialog.bShowAfterHide) {
            dialog.bShowAfterHide = false;
            dialog.Show(platform::ui::ShowMode::Modal);
        }
    }
    // Reached also when init has refused, as the dialog was loaded before it.
    dialog.Unload();
}

} // namespace kvb
