/*
 * Lists the invoices of a folder in an upper grid, shows the detail of the current one in a lower
 * grid, and archives or prints one invoice or the marked ones. Form_Load is the centre: it empties
 * both grids, refills rows_ and selects the first invoice. Row n of the upper grid is rows_[n], so
 * the two must change together, and row numbers hold only until the next Form_Load. The lower grid
 * also serves as state, because an empty detail means there is no invoice to act on. Printing
 * outside the archives leads on to archiving, which ends by rebuilding the list.
 */
#include "landregistry/ui/fptfact.h"

#include "core/records/prefs/prefs.h"
#include "core/ui/forms/windows/formlook.h"
#include "core/ui/forms/windows/formplace.h"
#include "core/users/accessrights.h"
#include "landregistry/invoices/invoicedetail.h"
#include "landregistry/invoices/invoiceprint.h"
#include "landregistry/invoices/invoicexml.h"
#include "platform/ui/controls/columnfit.h"
#include "platform/ui/windows/forms.h"
#include "platform/ui/windows/mainwindow.h"
#include "platform/uiservices/hourglass.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/msgbox.h"
#include "platform/uiservices/twips.h"
#include "platform/vb/variant/error.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace kvb {

namespace {

const QString fptfactArchiveTitle = QStringLiteral("Archivage des factures dématérialisées");
// How far above the main window's centre the window opens.
constexpr int fptfactAboveCentre = 200;

// Widths are given in twips, one for each title and in the same order. Cells cannot be edited,
// which leaves the double click free to toggle a mark.
QTableWidget* fptfactGrid(QWidget* parent, const QString& name, const QStringList& titles, const QList<int>& widths)
{
    auto* grid = new QTableWidget(0, int(titles.size()), parent);
    grid->setObjectName(name);
    grid->setHorizontalHeaderLabels(titles);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    for (int i = 0; i < widths.size(); ++i)
        platform::ui::SetColumnWidthToFit(*grid, i, platform::ui::TwipsToPixelsX(widths[i]));
    return grid;
}

void fptfactCell(QTableWidget& grid, int row, int column, const QString& text, Qt::Alignment alignment = Qt::AlignLeft)
{
    // The grid takes ownership of the item in setItem and deletes it when the row goes or the cell
    // is replaced.
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    grid.setItem(row, column, item);
}

} // namespace

// Only builds the controls and their connections. The list is filled from OnLoad, once all the
// widgets that Form_Load touches exist.
FPtFact::FPtFact() : Window(QStringLiteral("FPtFact"))
{
    SetCaption(QStringLiteral("Factures dématérialisées"));
    auto* layout = new QVBoxLayout(this);
    auto* modes = new QHBoxLayout;
    modes->addWidget(new QLabel(QStringLiteral("Factures :"), this));
    Option1 = new QRadioButton(QStringLiteral("en cours"), this);
    Option2 = new QRadioButton(QStringLiteral("archives"), this);
    Option1->setChecked(true);
    modes->addWidget(Option1);
    modes->addWidget(Option2);
    LabelArch = new QLabel(QStringLiteral("ARCHIVES"), this);
    modes->addWidget(LabelArch);
    modes->addStretch();
    layout->addLayout(modes);
    // The clicked signal comes from the user and not from setChecked, so the initial choice above
    // starts no listing. Returning to the current invoices keeps the search text, while entering
    // the archives clears it first so that they open unfiltered.
    connect(Option1, &QRadioButton::clicked, this, [this] { Form_Load(); });
    connect(Option2, &QRadioButton::clicked, this, [this] {
        RechTextBox->clear();
        Form_Load();
    });

    FrameRech = new QGroupBox(this);
    auto* search = new QHBoxLayout(FrameRech);
    search->addWidget(new QLabel(QStringLiteral("Date, référence ou intitulé :"), FrameRech));
    RechTextBox = new QLineEdit(FrameRech);
    search->addWidget(RechTextBox);
    const char* searchCaptions[] = {"Rechercher", "Toutes"};
    for (int i = 0; i < 2; ++i) {
        auto* button = new QPushButton(QString::fromUtf8(searchCaptions[i]), FrameRech);
        button->setObjectName(QStringLiteral("RechCommand_%1").arg(i));
        // The index decides the role: 0 lists with the typed text, 1 empties the text and then
        // lists.
        RechCommand.Add(i, button);
        search->addWidget(button);
    }
    search->addWidget(new QLabel(QStringLiteral("-> Filtre"), FrameRech));
    connect(&RechCommand[0], &QPushButton::clicked, this, [this] { Form_Load(); });
    connect(&RechCommand[1], &QPushButton::clicked, this, [this] {
        RechTextBox->clear();
        Form_Load();
    });
    layout->addWidget(FrameRech);

    Label1 = new QLabel(QStringLiteral("Liste des factures"), this);
    layout->addWidget(Label1);
    // Twelve headings in all: a blank one for the mark, ten from the string and a blank one for
    // the path. The split gives twelve parts, and mid(0, 10) drops "XML" and the empty part after
    // the last separator.
    QStringList titles{QString()};
    titles += QStringLiteral("Date#C.SAGES#Cons. Hypothèques#Libellé facture#N° dossier#Référence dossier#Intitulé#"
                             "Montant liquidation#Montant provisions#Solde#XML#")
                  .split(u'#')
                  .mid(0, 10);
    titles += QString();
    MSFlexGrid1 = fptfactGrid(this, QStringLiteral("MSFlexGrid1"), titles,
                              {250, 1000, 900, 2500, 1500, 1100, 1300, 3800, 1500, 1500, 1500, 10000});
    layout->addWidget(MSFlexGrid1, 2);
    connect(MSFlexGrid1, &QTableWidget::cellClicked, this, [this] { MSFlexGrid1_Click(); });
    connect(MSFlexGrid1, &QTableWidget::cellDoubleClicked, this, [this] { MSFlexGrid1_DblClick(); });

    layout->addWidget(new QLabel(QStringLiteral("Détail facture"), this));
    MSFlexGrid2 = fptfactGrid(this, QStringLiteral("MSFlexGrid2"),
                              QStringLiteral("Pièce#Référence#Date#Détail liquidation#Montant#").split(u'#').mid(0, 5),
                              {4200, 1300, 1300, 3100, 2400});
    layout->addWidget(MSFlexGrid2, 2);

    FrameChDir = new QGroupBox(QStringLiteral("Rechercher des factures dans un autre emplacement"), this);
    auto* choice = new QVBoxLayout(FrameChDir);
    folders_.setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    folders_.setRootPath(QString());
    Drive1 = new QComboBox(FrameChDir);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    // The drives are added before the signal is connected. The first item added changes the
    // current index, and Drive1_Change would then use Dir1 before it is created.
    for (const QFileInfo& drive : QDir::drives())
        Drive1->addItem(drive.absolutePath());
    Drive1->installEventFilter(this);
    connect(Drive1, &QComboBox::currentIndexChanged, this, [this] { Drive1_Change(); });
    choice->addWidget(Drive1);
    Dir1 = new QTreeView(FrameChDir);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setModel(&folders_);
    // Leaves only the name column of the file system model.
    for (int column = 1; column < folders_.columnCount(); ++column)
        Dir1->hideColumn(column);
    Dir1->installEventFilter(this);
    // The selection model belongs to the model set above; connecting before setModel would attach
    // to one that is then replaced.
    connect(Dir1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& index) { Dir1_Change(folders_.filePath(index)); });
    choice->addWidget(Dir1);
    choice->addWidget(new QLabel(QStringLiteral("Entrée : lire ce dossier - Echap : abandonner"), FrameChDir));
    FrameChDir->hide();
    layout->addWidget(FrameChDir, 1);

    auto* buttons = new QHBoxLayout;
    Command2 = new QPushButton(QStringLiteral("Recherche manuelle"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    // The frame takes the button's place, and the focus goes to the folder list so that Enter and
    // Escape reach eventFilter at once.
    connect(Command2, &QPushButton::clicked, this, [this] {
        Command2->hide();
        FrameChDir->show();
        Dir1->setFocus();
    });
    buttons->addWidget(Command2);
    buttons->addStretch();
    // Listed in display order, each with the number Command1_Click expects; the numbers are not
    // positions, and 3 is not used.
    const std::pair<int, const char*> captions[] = {{4, "Imprimer la facture"},
                                                    {5, "Archiver la facture"},
                                                    {2, "Imprimer la sélection"},
                                                    {1, "Archiver la sélection"},
                                                    {0, "Fermer"}};
    for (const auto& [index, caption] : captions) {
        auto* button = new QPushButton(QString::fromUtf8(caption), this);
        button->setObjectName(QStringLiteral("Command1_%1").arg(index));
        Command1.Add(index, button);
        // The number is copied into the lambda, which runs long after the local table is gone.
        connect(button, &QPushButton::clicked, this, [this, index = index] { Command1_Click(index); });
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    resize(1000, 640);
}

void FPtFact::OnLoad()
{
    ApplyFormLook(*this);
    Form_Load();
}

// Forgets the folder chosen by hand so that a later load does not list it again.
void FPtFact::Unloaded()
{
    manualFolder_.clear();
}

// The archives allow printing but no archiving and no manual folder, while the search frame exists
// for them alone. The buttons are reached by their number, so 1 and 5 are the two archiving ones.
void FPtFact::afficheModeArchives(bool archives)
{
    for (const int index : {1, 5})
        Command1[index].setEnabled(!archives);
    Command2->setEnabled(!archives);
    FrameRech->setVisible(archives);
    LabelArch->setVisible(archives);
    Label1->setText(archives ? QStringLiteral("Liste des factures archivées") : QStringLiteral("Liste des factures"));
    SetCaption(archives ? QStringLiteral("Factures dématérialisées archivées") : QStringLiteral("Factures dématérialisées"));
}

// Emptying the grids first leaves no current row and no detail, whatever happens next. Marks set
// by double click live only in rows_, so a rebuild drops them.
void FPtFact::Form_Load()
{
    platform::ui::Hourglass busy;
    const bool archives = archiveMode();
    MSFlexGrid1->setRowCount(0);
    MSFlexGrid2->setRowCount(0);
    // Has to come before the folder test, since it resets the list title to which the message for
    // a missing folder is appended.
    afficheModeArchives(archives);
    const QString folder = InvoiceFolder(archives, manualFolder_);
    if (folder.isEmpty()) {
        // Without this, rows_ would still hold invoices that the emptied grid no longer shows, and
        // markedRows could return them.
        rows_.clear();
        Label1->setText(Label1->text() + QStringLiteral(" - ") + InvoiceFolderNotSetMessage());
        return;
    }
    // The trimmed text is written back, so the box shows exactly the filter applied to the list.
    RechTextBox->setText(RechTextBox->text().trimmed());
    rows_ = ListInvoices(folder, ReadPref(Pref::VersionInteropActes), archives, RechTextBox->text());
    MSFlexGrid1->setRowCount(int(rows_.size()));
    for (int row = 0; row < int(rows_.size()); ++row) {
        const InvoiceRow& invoice = rows_[size_t(row)];
        // The order must follow the grid's headings; the path comes last, under the blank one.
        const QString cells[] = {invoice.mark,       invoice.date,        invoice.codeSages, invoice.office,
                                 invoice.title,      invoice.caseNumber,  invoice.reference, invoice.caseTitle,
                                 invoice.liquidation, invoice.provisions, invoice.balance,   invoice.path};
        for (int column = 0; column < 12; ++column) {
            // Columns 8 to 10 hold the amounts and go right; the mark, date, code and the two case
            // references are centred; the office, title, case title and path go left, as does no
            // other column.
            const Qt::Alignment alignment = column >= 8 && column <= 10                     ? Qt::AlignRight
                                            : (column <= 2 || column == 5 || column == 6) ? Qt::AlignHCenter
                                                                                             : Qt::AlignLeft;
            fptfactCell(*MSFlexGrid1, row, column, cells[column], alignment);
        }
    }
    if (!rows_.empty()) {
        // Setting the current cell does not raise cellClicked, so the detail has to be asked for
        // explicitly.
        MSFlexGrid1->setCurrentCell(0, 1);
        MSFlexGrid1_Click();
    }
}

// The detail is emptied before any test, so each early return leaves it empty and currentInvoice
// then answers -1.
void FPtFact::MSFlexGrid1_Click()
{
    const int row = MSFlexGrid1->currentRow();
    MSFlexGrid2->setRowCount(0);
    if (row < 0 || row >= int(rows_.size()))
        return;
    const QString text = ReadInvoiceText(rows_[size_t(row)].path);
    if (text.isEmpty()) {
        platform::ui::MsgBox(QStringLiteral("La facture ") + rows_[size_t(row)].path
                                 + QStringLiteral(" ne peut plus être lue."),
                             platform::ui::vbCritical, QStringLiteral("Erreur"));
        return;
    }
    const QDate date = InvoiceDate(RecupereInfoXml(QStringLiteral("date-facture"), text));
    const std::vector<InvoiceDetailRow> details = ReadInvoiceDetail(text, date);
    MSFlexGrid2->setRowCount(int(details.size()));
    const int lineHeight = MSFlexGrid2->verticalHeader()->defaultSectionSize();
    for (int i = 0; i < int(details.size()); ++i) {
        // An amount that is no number ends the detail there, the rows before it shown.
        const QStringList& amounts = details[size_t(i)].amounts;
        if (!std::all_of(amounts.begin(), amounts.end(), InvoiceAmountIsNumber)) {
            // Cuts off the rows reserved but not yet filled: a bad amount at index 2 keeps rows 0
            // and 1. At index 0 nothing remains, and the invoice then counts as having no detail.
            MSFlexGrid2->setRowCount(i);
            platform::ui::MsgBox(QStringLiteral("Erreur %1 : ").arg(platform::err::TypeMismatch)
                                     + platform::VbErrorText(platform::err::TypeMismatch) + QStringLiteral("\r\n")
                                     + rows_[size_t(row)].path,
                                 platform::ui::vbCritical, QStringLiteral("Erreur"));
            return;
        }
        const QStringList cells = InvoiceDetailCells(details[size_t(i)]);
        const Qt::Alignment alignments[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignHCenter, Qt::AlignLeft,
                                            Qt::AlignRight};
        for (int column = 0; column < 5; ++column)
            fptfactCell(*MSFlexGrid2, i, column, QString(cells[column]).replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
                        alignments[column]);
        // One line per label with a minimum of two: one label gives two line heights, five labels
        // give five.
        MSFlexGrid2->setRowHeight(i, lineHeight * int(std::max<qsizetype>(details[size_t(i)].labels.size(), 2)));
    }
}

// The mark is changed in rows_, which markedRows reads, and copied to the grid so that both agree.
// Any value other than "X" turns into "X".
void FPtFact::MSFlexGrid1_DblClick()
{
    const int row = MSFlexGrid1->currentRow();
    if (row < 0 || row >= int(rows_.size()))
        return;
    InvoiceRow& invoice = rows_[size_t(row)];
    invoice.mark = invoice.mark == QLatin1String("X") ? QStringLiteral(" ") : QStringLiteral("X");
    MSFlexGrid1->item(row, 0)->setText(invoice.mark);
}

// Asks for a displayed detail as well as a valid row, so an invoice that could not be read is
// neither printed nor archived by the single-invoice buttons.
int FPtFact::currentInvoice() const
{
    const int row = MSFlexGrid1->currentRow();
    if (row < 0 || row >= int(rows_.size()) || MSFlexGrid2->rowCount() == 0)
        return -1;
    return row;
}

// Rows come in list order, which is also the order in which the marked invoices are archived and
// passed to the print.
QList<int> FPtFact::markedRows() const
{
    QList<int> marked;
    for (int row = 0; row < int(rows_.size()); ++row) {
        if (rows_[size_t(row)].mark == QLatin1String("X"))
            marked << row;
    }
    return marked;
}

// Stores the path with one closing slash: "D:/in" becomes "D:/in/" and "D:/" stays as it is. An
// empty path is ignored and leaves the earlier choice. The list itself is not read here but at the
// next Form_Load.
void FPtFact::Dir1_Change(const QString& folder)
{
    if (!folder.isEmpty())
        manualFolder_ = folder.endsWith(u'/') ? folder : folder + u'/';
}

void FPtFact::Drive1_Change()
{
    const QString drive = Drive1->currentText();
    const QModelIndex root = folders_.index(drive);
    Dir1->setRootIndex(root);
    // Drops the current folder of the previous drive. The invalid index has no path, so
    // Dir1_Change may ignore it, and the call below then stores the drive's own root as the
    // choice.
    Dir1->setCurrentIndex(QModelIndex());
    Dir1_Change(drive);
}

// Undoes what the manual search button did: exactly one of the frame and the button is on view.
void FPtFact::hideFolderChoice()
{
    FrameChDir->hide();
    Command2->show();
}

// Enter counts only in the folder list, Escape in the drive box too. Returning true keeps those
// keys from the control itself; other keys pass on, so moving through the folders still works.
bool FPtFact::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == Dir1 || watched == Drive1) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (watched == Dir1 && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            // manualFolder_ already follows the current folder through Dir1_Change, so listing
            // again is enough to read it.
            Form_Load();
            hideFolderChoice();
            return true;
        }
        if (key == Qt::Key_Escape) {
            hideFolderChoice();
            return true;
        }
    }
    return Window::eventFilter(watched, event);
}

void FPtFact::Command1_Click(int index)
{
    switch (index) {
    case 0:
        Unload();
        break;
    case 1:
        archiveMarked();
        break;
    case 2:
        printMarked();
        break;
    case 4:
        printCurrent();
        break;
    case 5:
        archiveCurrent();
        break;
    default:
        break;
    }
}

// Also reached from printCurrent after a print, which is why it checks the row and asks for itself
// instead of relying on its caller.
void FPtFact::archiveCurrent()
{
    const int row = currentInvoice();
    if (row < 0) {
        platform::ui::MsgBox(QStringLiteral("Aucune facture n'est sélectionnée."), platform::ui::vbOKOnly);
        return;
    }
    if (platform::ui::MsgBox(QStringLiteral("Voulez-vous archiver la facture ") + rows_[size_t(row)].reference + u'?',
                             platform::ui::vbYesNo, fptfactArchiveTitle)
        != platform::ui::vbYes)
        return;
    // An empty result means success; otherwise it is the message to show. The list is rebuilt in
    // both cases, and only after the last use of the row number.
    const QString failure = ArchiveInvoice(rows_[size_t(row)].path, InvoiceArchiveFolder());
    platform::ui::MsgBox(failure.isEmpty() ? QStringLiteral("Facture archivée avec succés.") : failure,
                         failure.isEmpty() ? platform::ui::vbOKOnly : platform::ui::vbExclamation);
    Form_Load();
}

// One failure does not stop the batch: its message is kept and the next invoice is tried, then all
// the messages appear together, one per line.
void FPtFact::archiveMarked()
{
    const QList<int> marked = markedRows();
    if (marked.isEmpty()) {
        platform::ui::MsgBox(QStringLiteral("Aucune facture n'est cochée dans la liste."), platform::ui::vbOKOnly);
        return;
    }
    if (platform::ui::MsgBox(QStringLiteral("Voulez-vous archiver les factures cochées?"), platform::ui::vbYesNo,
                             fptfactArchiveTitle)
        != platform::ui::vbYes)
        return;
    const QString archive = InvoiceArchiveFolder();
    QStringList failures;
    for (const int row : marked) {
        const QString failure = ArchiveInvoice(rows_[size_t(row)].path, archive);
        if (!failure.isEmpty())
            failures << failure;
    }
    if (failures.isEmpty())
        platform::ui::MsgBox(QStringLiteral("Les factures cochées ont été archivées avec succés."), platform::ui::vbOKOnly);
    else
        platform::ui::MsgBox(failures.join(QStringLiteral("\r\n")), platform::ui::vbExclamation, fptfactArchiveTitle);
    // Must wait until the loop is over, because the marked row numbers point into the rows_ that
    // this call replaces.
    Form_Load();
}

// A missing right or a print that returns false ends here, so archiving is proposed only after an
// accepted print. Invoices already in the archives are printed and nothing more.
void FPtFact::printCurrent()
{
    const int row = currentInvoice();
    if (row < 0) {
        platform::ui::MsgBox(QStringLiteral("Aucune facture n'est sélectionnée."), platform::ui::vbOKOnly);
        return;
    }
    if (!VerifDroitAcces(accessfn::ComptesGeneraux))
        return;
    if (!PrintInvoices({rows_[size_t(row)].path}))
        return;
    if (!archiveMode())
        archiveCurrent();
}

// The tests run in order: a displayed detail, whose absence ends the call without a message, then
// the right, then the marks.
void FPtFact::printMarked()
{
    if (MSFlexGrid2->rowCount() == 0)
        return;
    if (!VerifDroitAcces(accessfn::ComptesGeneraux))
        return;
    const QList<int> marked = markedRows();
    if (marked.isEmpty()) {
        platform::ui::MsgBox(QStringLiteral("Aucune facture n'est cochée dans la liste."), platform::ui::vbOKOnly);
        return;
    }
    QStringList paths;
    for (const int row : marked)
        paths << rows_[size_t(row)].path;
    // All the paths go in one call, so a false result keeps the whole batch from being archived.
    if (!PrintInvoices(paths))
        return;
    // archiveMarked reads the marks from rows_ again and puts its own question before moving
    // anything.
    if (!archiveMode())
        archiveMarked();
}

// The right is tested before the window is requested, so a refusal creates and loads nothing.
void OpenFPtFact()
{
    if (!VerifDroitAcces(accessfn::ModulesRestreints))
        return;
    FPtFact& window = platform::ui::DefaultForm<FPtFact>();
    // Loaded before it is placed, so the form look and the list are applied while it is not yet
    // shown by this call.
    window.Load();
    if (QWidget* main = platform::ui::MainWindow()) {
        CentreForm(*main, window);
        // A smaller y is higher on the screen, so this lifts the centred window by 200 twips.
        // Without a main window it keeps its own position.
        window.move(window.x(), window.y() - platform::ui::TwipsToPixelsY(fptfactAboveCentre));
    }
    window.Show(platform::ui::ShowMode::Modeless);
    // Brings the window to the front when it was already open behind others.
    window.raise();
}

} // namespace kvb
