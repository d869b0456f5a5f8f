/*
 * Builds and runs a tabbed window where the documents of one accounting closing are chosen,
 * generated and listed for sending. The constructor lays out the pages and wires the buttons;
 * OnLoad then calls init, which reads the stored cycle into cycle_, rebuilds the rows and puts the
 * saved choices back. Tab 0 is the e-mail and tabs 1 to 3 carry the number of their sending,
 * MaintainTab showing only the one whose option is checked. While the window is open the choices
 * live in its widgets, and saveChoices writes them out when it unloads.
 */
#include "tasks/ui/auditfile/auditfilewindow.h"

#include "core/files/operations/dirpath.h"
#include "core/records/prefs/prefs.h"
#include "core/ui/forms/windows/formlook.h"
#include "core/ui/forms/windows/formplace.h"
#include "platform/os/paths/paths.h"
#include "platform/ui/windows/forms.h"
#include "platform/ui/windows/mainwindow.h"
#include "platform/uiservices/twips.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/variant/error.h"
#include "reconciliation/choice/journalchoice.h"
#include "tasks/auditfile/pack/auditsending.h"

#include <QCheckBox>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kvb {

namespace {

constexpr Pref auditfileController = Pref(408);
constexpr Pref auditfileCopies = Pref(409);
const char* const auditfileSendingOneDocuments[] = {
    "Etats de la clôture journalière (jounal général et/ou journaux auxiliaires et  tableau de bord)",
    "Balance des comptes généraux", "Balance(s) des comptes clients", "Derniers états de rapprochements bancaires validés"};

// Makes a button and files it under the index Command1_Click switches on. The click is not
// connected here: the constructor does it for indexes 0 to 6 in one loop, so a new button needs an
// index that loop reaches.
QPushButton* auditfileButton(platform::ui::ControlArray<QPushButton>& array, int index, const char* caption, QWidget* parent)
{
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(QStringLiteral("Command1_%1").arg(index));
    array.Add(index, button);
    return button;
}

} // namespace

FInspection::FInspection()
    : Window(QStringLiteral("FInspection")), SSTab1(new QTabWidget(this)), TextInspecteur(new QLineEdit(this)),
      TextComptable(new QLineEdit(this)), TextObjet(new QLineEdit(this)), TextMessage(new QPlainTextEdit(this)),
      CheckZip(new QCheckBox(QStringLiteral("Pièces jointes zippées"), this)), ListPJ(new QListWidget(this)),
      LabelDateCloj(new QLabel(this)), TextDernPage(new QLineEdit(this)),
      CheckAllExtracts(new QCheckBox(QStringLiteral("Tout cocher"), this)),
      CheckAllAttachments(new QCheckBox(QStringLiteral("Tout cocher"), this))
{
    baseCaption_ = QStringLiteral("Transmission des documents préparatoires à l'inspection");
    setWindowTitle(baseCaption_);
    auto* layout = new QVBoxLayout(this);
    // The mail page must be added first: tabs 1 to 3 then match the sending numbers, which init
    // and MaintainTab use directly as tab indexes.
    SSTab1->addTab(buildMailTab(), QStringLiteral("E-Mail"));

    auto* first = new QWidget(this);
    auto* firstLayout = new QVBoxLayout(first);
    auto* closedDay = new QHBoxLayout;
    closedDay->addWidget(new QLabel(QStringLiteral("Dernière journée comptable clôturée"), first));
    closedDay->addWidget(LabelDateCloj);
    closedDay->addStretch();
    firstLayout->addLayout(closedDay);
    for (const char* caption : auditfileSendingOneDocuments)
        firstLayout->addWidget(new QLabel(QStringLiteral("- ") + QString::fromUtf8(caption), first));
    firstLayout->addStretch();
    SSTab1->addTab(first, QStringLiteral("Documents de l'envoi n°1"));

    auto* second = new QWidget(this);
    auto* secondLayout = new QGridLayout(second);
    secondLayout->addWidget(new QLabel(QStringLiteral("Dernière page du répertoire"), second), 0, 0);
    TextDernPage->setReadOnly(true);
    secondLayout->addWidget(TextDernPage, 0, 1);
    secondLayout->addWidget(auditfileButton(Command1, 3, "...", second), 0, 2);
    secondLayout->setRowStretch(1, 1);
    SSTab1->addTab(second, QStringLiteral("Document de l'envoi n°2"));

    SSTab1->addTab(buildThirdTab(), QStringLiteral("Documents de l'envoi n°3"));
    layout->addWidget(SSTab1, 1);
    noClosedDay_ = new QLabel(QStringLiteral("Aucune journée comptable n'a encore été clôturée : aucun document ne peut être préparé."), this);
    noClosedDay_->hide();
    layout->addWidget(noClosedDay_);
    layout->addWidget(auditfileButton(Command1, 5, "Générer les documents...", this), 0, Qt::AlignRight);
    // Tab 0 is already current and currentChanged fires only on a later change, so the button is
    // hidden by hand here.
    Command1[5].hide();
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int tab) { Command1[5].setVisible(tab != 0); });
    // Comes after all the pages: the mail tab makes buttons 0, 1 and 4, the third sending's tab 2
    // and 6, and the code above 3 and 5.
    for (int index = 0; index <= 6; ++index)
        connect(&Command1[index], &QPushButton::clicked, this, [this, index] { Command1_Click(index); });
    resize(900, 640);
}

QWidget* FInspection::buildMailTab()
{
    auto* tab = new QWidget(this);
    auto* layout = new QVBoxLayout(tab);
    auto* form = new QFormLayout;
    TextInspecteur->setObjectName(QStringLiteral("TextInspecteur"));
    TextComptable->setObjectName(QStringLiteral("TextComptable"));
    for (QLineEdit* box : {TextInspecteur, TextComptable, TextObjet})
        box->installEventFilter(this);
    form->addRow(QStringLiteral("E-mail de l'inspecteur"), TextInspecteur);
    form->addRow(QStringLiteral("E-mail du comptable et/ou du notaire"), TextComptable);
    form->addRow(QStringLiteral("Objet :"), TextObjet);
    form->addRow(QStringLiteral("Message :"), TextMessage);
    form->addRow(QString(), CheckZip);
    layout->addLayout(form);
    // Runs when the user leaves the box or presses Enter. setText does not emit editingFinished,
    // so OnLoad shows the saved addresses unchanged.
    connect(TextComptable, &QLineEdit::editingFinished, this,
            [this] { TextComptable->setText(AuditCopyAddresses(TextComptable->text())); });

    auto* sendings = new QGroupBox(tab);
    auto* sendingsLayout = new QHBoxLayout(sendings);
    for (int index = 0; index < auditSendingCount; ++index) {
        auto* option = new QRadioButton(AuditSendingCaption(index + 1, QString()), sendings);
        option->setObjectName(QStringLiteral("OptionEnvoi_%1").arg(index));
        // With NoFocus a click on the option leaves the keyboard focus where it was.
        option->setFocusPolicy(Qt::NoFocus);
        OptionEnvoi.Add(index, option);
        sendingsLayout->addWidget(option);
        // clicked comes from the user and not from setChecked, so code that checks an option must
        // call MaintainTab itself, as InitEnvoi1 and InspectionNew do.
        connect(option, &QRadioButton::clicked, this, [this] { MaintainTab(); });
    }
    layout->addWidget(sendings);
    layout->addWidget(new QLabel(QStringLiteral("Pièce(s) jointe(s) :"), tab));
    ListPJ->setToolTip(QStringLiteral("Double-cliquer pour visualiser le PDF"));
    connect(ListPJ, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { openGeneratedFile(item->text()); });
    layout->addWidget(ListPJ, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(auditfileButton(Command1, 0, "Inclure les pièces jointes requises...", tab));
    buttons->addWidget(auditfileButton(Command1, 1, "Transmettre l'E-mail...", tab));
    buttons->addStretch();
    buttons->addWidget(auditfileButton(Command1, 4, "Nouvelle inspection...", tab));
    layout->addLayout(buttons);
    return tab;
}

QWidget* FInspection::buildThirdTab()
{
    auto* tab = new QWidget(this);
    auto* layout = new QVBoxLayout(tab);
    auto* choice = new QHBoxLayout;
    const char* const panels[2] = {"Documents scannés ou PDF", "Documents extraits de la comptabilité"};
    for (int index = 0; index < 2; ++index) {
        auto* option = new QRadioButton(QString::fromUtf8(panels[index]), tab);
        option->setObjectName(QStringLiteral("OptionPanel_%1").arg(index));
        option->setFocusPolicy(Qt::NoFocus);
        OptionPanel.Add(index, option);
        choice->addWidget(option);
        connect(option, &QRadioButton::clicked, this, [this] { MaintainPict(); });
    }
    choice->addStretch();
    layout->addLayout(choice);

    auto* extractHead = new QHBoxLayout;
    extractHead->addWidget(new QLabel(QStringLiteral("Période - du"), tab));
    for (int index = 0; index < 2; ++index) {
        auto* box = new QLineEdit(tab);
        box->setMaxLength(10);
        box->setFixedWidth(90);
        box->setObjectName(QStringLiteral("TextPeriode_%1").arg(index));
        TextPeriode.Add(index, box);
        box->installEventFilter(this);
        connect(box, &QLineEdit::editingFinished, this, [this, index] { periodLeft(index); });
        if (index == 1)
            extractHead->addWidget(new QLabel(QStringLiteral("au"), tab));
        extractHead->addWidget(box);
    }
    extractHead->addWidget(auditfileButton(Command1, 2, "Appliquer cette période aux documents ci-dessous", tab));
    extractHead->addStretch();
    extractHead->addWidget(auditfileButton(Command1, 6, "Autre(s) compte(s)...", tab));

    auto* extractBox = new QWidget(tab);
    auto* extractLayout = new QVBoxLayout(extractBox);
    extractLayout->setContentsMargins(0, 0, 0, 0);
    // Adding the head layout moves its widgets from the tab into extractBox, so hiding that box
    // also hides the period boxes and their buttons.
    extractLayout->addLayout(extractHead);
    extractLayout->addWidget(CheckAllExtracts);
    connect(CheckAllExtracts, &QCheckBox::clicked, this, [this] { tickAllExtracts(); });
    extractPanel_ = new QScrollArea(extractBox);
    extractPanel_->setWidgetResizable(true);
    auto* extractRowsWidget = new QWidget(extractPanel_);
    extractGrid_ = new QGridLayout(extractRowsWidget);
    extractGrid_->setAlignment(Qt::AlignTop);
    extractGrid_->setColumnStretch(0, 1);
    extractPanel_->setWidget(extractRowsWidget);
    extractLayout->addWidget(extractPanel_, 1);

    auto* attachmentBox = new QWidget(tab);
    auto* attachmentLayout = new QVBoxLayout(attachmentBox);
    attachmentLayout->setContentsMargins(0, 0, 0, 0);
    attachmentLayout->addWidget(CheckAllAttachments);
    // Gives each attachment row the state of the box. The rows are read at the click, so those
    // rebuilt by init are covered too.
    connect(CheckAllAttachments, &QCheckBox::clicked, this, [this](bool ticked) {
        for (AttachmentRow& row : attachmentRows)
            row.tick->setChecked(ticked);
    });
    attachmentPanel_ = new QScrollArea(attachmentBox);
    attachmentPanel_->setWidgetResizable(true);
    auto* attachmentRowsWidget = new QWidget(attachmentPanel_);
    attachmentGrid_ = new QGridLayout(attachmentRowsWidget);
    attachmentGrid_->setAlignment(Qt::AlignTop);
    attachmentGrid_->setColumnStretch(0, 1);
    attachmentPanel_->setWidget(attachmentRowsWidget);
    attachmentLayout->addWidget(attachmentPanel_, 1);

    layout->addWidget(attachmentBox, 1);
    layout->addWidget(extractBox, 1);
    return tab;
}

void FInspection::OnLoad()
{
    ApplyFormLook(*this);
    if (QWidget* main = platform::ui::MainWindow()) {
        CentreForm(*main, *this);
        // Shifts the centred window down by 300 twips, which is 20 pixels at 96 dpi.
        move(x(), y() + platform::ui::TwipsToPixelsY(300));
    }
    init();
    SSTab1->setCurrentIndex(0);
    MaintainTab();
    // No panel option is checked yet, so this call also selects the scanned documents.
    MaintainPict();
    TextInspecteur->setText(ReadPref(auditfileController));
    TextComptable->setText(ReadPref(auditfileCopies));
}

// Refills the window from the stored cycle, on opening and again after a reset. InitEnvoi1 must
// run first, because the rows and restoreChoices work from cycle_. Old rows are cleared in both
// cases, so a second call does not double them.
void FInspection::init()
{
    busy_ = true;
    const bool known = InitEnvoi1();
    clearRows();
    noClosedDay_->setVisible(!known);
    for (int tab = 1; tab <= auditSendingCount; ++tab)
        SSTab1->widget(tab)->setEnabled(known);
    // Generating and sending need a closed day. Button 4 stays usable, while 2, 3 and 6 are greyed
    // along with the tab pages that hold them.
    for (int index : {0, 1, 5})
        Command1[index].setEnabled(known);
    if (known) {
        buildRows();
        restoreChoices();
    }
    busy_ = false;
}

bool FInspection::InitEnvoi1()
{
    cycle_ = OpenAuditCycle();
    LabelDateCloj->setText(cycle_.closedDay);
    for (int index = 0; index < auditSendingCount; ++index) {
        // Sendings count from 1 and the arrays from 0: sending 3 is option 2, with its date in
        // sentOn[2].
        OptionEnvoi[index].setText(AuditSendingCaption(index + 1, cycle_.sentOn[std::size_t(index)]));
        OptionEnvoi[index].setEnabled(AuditSendingEnabled(cycle_.lastSending, index + 1));
    }
    // The answer is a sending number, so 2 checks option 1; it has to lie between 1 and 3.
    OptionEnvoi[AuditSelectedSending(cycle_.lastSending) - 1].setChecked(true);
    MaintainTab();
    setWindowTitle(cycle_.known() ? baseCaption_ + QStringLiteral(" - Arrêté de caisse au ") + cycle_.closedDay : baseCaption_);
    TextPeriode[1].setText(cycle_.closedDay);
    return cycle_.known();
}

void FInspection::restoreChoices()
{
    const AuditList list(cycle_.closingFolder);
    TextMessage->setPlainText(QStringLiteral("Ci-joints les documents demandés."));
    // The user's accounts get their rows first, so that the loop over extractRows below also
    // restores their ticks and dates.
    for (const AuditAddedRow& added : list.addedRows())
        AjoutCompte(&added);
    const QStringList lastPage = list.files(QLatin1String(auditLastPageTag));
    // Only the first stored name is used, and it is shown only if its file still exists. Folder
    // and name are joined as they stand, so closingFolder has to end with its separator.
    TextDernPage->setText(!lastPage.isEmpty() && QFileInfo::exists(platform::MapPath(cycle_.closingFolder + lastPage[0])) ? lastPage[0]
                                                                                                                         : QString());
    for (ExtractRow& row : extractRows) {
        const AuditRowChoice choice = list.rowChoice(row.tag);
        row.tick->setChecked(choice.ticked);
        row.start->setText(choice.start);
        row.end->setText(choice.end);
    }
    const AuditRowChoice period = list.period();
    TextPeriode[0].setText(period.start);
    TextPeriode[1].setText(period.end.isEmpty() ? cycle_.closedDay : period.end);
    for (AttachmentRow& row : attachmentRows)
        row.list->addItems(list.files(row.tag));
    // A separate loop, so that the files of every row are listed before the first tick changes.
    for (AttachmentRow& row : attachmentRows)
        row.tick->setChecked(list.ticked(row.tag));
    Resize4();
}

// Keeps the addresses in the preferences, and the period, rows and ticks in the closing folder's
// list. The message, the subject and the zip tick are not kept, and of the attachments only the
// ticks are written here.
void FInspection::saveChoices()
{
    WritePref(auditfileController, TextInspecteur->text());
    WritePref(auditfileCopies, TextComptable->text());
    // Without a closed day only the addresses are saved, as the rest belongs to a closing folder.
    if (!cycle_.known())
        return;
    MakeDirPath(cycle_.closingFolder);
    const AuditList list(cycle_.closingFolder);
    list.setPeriod(TextPeriode[0].text(), TextPeriode[1].text());
    QList<AuditAddedRow> added;
    // Rows 0 to 17 are the fixed ones. With 20 rows the loop takes 18 and 19; with 18 it takes
    // none and an empty list is stored.
    for (std::size_t index = fixedExtractRows; index < extractRows.size(); ++index) {
        const ExtractRow& row = extractRows[index];
        // The first three characters of the tag are dropped: an eight-character tag is stored as
        // its last five.
        added << AuditAddedRow{{row.tick->isChecked(), row.start->text(), row.end->text()}, row.tag.mid(3)};
    }
    list.setAddedRows(added);
    // The user's accounts are written here as well, under their full tag, because restoreChoices
    // looks up every row by its tag.
    for (const ExtractRow& row : extractRows)
        list.setRowChoice(row.tag, {row.tick->isChecked(), row.start->text(), row.end->text()});
    for (const AttachmentRow& row : attachmentRows)
        list.setTicked(row.tag, row.tick->isChecked());
}

void FInspection::QueryUnload(bool& /*cancel*/, platform::ui::UnloadMode /*mode*/)
{
    // The closing is never refused: a choice that cannot be kept is said, and the window goes.
    try {
        // The addresses are written before the folder is made, so a failure on the folder does not
        // lose them.
        saveChoices();
    } catch (const platform::Error& error) {
        platform::ui::MsgBox(error.description(), platform::ui::vbExclamation, windowTitle());
    }
}

// Starts again at sending 1. init follows the reset at once so that captions and rows show the new
// state; since it also brings stored choices back, the steps after it empty them on screen and in
// the list.
void FInspection::InspectionNew()
{
    // vbDefaultButton2 makes No the default answer, so pressing Enter does not restart the cycle.
    if (platform::ui::MsgBox(QStringLiteral("Voulez-vous vraiment démarrer à l'envoi n°1 des fichiers PDF d'inspection ?"),
                             platform::ui::vbYesNo | platform::ui::vbQuestion | platform::ui::vbDefaultButton2, windowTitle())
        != platform::ui::vbYes)
        return;
    ResetInspectionSending();
    init();
    TextPeriode[0].clear();
    TextPeriode[1].clear();
    if (cycle_.known()) {
        const AuditList list(cycle_.closingFolder);
        for (ExtractRow& row : extractRows) {
            row.tick->setChecked(false);
            // The empty choice is stored at once, so a later init does not bring the old one back.
            list.setRowChoice(row.tag, {});
        }
        for (AttachmentRow& row : attachmentRows) {
            row.tick->setChecked(false);
            list.clearFiles(row.tag);
            row.list->clear();
            list.setTicked(row.tag, false);
        }
    }
    ListPJ->clear();
    Resize4();
    OptionEnvoi[0].setChecked(true);
    MaintainTab();
}

// Follows the checked sending option. The subject is rebuilt, replacing one typed by hand, and the
// generated documents are dropped, even when the user clicks the option that was already checked.
void FInspection::MaintainTab()
{
    for (int sending = 1; sending <= auditSendingCount; ++sending)
        SSTab1->setTabVisible(sending, OptionEnvoi[sending - 1].isChecked());
    for (int sending = 1; sending <= auditSendingCount; ++sending) {
        if (OptionEnvoi[sending - 1].isChecked())
            currentSending_ = sending;
    }
    TextObjet->setText(AuditSubject(ReadPref(Pref::Crpcen), currentSending_));
    ShowGeneration({}, 0, {});
}

void FInspection::MaintainPict()
{
    if (!OptionPanel[0].isChecked() && !OptionPanel[1].isChecked())
        OptionPanel[0].setChecked(true);
    const bool extracts = OptionPanel[1].isChecked();
    // The scroll area's parent is the box that also holds the tick-all box and, for the extracts,
    // the period line, so they show and hide together.
    extractPanel_->parentWidget()->setVisible(extracts);
    attachmentPanel_->parentWidget()->setVisible(!extracts);
    if (extracts && TextPeriode[0].text().isEmpty() && isActiveWindow())
        TextPeriode[0].setFocus();
}

// Replaces the last generation's result as a whole; MaintainTab passes empty values to drop it.
void FInspection::ShowGeneration(const QStringList& documents, int missing, const QStringList& attachments)
{
    ListPJ->clear();
    ListPJ->addItems(documents);
    missing_ = missing;
    attachments_ = attachments;
}

void FInspection::Command1_Click(int index)
{
    switch (index) {
    case 0:
        generate();
        break;
    case 1:
        send();
        break;
    case 3: {
        const QString name = addFile(QLatin1String(auditLastPageTag));
        if (!name.isEmpty())
            TextDernPage->setText(name);
        break;
    }
    case 4:
        InspectionNew();
        break;
    case 5:
        // Returns to the e-mail tab, where ListPJ shows the documents; the tab change also hides
        // this button.
        SSTab1->setCurrentIndex(0);
        generate();
        break;
    case 6:
        AjoutCompte();
        break;
    default:
        break; // 2: leaving the period box applies the period
    }
}

// Load runs only for a new window, so calling this again brings the open one forward with its
// unsaved choices intact.
void ShowFInspection()
{
    FInspection* window = platform::ui::FindForm<FInspection>();
    if (window == nullptr) {
        window = new FInspection();
        // No pointer is kept here: the window deletes itself when it is closed.
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->Load();
    }
    window->Show();
    window->activateWindow();
    window->raise();
}

} // namespace kvb
