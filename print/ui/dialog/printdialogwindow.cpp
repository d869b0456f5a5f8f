#include "print/ui/dialog/printdialogwindow.h"

#include "core/workstation/machine/doeventsguarded.h"
#include "core/ui/forms/windows/formlook.h"
#include "core/settings/programini.h"
#include "core/workstation/posts/workstationenv.h"
#include "platform/ui/windows/forms.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/hourglass.h"
#include "platform/uiservices/keystate.h"
#include "print/job/printjobstate.h"
#include "print/output/machineprinters.h"
#include "print/output/printoutputrequests.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kvb {

namespace {

const char* const printdialogButtonCaptions[] = {"Imprimer", "Prévisualiser", "Annuler", "Différer",
                                                 "Enregistrer un fichier PDF", "Envoyer par e-mail"};

QListWidget* printdialogTickList(const QString& name, QWidget* parent)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    return list;
}

} // namespace

PrInit::PrInit() : Window(QStringLiteral("PrInit"))
{
    setWindowTitle(QStringLiteral("Impression"));
    auto* layout = new QVBoxLayout(this);
    buildPrinterPart();
    buildAttachmentPart();
    layout->addWidget(Frame1);
    layout->addWidget(Check1);
    layout->addWidget(Frame2);
    res = new QLabel(this);
    res->setObjectName(QStringLiteral("res"));
    res->hide();
    layout->addStretch();
}

void PrInit::buildPrinterPart()
{
    Frame1 = new QGroupBox(QStringLiteral("Imprimante"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(Frame1);

    List1 = new QListWidget(Frame1);
    List1->setObjectName(QStringLiteral("List1"));
    grid->addWidget(List1, 0, 0, 1, 5);
    connect(List1, &QListWidget::currentRowChanged, this, [this](int row) { choosePrinter(row); });

    for (int i = 0; i < 3; ++i) {
        auto* box = new QLineEdit(Frame1);
        box->setObjectName(QStringLiteral("Text1_%1").arg(i));
        box->installEventFilter(this);
        Text1.Add(i, box);
    }
    Text1[0].setText(QStringLiteral("1"));
    for (int i = 0; i < 2; ++i) {
        auto* option = new QRadioButton(i == 0 ? QStringLiteral("Toutes") : QStringLiteral("De"), Frame1);
        option->setObjectName(QStringLiteral("Option1_%1").arg(i));
        Option1.Add(i, option);
    }
    Option1[0].setChecked(true);
    grid->addWidget(new QLabel(QStringLiteral("Nombre de copies :"), Frame1), 1, 0);
    grid->addWidget(&Text1[0], 1, 1);
    grid->addWidget(&Option1[0], 2, 0);
    grid->addWidget(&Option1[1], 3, 0);
    grid->addWidget(&Text1[1], 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("à"), Frame1), 3, 2);
    grid->addWidget(&Text1[2], 3, 3);
    connect(&Text1[1], &QLineEdit::returnPressed, this, [this] { Text1[2].setFocus(); });

    auto* buttons = new QHBoxLayout;
    for (int i = 0; i < 6; ++i) {
        auto* button = new QPushButton(QString::fromUtf8(printdialogButtonCaptions[i]), Frame1);
        button->setObjectName(QStringLiteral("Command1_%1").arg(i));
        Command1.Add(i, button);
        button->installEventFilter(this);
        buttons->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    Command1[0].setDefault(true);
    grid->addLayout(buttons, 4, 0, 1, 5);
}

void PrInit::buildAttachmentPart()
{
    Check1 = new QCheckBox(QStringLiteral("Joindre les justificatif(s)"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });

    Frame2 = new QGroupBox(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* grid = new QGridLayout(Frame2);
    LabelCompte = new QLabel(QStringLiteral("Compte :"), Frame2);
    List3 = printdialogTickList(QStringLiteral("List3"), Frame2);
    CheckArchive = new QCheckBox(QStringLiteral("Inclure l'archive"), Frame2);
    CheckArchive->setObjectName(QStringLiteral("CheckArchive"));
    LabelTaxes = new QLabel(QStringLiteral("Taxe(s) :"), Frame2);
    List2 = printdialogTickList(QStringLiteral("List2"), Frame2);
    LabelDocuments = new QLabel(QStringLiteral("Document(s) de taxe :"), Frame2);
    List4 = printdialogTickList(QStringLiteral("List4"), Frame2);
    grid->addWidget(LabelCompte, 0, 0);
    grid->addWidget(List3, 1, 0);
    grid->addWidget(CheckArchive, 2, 0);
    grid->addWidget(LabelTaxes, 3, 0);
    grid->addWidget(List2, 4, 0);
    grid->addWidget(LabelDocuments, 5, 0);
    grid->addWidget(List4, 6, 0);

    for (QListWidget* list : {List2, List3, List4}) {
        connect(list, &QListWidget::itemChanged, this,
                [this, list](QListWidgetItem* item) { onItemTicked(list, list->row(item)); });
        // A click never leaves a current item.
        connect(list, &QListWidget::currentRowChanged, this, [list](int row) {
            if (row >= 0)
                list->setCurrentRow(-1);
        });
    }
    connect(CheckArchive, &QCheckBox::clicked, this, [this] {
        if (CheckArchive->isVisibleTo(this))
            WriteProgramParam(QStringLiteral("VISU_ARCHIVE"), CheckArchive->isChecked() ? "1" : "0");
    });
}

void PrInit::OnLoad()
{
    ApplyFormLook(*this);
    PrintJobEngine().AttachPending = false;
    lastButton_ = -1;
    Frame2->hide();
    Check1->hide();
    // With no printer on the workstation the form keeps its own caption: an empty one would show the
    // executable's name.
    const QString device = CurrentPrinterDeviceName();
    setWindowTitle(device.isEmpty() ? QStringLiteral("Impression") : device);

    const bool range = PrintJobEngine().RangeAllowed;
    for (int i = 0; i < 3; ++i)
        Text1[i].setEnabled(range);
    Option1[1].setEnabled(range);
    CheckArchive->setEnabled(false);
    Command1[3].setVisible(!OutputRequests().DeferHidden);
    Command1[4].setEnabled(true);
    Command1[5].setEnabled(IsInternetConnected());

    listPrinters();
}

void PrInit::listPrinters()
{
    const int mode = ReadProgramParam(QStringLiteral("PR_LIST_MODE"), QStringLiteral("0")).toInt();
    QStringList printers;
    switch (ChoosePrinterListing(platform::ui::IsControlDown(), platform::ui::IsShiftDown(), mode)) {
    case PrinterListing::None:
        return;
    case PrinterListing::Raw:
        printers = ListPrinters();
        break;
    case PrinterListing::Collection:
        printers = CollectionPrinters(SystemPrinterNames());
        break;
    }
    const QSignalBlocker quiet(List1);
    for (const QString& name : printers) {
        List1->addItem(name);
        if (name == windowTitle())
            List1->setCurrentRow(List1->count() - 1);
    }
}

void PrInit::showEvent(QShowEvent* event)
{
    Window::showEvent(event);
    Form_Activate();
}

void PrInit::Form_Activate()
{
    if (List1->count() == 0 || List1->currentRow() >= 0)
        return;
    setWindowTitle(QStringLiteral("Veuillez patienter..."));
    const QString first = List1->item(0)->text();
    {
        const platform::ui::Hourglass hourglass;
        const QSignalBlocker quiet(List1);
        List1->setCurrentRow(0);
        SetDefaultPrinter(first);
    }
    setWindowTitle(first);
    platform::ui::MsgBox(QStringLiteral("Attention, l'imprimante sélectionnée est maintenant '%1'.").arg(first),
                         platform::ui::vbInformation, QStringLiteral("Imprimante par défaut"));
}

void PrInit::choosePrinter(int row)
{
    if (row < 0)
        return;
    const QString chosen = List1->item(row)->text();
    if (chosen == CurrentPrinterDeviceName())
        return;
    setEnabled(false);
    {
        const platform::ui::Hourglass hourglass;
        SetDefaultPrinter(chosen);
    }
    setEnabled(true);
}

bool PrInit::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        for (int i = 0; i < 6 && Command1.Exists(i); ++i) {
            if (watched == &Command1[i])
                lastButton_ = i;
        }
    }
    if (event->type() == QEvent::FocusIn && Text1.Exists(1) && Text1.Exists(2)) {
        if (watched == &Text1[1] || watched == &Text1[2])
            Option1[1].setChecked(true);
        if (watched == &Text1[1])
            Command1[0].setDefault(false);
    }
    return Window::eventFilter(watched, event);
}

void PrInit::QueryUnload(bool& cancel, platform::ui::UnloadMode mode)
{
    // Closed by its title bar: "Annuler", and the dialog stays loaded for its caller to read.
    if (mode == platform::ui::UnloadMode::ControlMenu) {
        cancel = true;
        res->setText(QStringLiteral("2"));
        Hide();
    }
}

void PrInit::Command1_Click(int index)
{
    if (!Frame2->isHidden())
        keepAttachmentRequest();
    res->setText(QString::number(index));
    Hide();
}

PrintDialogReply AskPrintDialog(const QString& title)
{
    PrInit& dialog = platform::ui::DefaultForm<PrInit>();
    dialog.Frame1->setTitle(QStringLiteral("Impression \"%1\"").arg(title));
    dialog.InitCpt(PrintJobEngine().AttachCptNum);
    dialog.Show(platform::ui::ShowMode::Modal);
    const PrintDialogReply reply{dialog.res->text(), dialog.Text1[0].text(), dialog.Option1[0].isChecked(),
                                 dialog.Text1[1].text(), dialog.Text1[2].text()};
    dialog.Unload();
    DoEventsGuarded();
    return reply;
}

} // namespace kvb
