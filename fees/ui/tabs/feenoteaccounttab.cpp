#include "fees/ui/tabs/feenoteaccounttab.h"

#include "accounts/entries/cptecrquery.h"
#include "accounts/ui/account/accountwindows.h"
#include "accounts/ui/hooks/cptarchivehooks.h"
#include "accounts/ui/controls/ecrdocpopup.h"
#include "accounts/ui/controls/soldeslabels.h"
#include "accounts/ui/prints/statementlayout.h"
#include "core/dialogs/askvalue.h"
#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "core/records/year/yearflags.h"
#include "core/settings/consultcolumns.h"
#include "core/settings/programini.h"
#include "fees/noteside/feeaddentries.h"
#include "letters/ui/startletterforcpt.h"
#include "platform/db/files/database.h"
#include "platform/db/recordset/recordset.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/hourglass.h"
#include "platform/vb/variant/conversions.h"
#include "reports/statement/cptstatement.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QItemSelectionModel>

#include <algorithm>

namespace kvb {

namespace {

using Cell = EntryLinesModel::Cell;

QTableView* feeaccounttabGrid(QWidget* parent, const char* name)
{
    auto* grid = new QTableView(parent);
    grid->setObjectName(QLatin1String(name));
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    return grid;
}

} // namespace

FeeNoteAccountTab::FeeNoteAccountTab(const FeeNote& note, AddLine addLine, QWidget* parent)
    : QWidget(parent),
      SSDBGrid2(feeaccounttabGrid(this, "SSDBGrid2")),
      SSDBGrid6(feeaccounttabGrid(this, "SSDBGrid6")),
      ComboGroup(new QComboBox(this)),
      CheckArchive(new QCheckBox(QStringLiteral("Inclure l'archive"), this)),
      lSolde{new QLabel(this), new QLabel(this)},
      lblSoldeAVenir(new QLabel(QStringLiteral("Solde à venir"), this)),
      SSCommand2(new QPushButton(QStringLiteral("D/C"), this)),
      Command3{new QPushButton(QStringLiteral("Imprimer"), this), new QPushButton(QStringLiteral("Ajouter dans la taxe..."), this),
               new QPushButton(QStringLiteral("Courrier..."), this), new QPushButton(QStringLiteral("Oppositions..."), this),
               new QPushButton(QStringLiteral("Tâches..."), this)},
      note_(note),
      addLine_(std::move(addLine))
{
    SSDBGrid2->setModel(&lines2_);
    SSDBGrid6->setModel(&lines6_);
    ComboGroup->setObjectName(QStringLiteral("ComboGroup"));
    ComboGroup->addItems({QStringLiteral("Reports de taxes détaillés"), QStringLiteral("Reports de taxes centralisés"),
                          QStringLiteral("Reports de taxes semi-centralisés")});
    CheckArchive->setObjectName(QStringLiteral("CheckArchive"));
    auto* layout = new QGridLayout(this);
    auto* soldeCaption = new QLabel(QStringLiteral("Solde"), this);
    layout->addWidget(soldeCaption, 0, 0);
    layout->addWidget(lSolde[0], 0, 1);
    layout->addWidget(lblSoldeAVenir, 0, 2);
    layout->addWidget(lSolde[1], 0, 3);
    layout->addWidget(SSCommand2, 0, 4);
    layout->addWidget(CheckArchive, 1, 3);
    layout->addWidget(ComboGroup, 1, 4, Qt::AlignRight);
    layout->addWidget(SSDBGrid2, 2, 0, 1, 5);
    layout->addWidget(SSDBGrid6, 3, 0, 1, 5);
    auto* buttons = new QHBoxLayout;
    for (int i = 0; i < int(Command3.size()); ++i) {
        Command3[size_t(i)]->setObjectName(QStringLiteral("Command3_%1").arg(i));
        buttons->addWidget(Command3[size_t(i)]);
        connect(Command3[size_t(i)], &QPushButton::clicked, this, [this, i] { Command3_Click(i); });
    }
    layout->addLayout(buttons, 4, 0, 1, 5);
    layout->setRowStretch(2, 1);
    layout->setRowStretch(3, 1);
    SSDBGrid6->hide();
    ComboGroup->hide();
    CheckArchive->hide();
    connect(ComboGroup, &QComboBox::activated, this, [this] { ComboGroup_Click(); });
    connect(CheckArchive, &QCheckBox::clicked, this, [this] { CheckArchive_Click(); });
    connect(SSCommand2, &QPushButton::clicked, this, [this] { SSCommand2_Click(); });
    OfferEcrDocPopup(*SSDBGrid2, [this](int row) { return lines2_.RowAt(row).num; });
}

FeeNoteAccountTab::~FeeNoteAccountTab() = default;

void FeeNoteAccountTab::InitHisto()
{
    platform::ui::Hourglass busy;
    SSDBGrid2->hide();
    SSDBGrid2->setEnabled(false);
    const qint32 num = note_.header.numKVB;
    platform::db::Recordset cpt =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE NUM=?"), platform::db::dbOpenSnapshot, {num});
    CptEcrView view;
    view.num = num;
    view.ncpt = platform::CStr(GetField(cpt, QStringLiteral("NCPT")));
    view.classe = platform::CStr(GetField(cpt, QStringLiteral("CLASSE")));
    const QString order = GetChronoOrder();
    const CptEcrQuery query = BuildCptEcrQuery(MainDb(), view, order);
    lines2_.SetAccountView(false, false, order != QLatin1String("DESC"));
    lines2_.Bind(MainDb().OpenRecordset(query.Sql(), 0, query.parameters), ConsultDebitCredit());
    for (Cell hidden : {Cell::Jl, Cell::Compte, Cell::Mt, Cell::Avance, Cell::NumCpt, Cell::EcrNum, Cell::NumJrl})
        SSDBGrid2->setColumnHidden(lines2_.Column(hidden), true);
    const double balance = cpt.Eof() ? 0
                                     : platform::CDbl(GetField(cpt, QStringLiteral("CREDIT")))
                                           - platform::CDbl(GetField(cpt, QStringLiteral("DEBIT")));
    ShowSoldesCpt(lSolde[0], lSolde[1], lblSoldeAVenir, num, balance, false);
    layoutDebitCredit();

    const CptArchiveHooks& hooks = InstalledCptArchiveHooks();
    if (!hooks.ecrListText || IsArchiveDatabase(MainDb().Name())) {
        SSDBGrid6->hide();
        ComboGroup->hide();
        CheckArchive->hide();
        SSDBGrid2->setEnabled(true);
        SSDBGrid2->show();
        return;
    }
    if (!lines6_.HasCaptions()) {
        QStringList captions;
        for (int column = 0; column < lines2_.columnCount(); ++column)
            captions.append(lines2_.headerData(column, Qt::Horizontal).toString());
        lines6_.SetCaptions(captions);
        const QSignalBlocker quietGroup(ComboGroup);
        const QSignalBlocker quietArchive(CheckArchive);
        ComboGroup->setCurrentIndex(
            qBound(0, int(platform::Val(ReadProgramParam(QStringLiteral("VISU_REPORT"), QStringLiteral("0")))), 2));
        CheckArchive->setChecked(platform::Val(ReadProgramParam(QStringLiteral("VISU_ARCHIVE"), QStringLiteral("0"))) != 0);
        ComboGroup->show();
        CheckArchive->show();
    }
    for (int column = 0; column < ClientLineColumns; ++column)
        SSDBGrid6->setColumnHidden(column, column >= lines2_.columnCount() || SSDBGrid2->isColumnHidden(column));
    lines6_.SetLines(ReadClientLines(
        hooks.ecrListText(MainDb(), query.Sql(), query.parameters, CheckArchive->isChecked(), ComboGroup->currentIndex())));
    SSDBGrid6->show();
}

void FeeNoteAccountTab::layoutDebitCredit()
{
    const bool debitCredit = ConsultDebitCredit();
    for (QTableView* grid : {SSDBGrid2, SSDBGrid6}) {
        grid->setColumnHidden(lines2_.Column(Cell::Debit), !debitCredit);
        grid->setColumnHidden(lines2_.Column(Cell::Credit), !debitCredit);
        grid->setColumnHidden(lines2_.Column(Cell::Montant), debitCredit);
    }
}

void FeeNoteAccountTab::ComboGroup_Click()
{
    if (ComboGroup->isHidden())
        return;
    WriteProgramParam(QStringLiteral("VISU_REPORT"), QString::number(ComboGroup->currentIndex()));
    InitHisto();
}

void FeeNoteAccountTab::CheckArchive_Click()
{
    if (CheckArchive->isHidden())
        return;
    WriteProgramParam(QStringLiteral("VISU_ARCHIVE"), CheckArchive->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    InitHisto();
}

void FeeNoteAccountTab::SSCommand2_Click()
{
    SetConsultDebitCredit(!SSDBGrid2->isColumnHidden(lines2_.Column(Cell::Montant)));
    InitHisto();
}

QList<int> FeeNoteAccountTab::selectedRows(const QTableView* grid) const
{
    QList<int> rows;
    for (const QModelIndex& index : grid->selectionModel()->selectedRows())
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

QString FeeNoteAccountTab::selection() const
{
    const QList<int> rows = selectedRows(SSDBGrid2);
    if (rows.size() < 2 || SSDBGrid2->isHidden())
        return QString();
    QString keys = QStringLiteral("/");
    for (const int row : rows)
        keys += QString::number(lines2_.RowAt(row).num) + u'/';
    return keys;
}

void FeeNoteAccountTab::addToNote()
{
    QList<FeeEntryPick> picks;
    const bool grouped = GroupedView();
    if (grouped) {
        for (const int row : selectedRows(SSDBGrid6)) {
            const ClientLine& line = lines6_.Lines().at(size_t(row));
            const int dev = int(line.Number(ClDev));
            const bool openYear = line.IsEntryLine() && line.Origin() == ClientLineOpenYear;
            picks.append({openYear ? line.Num() : 0, line.Number(ClMontant), line.cells.value(ClLibelle), dev == 1 || dev == 2});
        }
    } else {
        QList<int> rows = selectedRows(SSDBGrid2);
        if (rows.isEmpty() && SSDBGrid2->currentIndex().isValid())
            rows.append(SSDBGrid2->currentIndex().row());
        for (const int row : rows) {
            const EntryLineRow& line = lines2_.RowAt(row);
            picks.append({line.num, line.mt, line.libelle, line.otherCurrency});
        }
    }
    FeeLineFromEntries line = FeeLineFromPicks(picks, grouped);
    line.nums.removeAll(0);
    if (!addLine_ || !addLine_(line.amount, line.label))
        return;
    MarkEntriesAddedToFee(line.nums);
    InitHisto();
}

void FeeNoteAccountTab::Command3_Click(int index)
{
    const qint32 num = note_.header.numKVB;
    if (index == 3 || index == 4) {
        OpenFicheCpt(num, 0, index == 3 ? 6 : 7, false, false);
        return;
    }
    if (!note_.header.lignesChargees) {
        platform::ui::MsgBox(QStringLiteral("Veuillez d'abord passer par l'écran de calculs..."), platform::ui::vbExclamation,
                             QStringLiteral("Saisie incorrecte"));
        return;
    }
    if (index == 2) {
        StartLetterForCpt(num, QString(), QString());
    } else if (index == 1) {
        addToNote();
    } else if (index == 0) {
        const StatementLayout layout = AskStatementLayout();
        if (layout == StatementLayout::Cancelled)
            return;
        PrintCptStatement(num, 1, selection(), false, QString(), QString(), CheckArchive->isChecked() && !CheckArchive->isHidden(),
                          layout == StatementLayout::Statement, ComboGroup->currentIndex(), false);
    }
}

} // namespace kvb
