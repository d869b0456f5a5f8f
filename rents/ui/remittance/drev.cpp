#include "rents/ui/remittance/drev.h"

#include "core/files/progress/progresswindow.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/users/accessrights.h"
#include "core/workstation/machine/doeventsguarded.h"
#include "core/workstation/posts/closingelsewhere.h"
#include "platform/os/paths/programfolders.h"
#include "platform/ui/controls/columnfit.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/hourglass.h"
#include "platform/uiservices/twips.h"
#include "platform/vb/format/format.h"
#include "print/cheques/chequebook.h"
#include "print/letters/rtf/rtfoutput.h"
#include "rents/letters/owner/remittanceletter.h"
#include "rents/remittance/batchremittance.h"
#include "rents/remittance/ownerstoremitprint.h"
#include "rents/remittance/remittancechecks.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

namespace kvb {

namespace {

constexpr int drevAmountToRemit = 7;
constexpr int drevSelect = 10;
const QString drevSerialTitle = QStringLiteral("Reversement en série");

QString drevWorkLetter()
{
    return QDir(platform::ProgramFolders::work()).filePath(QStringLiteral("tmp.rtf"));
}

// The month and year of the accounting date, "MM/YYYY".
QString drevMonth()
{
    return ReadPref(Pref::DateComptable).right(7);
}

// The entry right, and no daily closing running on another workstation.
bool drevEntryAllowed()
{
    return VerifDroitAcces(accessfn::SaisieEcritures) && !RefuseEntryDuringClosingElsewhere();
}

} // namespace

DRevQ::DRevQ() : Window(QStringLiteral("DRevQ")), Label1(new QLabel(this))
{
    SetCaption(QStringLiteral("Reversements en série"));
    auto* question = new QLabel(QStringLiteral("Quelle sélection de propriétaires voulez-vous traiter ?"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setText(QStringLiteral("Le reversement en série peut porter sur tous les propriétaires créditeurs ou seulement sur les "
                                   "propriétaires dont la périodicité de reversement fixée dans la fiche-propriétaire correpond à ")
                    + drevMonth());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(question);
    layout->addWidget(Label1);
    const QString captions[] = {QStringLiteral("Tous..."), QStringLiteral("Seulement ceux dont la périodicité correspond à ") + drevMonth()};
    for (int index = 0; index < 2; ++index) {
        auto* button = new QPushButton(captions[index], this);
        button->setObjectName(QStringLiteral("Command1_%1").arg(index));
        Command1.Add(index, button);
        connect(button, &QPushButton::clicked, this, [this, index] { Command1_Click(index); });
        layout->addWidget(button);
    }
}

void DRevQ::Command1_Click(int index)
{
    ret = index;
    Hide();
}

DRev::DRev() : Window(QStringLiteral("DRev")), MSFlexGrid2(new QTableWidget(this))
{
    SetCaption(QStringLiteral("Reversements aux propriétaires"));
    MSFlexGrid2->setObjectName(QStringLiteral("MSFlexGrid2"));
    MSFlexGrid2->setColumnCount(OwnerToRemitColumnCount);
    QStringList headings;
    for (const OwnerToRemitColumn& column : OwnerToRemitColumns)
        headings << QString::fromUtf8(column.caption);
    MSFlexGrid2->setHorizontalHeaderLabels(headings);
    MSFlexGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
    MSFlexGrid2->setSelectionMode(QAbstractItemView::SingleSelection);
    MSFlexGrid2->verticalHeader()->hide();
    connect(MSFlexGrid2, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { ToggleRow(row); });

    const QString captions[] = {QStringLiteral("Reverser..."),           QStringLiteral("Décompte..."),
                                QStringLiteral("Tout sélectionner"),     QStringLiteral("Reverser la sélection..."),
                                QStringLiteral("Décompte pour la sélection..."), QStringLiteral("Imprimer la liste...")};
    auto* buttons = new QHBoxLayout;
    for (int index = 0; index < 6; ++index) {
        auto* button = new QPushButton(captions[index], this);
        button->setObjectName(QStringLiteral("Command1_%1").arg(index));
        Command1.Add(index, button);
        connect(button, &QPushButton::clicked, this, [this, index] { Command1_Click(index); });
        buttons->addWidget(button);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MSFlexGrid2);
    layout->addLayout(buttons);
    resize(platform::ui::TwipsToPixelsX(12000), platform::ui::TwipsToPixelsY(6500));
}

void DRev::OnLoad()
{
    HookWheel(*this, nullptr);
}

void DRev::doMouseWheel(qint32 wParam)
{
    ScrollGridRows(*MSFlexGrid2, wParam, 3);
}

void DRev::Unloaded()
{
    UnhookWheel(*this);
}

int DRev::init(int kind, bool allOwners)
{
    kind_ = kind == 1 ? 1 : 2;
    // Without a letter-cheque printer on the kind's bank journal, no batch remittance.
    const bool printer = !GetChequePrinter(ReadPref(Pref(kind_ == 1 ? 84 : 110)).trimmed()).isEmpty();
    Command1[3].setVisible(printer);
    for (int col = 0; col < OwnerToRemitColumnCount; ++col) {
        const int width = kind_ == 1 ? OwnerToRemitColumns[col].rentWidth : OwnerToRemitColumns[col].farmWidth;
        MSFlexGrid2->setColumnHidden(col, width == 0);
        if (width > 0)
            platform::ui::SetColumnWidthToFit(*MSFlexGrid2, col, platform::ui::TwipsToPixelsX(width));
    }
    nbSel_ = 0;
    ProgressWindow* progress = InstalledProgressWindow();
    bool shown = false;
    const int count = ListOwnersToRemit(kind_, allOwners, rows_, [&](double done) {
        if (progress == nullptr)
            return true;
        if (!shown) {
            progress->ShowCancellable(QStringLiteral("Reversements"));
            shown = true;
        }
        progress->SetText(QStringLiteral("Recherche en cours - ") + platform::Format(done, QStringLiteral("##0.00 %")));
        DoEventsGuarded();
        return !progress->StopRequested();
    });
    if (shown)
        progress->Unload();
    selected_ = QList<bool>(rows_.size(), false);
    fill();
    if (!rows_.isEmpty())
        MSFlexGrid2->selectRow(0);
    maintainButtons();
    return count;
}

void DRev::fill()
{
    MSFlexGrid2->setUpdatesEnabled(false);
    MSFlexGrid2->setRowCount(int(rows_.size()));
    for (int row = 0; row < rows_.size(); ++row) {
        const QStringList cells = OwnerToRemitCells(rows_.at(row), selected_.at(row));
        for (int col = 0; col < OwnerToRemitColumnCount; ++col) {
            auto* item = new QTableWidgetItem(cells.at(col));
            const int align = OwnerToRemitColumns[col].align;
            item->setTextAlignment(align == 2 ? Qt::AlignCenter : (align == 1 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter));
            if (col == 3 || col == 4)
                item->setBackground(QColor(236, 236, 236));
            else if (col == 6 || col == 7)
                item->setBackground(QColor(255, 255, 245));
            MSFlexGrid2->setItem(row, col, item);
        }
    }
    MSFlexGrid2->setUpdatesEnabled(true);
}

void DRev::maintainButtons()
{
    const bool any = !rows_.isEmpty();
    Command1[0].setEnabled(any && OwnerRemittanceWindowInstalled());
    Command1[1].setEnabled(any);
    Command1[2].setEnabled(any);
    Command1[3].setEnabled(nbSel_ > 0 && OwnerRemittancePostingInstalled());
    Command1[4].setEnabled(nbSel_ > 0);
    Command1[5].setEnabled(any);
}

bool DRev::selected(int row) const
{
    return row >= 0 && row < selected_.size() && selected_.at(row);
}

// The warnings before a remittance, then an owner paid to another account must name it.
bool DRev::canSelect(int row, bool all)
{
    const OwnerToRemit& owner = rows_.at(row);
    if (VerifAvantReversement(owner.num, owner.toRemit))
        return false;
    if (owner.mode != 3)
        return true;
    platform::db::Recordset target = MainDb().OpenRecordset(QStringLiteral("SELECT NUM FROM CPT WHERE NUM=?"),
                                                            platform::db::dbOpenSnapshot, {owner.targetAccount});
    const bool exists = !target.Eof();
    target.Close();
    if (exists)
        return true;
    const QString head = QStringLiteral("Le mode de reversement est 'Virement client', mais le compte client n'est pas indiqué\r");
    platform::ui::MsgBox(all ? head + QStringLiteral("dans le volet 'Gérance' du propriétaire ") + owner.code + u' ' + owner.lib + QStringLiteral(" !")
                             : head + QStringLiteral("dans le volet 'Gérance' de ce propriétaire !"),
                         platform::ui::vbCritical, QStringLiteral("Reversement en série impossible"));
    return false;
}

void DRev::ToggleRow(int row)
{
    if (row < 0 || row >= rows_.size())
        return;
    MSFlexGrid2->selectRow(row);
    if (selected_.at(row)) {
        selected_[row] = false;
        --nbSel_;
    } else if (canSelect(row, false)) {
        selected_[row] = true;
        ++nbSel_;
    }
    MSFlexGrid2->item(row, drevSelect)->setText(selected_.at(row) ? QStringLiteral("Oui") : QString());
    maintainButtons();
}

void DRev::ToutSelectionner()
{
    for (int row = 0; row < rows_.size(); ++row) {
        if (selected_.at(row) || !canSelect(row, true))
            continue;
        selected_[row] = true;
        ++nbSel_;
        MSFlexGrid2->item(row, drevSelect)->setText(QStringLiteral("Oui"));
    }
    maintainButtons();
}

bool DRev::step(int direction, qint32& owner, qint32& marker)
{
    int row = MSFlexGrid2->currentRow();
    for (row += direction; row >= 0 && row < rows_.size(); row += direction) {
        MSFlexGrid2->selectRow(row);
        if (VerifAvantReversement(rows_.at(row).num, rows_.at(row).toRemit))
            continue;
        owner = rows_.at(row).num;
        marker = rows_.at(row).marker;
        return true;
    }
    return false;
}

bool DRev::doNext(qint32& owner, qint32& marker)
{
    return step(1, owner, marker);
}

bool DRev::doPrevious(qint32& owner, qint32& marker)
{
    return step(-1, owner, marker);
}

bool DRev::letterOf(int row, RtfOutputDoc& doc, bool alone)
{
    const OwnerToRemit& owner = rows_.at(row);
    RemittanceLetterRequest request;
    request.owner = owner.num;
    request.dateText = ReadPref(Pref::DateComptable);
    request.first = owner.marker + 1;
    request.last = 9999999;
    request.remittance = true;
    request.outputPath = drevWorkLetter();
    request.remitted = owner.toRemit;
    request.ownProgress = alone;
    if (!LettreReversement(request))
        return false;
    AppendRtfLetter(doc, request.outputPath, doc.letters + 1);
    return true;
}

void DRev::letterOfCurrent()
{
    const int row = MSFlexGrid2->currentRow();
    if (row < 0 || row >= rows_.size())
        return;
    platform::ui::SetHourglass(true);
    RtfOutputDoc doc;
    if (!OpenRtfOutput(doc)) {
        platform::ui::SetHourglass(false);
        return;
    }
    letterOf(row, doc, true);
    CloseRtfDoc(doc);
    platform::ui::SetHourglass(false);
    if (doc.letters > 0) {
        lettersShown_ = true;
        ShowRtfDocument(doc.path);
    }
}

void DRev::lettersOfSelection()
{
    bShowAfterHide = true;
    Hide();
    platform::ui::SetHourglass(true);
    RtfOutputDoc doc;
    if (!OpenRtfOutput(doc)) {
        platform::ui::SetHourglass(false);
        return;
    }
    ProgressWindow* progress = InstalledProgressWindow();
    if (progress)
        progress->ShowCancellable(drevSerialTitle);
    bool stopped = false;
    for (int row = 0; row < rows_.size(); ++row) {
        if (progress) {
            progress->SetText(QStringLiteral("Préparation des décomptes - ")
                              + platform::Format(double(row) / double(rows_.size()), QStringLiteral("##0.00 %")));
            DoEventsGuarded();
            if (progress->StopRequested()) {
                stopped = true;
                break;
            }
        }
        if (selected_.at(row))
            letterOf(row, doc, false);
    }
    CloseRtfDoc(doc);
    if (progress)
        progress->Unload();
    platform::ui::SetHourglass(false);
    if (doc.letters > 0 && !stopped) {
        lettersShown_ = true;
        ShowRtfDocument(doc.path);
    }
}

void DRev::postSelection()
{
    if (!drevEntryAllowed())
        return;
    if (platform::ui::MsgBox(QStringLiteral("Attention, le programme va comptabiliser automatiquement tous les reversements sélectionnés.\r"
                                            "Veuillez confirmer."),
                             platform::ui::vbYesNo | platform::ui::vbExclamation | platform::ui::vbDefaultButton2, drevSerialTitle)
        != platform::ui::vbYes)
        return;
    Hide();
    QList<BatchRemittanceRow> rows;
    for (int row = 0; row < rows_.size(); ++row) {
        const OwnerToRemit& owner = rows_.at(row);
        rows.append({owner.num, owner.marker, owner.label, RemittanceModeShortText(owner.mode), selected_.at(row)});
    }
    ProgressWindow* progress = InstalledProgressWindow();
    if (progress)
        progress->Show(drevSerialTitle);
    BatchRemittanceOutcome outcome;
    try {
        outcome = RunBatchRemittance(kind_, rows, platform::ProgramFolders::work(), [progress](double done) {
            if (progress)
                progress->SetText(QStringLiteral("Comptabilisation en cours - ") + platform::Format(done, QStringLiteral("##0.00 %")));
        });
    } catch (...) {
        if (progress)
            progress->Unload();
        throw;
    }
    if (progress)
        progress->Unload();
    if (outcome.failures > 0)
        platform::ui::MsgBox(BatchRemittanceFailureMessage(outcome), platform::ui::vbInformation, QStringLiteral("Attention"));
}

void DRev::Imprime()
{
    bShowAfterHide = true;
    Hide();
    QList<QStringList> rows;
    for (int row = 0; row < rows_.size(); ++row)
        rows << OwnerToRemitCells(rows_.at(row), selected_.at(row));
    PrintOwnersToRemit(rows, kind_ != 1, Caption());
}

void DRev::Command1_Click(int index)
{
    switch (index) {
    case 0: {
        // The one-owner remittance window opens from here once it exists (its hook installed).
        const int row = MSFlexGrid2->currentRow();
        if (row < 0 || row >= rows_.size() || !OwnerRemittanceWindowInstalled() || !drevEntryAllowed())
            return;
        if (VerifAvantReversement(rows_.at(row).num, rows_.at(row).toRemit))
            return;
        OpenOwnerRemittance(rows_.at(row).num, rows_.at(row).marker);
        return;
    }
    case 1:
        letterOfCurrent();
        return;
    case 2:
        ToutSelectionner();
        return;
    case 3:
        postSelection();
        return;
    case 4:
        lettersOfSelection();
        return;
    case 5:
        Imprime();
        return;
    default:
        return;
    }
}

} // namespace kvb
