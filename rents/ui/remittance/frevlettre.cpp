/*
 * Lists the owners remitted on a chosen date and joins their statement letters into one RTF
 * document. init loads the dates into dates_ and Combo1, then PontrelList loads the remittances of
 * the chosen date into rows_ and the grid. Both pairs share their indexes: a combo index selects a
 * date and a grid row selects an entry of rows_, so neither the combo nor the grid may be sorted
 * or filtered on its own. print turns the rows into owners and makes at most one letter for each.
 */
#include "rents/ui/remittance/frevlettre.h"

#include "accounts/records/rowvalues.h"
#include "core/files/progress/progresswindow.h"
#include "core/records/year/maindb.h"
#include "core/workstation/machine/doeventsguarded.h"
#include "platform/db/values/daoconstants.h"
#include "platform/os/paths/programfolders.h"
#include "platform/ui/controls/columnfit.h"
#include "platform/uiservices/hourglass.h"
#include "platform/uiservices/twips.h"
#include "platform/vb/format/format.h"
#include "print/letters/rtf/rtfoutput.h"
#include "rents/letters/owner/remittanceletter.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QSet>
#include <QVBoxLayout>

namespace kvb {

namespace {

const QString frevlettreCaption = QStringLiteral("Décomptes de reversement");

} // namespace

FRevLettre::FRevLettre() : Window(QStringLiteral("FRevLettre")), Combo1(new QComboBox(this)), SSDBGrid1(new QTableWidget(this))
{
    SetCaption(QStringLiteral("Décompte de reversements"));
    Combo1->setObjectName(QStringLiteral("Combo1"));
    SSDBGrid1->setObjectName(QStringLiteral("SSDBGrid1"));
    SSDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SSDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    SSDBGrid1->setSelectionMode(QAbstractItemView::MultiSelection);
    SSDBGrid1->verticalHeader()->hide();
    // Each change of selection, by mouse, keyboard or code, comes through here to keep the
    // selection button's state right.
    connect(SSDBGrid1, &QTableWidget::itemSelectionChanged, this, [this] { MaintainCommand(); });
    SSDBGrid1->installEventFilter(this);
    // activated is emitted when the user picks an entry, not when code sets the index, which is
    // why init calls PontrelList itself.
    connect(Combo1, &QComboBox::activated, this, [this](int) {
        platform::ui::SetHourglass(true);
        PontrelList();
        platform::ui::SetHourglass(false);
    });

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Date de reversement :"), this));
    top->addWidget(Combo1);
    top->addStretch();
    const QString captions[] = {QStringLiteral("Imprimer tout"), QStringLiteral("Imprimer la sélection"), QStringLiteral("Fermer")};
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (int index = 0; index < 3; ++index) {
        auto* button = new QPushButton(captions[index], this);
        button->setObjectName(QStringLiteral("Command1_%1").arg(index));
        Command1.Add(index, button);
        connect(button, &QPushButton::clicked, this, [this, index] { Command1_Click(index); });
        buttons->addWidget(button);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(SSDBGrid1);
    layout->addWidget(new QLabel(QStringLiteral("Pour sélectionner des comptes, utiliser la souris ou la <barre d'espacement> et "
                                                "touches <flèches>."),
                                 this));
    layout->addLayout(buttons);
    resize(platform::ui::TwipsToPixelsX(6500), platform::ui::TwipsToPixelsY(6000));
}

void FRevLettre::OnLoad()
{
    SetCaption(frevlettreCaption);
    // Paired with UnhookWheel in Unloaded; keep the two together.
    HookWheel(*this, SSDBGrid1);
}

// Enter selects or unselects the current row, as the space bar does.
bool FRevLettre::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sees the table's key presses before the table does. Returning true stops Enter
    // there, and a grid without a current cell lets the key go on as usual.
    if (watched == SSDBGrid1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const QModelIndex current = SSDBGrid1->currentIndex();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && current.isValid()) {
            // Toggle changes this row alone and leaves the others selected; Rows extends it to the
            // whole row, which selectedRows() needs in order to count it.
            SSDBGrid1->selectionModel()->select(current, QItemSelectionModel::Toggle | QItemSelectionModel::Rows);
            return true;
        }
    }
    return Window::eventFilter(watched, event);
}

void FRevLettre::Unloaded()
{
    UnhookWheel(*this);
}

// Prepares the window for one kind and may be called again, since the combo is emptied first.
// Without dates both print buttons are disabled and the grid is left untouched.
void FRevLettre::init(int kind)
{
    // Any value but 1 is stored as 2, so later queries see only these two kinds.
    kind_ = kind == 1 ? 1 : 2;
    dates_ = RemittanceDates(kind_);
    Combo1->clear();
    for (const QDate& date : dates_)
        Combo1->addItem(date.toString(QStringLiteral("dd/MM/yyyy")));
    Command1[0].setEnabled(!dates_.isEmpty());
    Command1[1].setEnabled(!dates_.isEmpty());
    if (dates_.isEmpty())
        return;
    const QStringList headings = {QStringLiteral("Numéro"), QStringLiteral("Intitulé"), QStringLiteral("Réf."),
                                  QStringLiteral("Réf."),   QStringLiteral("Réf."),     QString()};
    // Widths are in twips and are converted to pixels below. Their order must match the headings
    // and the cells built in PontrelList.
    const int widths[] = {700, 3300, 500, 500, 500, 0};
    SSDBGrid1->setColumnCount(int(headings.size()));
    SSDBGrid1->setHorizontalHeaderLabels(headings);
    for (int col = 0; col < headings.size(); ++col) {
        // Column 3 is filled with empty text and column 5 holds the internal owner number, so
        // neither is shown.
        SSDBGrid1->setColumnHidden(col, col == 3 || col == 5);
        platform::ui::SetColumnWidthToFit(*SSDBGrid1, col, platform::ui::TwipsToPixelsX(widths[col]));
    }
    Combo1->setCurrentIndex(0);
    PontrelList();
}

// Gives a null date when the combo has no current entry, instead of indexing dates_ with -1.
QDate FRevLettre::chosenDate() const
{
    const int index = Combo1->currentIndex();
    return index >= 0 && index < dates_.size() ? dates_.at(index) : QDate();
}

// Reloads rows_ and the grid together for the chosen date; replacing one without the other would
// make print pick the wrong owners.
void FRevLettre::PontrelList()
{
    rows_ = RemittancesOfDate(kind_, chosenDate());
    SSDBGrid1->clearSelection();
    SSDBGrid1->setRowCount(int(rows_.size()));
    for (int row = 0; row < rows_.size(); ++row) {
        // One lookup per remittance. If the owner's account is not found, its three cells stay
        // empty but the row is kept, so grid rows still match rows_. An account number 4112 is
        // shown as "004112".
        platform::db::Recordset owner = MainDb().OpenRecordset(QStringLiteral("SELECT NCPT, LIB, REF FROM CPT WHERE NUM=?"),
                                                               platform::db::dbOpenSnapshot, {rows_.at(row).owner});
        const QStringList cells = {owner.Eof() ? QString() : platform::Format(RowNumber(owner, "NCPT"), QStringLiteral("000000")),
                                   owner.Eof() ? QString() : RowText(owner, "LIB"),
                                   owner.Eof() ? QString() : RowText(owner, "REF"),
                                   QString(),
                                   QString::number(rows_.at(row).noEcr),
                                   QString::number(rows_.at(row).owner)};
        owner.Close();
        for (int col = 0; col < cells.size(); ++col) {
            auto* item = new QTableWidgetItem(cells.at(col));
            if (col == 0)
                item->setTextAlignment(Qt::AlignCenter);
            SSDBGrid1->setItem(row, col, item);
        }
    }
    // The first row starts out selected, so the selection can be printed straight away.
    if (!rows_.isEmpty())
        SSDBGrid1->selectRow(0);
    Command1[0].setEnabled(!rows_.isEmpty());
    // Called directly because an empty grid may produce no selection change, and the button would
    // then keep its former state.
    MaintainCommand();
}

void FRevLettre::MaintainCommand()
{
    Command1[1].setEnabled(!rows_.isEmpty() && !SSDBGrid1->selectionModel()->selectedRows().isEmpty());
}

void FRevLettre::Command1_Click(int index)
{
    if (index == 2) {
        Unload();
        return;
    }
    // Only 0 and 1 get here: 0 prints all rows, 1 the selected ones.
    print(index == 0);
}

// Collects row numbers first, then treats both cases alike. The hourglass and the progress window
// are put up only once the output is open, so the early return has nothing to undo.
void FRevLettre::print(bool all)
{
    QList<int> chosen;
    if (all) {
        for (int row = 0; row < rows_.size(); ++row)
            chosen << row;
    } else {
        // Selected rows are taken in the order the selection model gives, which need not be their
        // order in the grid.
        for (const QModelIndex& index : SSDBGrid1->selectionModel()->selectedRows())
            chosen << index.row();
    }
    // Cleared before the output is opened, so that LettersMade() does not report an earlier print
    // when this one stops early.
    letters_ = 0;
    RtfOutputDoc doc;
    if (!OpenRtfOutput(doc))
        return;
    platform::ui::SetHourglass(true);
    // May be null when no progress window is installed, so each use tests it.
    ProgressWindow* progress = InstalledProgressWindow();
    if (progress)
        progress->Show(frevlettreCaption);
    const QDate date = chosenDate();
    const QString work = QDir(platform::ProgramFolders::work()).filePath(QStringLiteral("tmp.rtf"));
    // Two remittances of an owner on one date make one statement: it covers them both.
    QSet<qint32> printed;
    for (qsizetype i = 0; i < chosen.size(); ++i) {
        // The share counts rows already passed, including those skipped for a repeated owner: with
        // 12 rows the fourth shows 3/12, or 25 %.
        if (progress)
            progress->SetText(QStringLiteral("Préparation en cours - ")
                              + platform::Format(double(i) / double(chosen.size()), QStringLiteral("##0.00 %")));
        const qint32 owner = rows_.at(chosen.at(i)).owner;
        if (printed.contains(owner))
            continue;
        printed.insert(owner);
        // The range comes from the owner and the date, not from the row's own entry number, so the
        // statement is the same whichever of the owner's rows was chosen.
        const QPair<qint32, qint32> range = RemittanceStatementRange(owner, date);
        RemittanceLetterRequest request;
        request.owner = owner;
        request.dateText = date.toString(QStringLiteral("dd/MM/yyyy"));
        request.first = range.first;
        request.last = range.second;
        request.remittance = true;
        request.outputPath = work;
        // All letters use the same work file, so each must be appended before the next is made.
        // One that fails is left out, and the numbering stays continuous because it follows
        // doc.letters.
        if (LettreReversement(request))
            AppendRtfLetter(doc, work, doc.letters + 1);
    }
    if (progress)
        progress->Unload();
    // The document is closed before it is shown, and shown only if it holds a letter.
    CloseRtfDoc(doc);
    letters_ = doc.letters;
    if (doc.letters > 0)
        ShowRtfDocument(doc.path);
    platform::ui::SetHourglass(false);
}

} // namespace kvb
