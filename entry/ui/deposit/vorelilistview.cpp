/*
 * Builds the table of followed accounts with its search box and action editor, and keeps them in
 * step with the list model. The table shows the model through a filtering proxy, so a row on
 * screen goes through SourceRow before the model is asked for its account. Moving the current row
 * fills the editor from the account, and the apply button sends the editor's content back through
 * SetAction. The model must be initialised and filled before Show, which reads its mode and its
 * count.
 */
#include "entry/ui/deposit/vorelilistview.h"

#include "platform/uiservices/dialogservice.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

namespace kvb {

VoreliListView::VoreliListView(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    filter = new QLineEdit(this);
    filter->setPlaceholderText(QStringLiteral("Rechercher..."));
    filter->hide();
    layout->addWidget(filter);
    proxy_.setSourceModel(&model_);
    // Column -1 makes the proxy search the text in all columns of a row.
    proxy_.setFilterKeyColumn(-1);
    proxy_.setFilterCaseSensitivity(Qt::CaseInsensitive);
    table = new QTableView(this);
    table->setModel(&proxy_);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->hide();
    layout->addWidget(table, 1);

    auto* editor = new QHBoxLayout;
    action = new QComboBox(this);
    action->addItem(QStringLiteral("Aucune action"), voreliNoAction);
    action->addItem(QStringLiteral("Transférer au DO"), voreliaction::Transferred);
    action->addItem(QStringLiteral("Reporter au ..."), voreliaction::PostponedToDate);
    action->addItem(QStringLiteral("Reporter au lendemain"), voreliaction::NextDay);
    action->addItem(QStringLiteral("Reporter à plus tard"), voreliaction::Later);
    actionDate = new QLineEdit(this);
    actionDate->setPlaceholderText(QStringLiteral("JJ/MM/AAAA"));
    actionMotif = new QLineEdit(this);
    actionMotif->setMaxLength(255);
    actionMotif->setPlaceholderText(QStringLiteral("Motif"));
    libAuto = new QPushButton(QStringLiteral("..."), this);
    apply = new QPushButton(QStringLiteral("Appliquer"), this);
    editor->addWidget(action);
    editor->addWidget(actionDate);
    editor->addWidget(actionMotif, 1);
    editor->addWidget(libAuto);
    editor->addWidget(apply);
    layout->addLayout(editor);

    connect(filter, &QLineEdit::textChanged, &proxy_, &QSortFilterProxyModel::setFilterFixedString);
    // Connected after setModel, which gives the table a new selection model; a connection made
    // earlier would stay on the old one.
    connect(table->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { currentMoved(); });
    connect(table, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (const VoreliItem* item = model_.GetItem(SourceRow(index.row())))
            emit accountOpened(item->num);
    });
    connect(apply, &QPushButton::clicked, this, [this] { applyAction(); });
    connect(libAuto, &QPushButton::clicked, this, [this] { emit labelRequested(actionMotif->text()); });
}

void VoreliListView::Show()
{
    const bool dormant = model_.Mode() == voreliListMode::Dormant;
    for (QWidget* w : std::initializer_list<QWidget*>{action, actionDate, actionMotif, libAuto, apply})
        w->setVisible(dormant);
    table->resizeColumnsToContents();
    // Selecting the first row makes it current, so currentMoved fills the editor; an empty list
    // has no row to select.
    if (model_.itemsCount() > 0)
        table->selectRow(0);
}

void VoreliListView::ShowHideFiltre()
{
    // isHidden reads the box's own state, so the toggle also works while the window around it is
    // not shown. Clearing the text on hiding lifts the filter through textChanged; otherwise
    // accounts would stay left out with no box to show why.
    filter->setVisible(filter->isHidden());
    if (filter->isHidden())
        filter->clear();
    else
        filter->setFocus();
}

void VoreliListView::FocusApp()
{
    table->setFocus();
}

void VoreliListView::LibAutoCompleted(const QString& text)
{
    actionMotif->setText(text);
}

// When the filter leaves model rows 2 and 5, view row 1 gives 5. View row -1 makes an invalid
// index, which maps to -1.
int VoreliListView::SourceRow(int viewRow) const
{
    return proxy_.mapToSource(proxy_.index(viewRow, 0)).row();
}

void VoreliListView::currentMoved()
{
    const VoreliItem* item = model_.GetItem(SourceRow(table->currentIndex().row()));
    if (item == nullptr)
        return;
    // The editor is overwritten with the account's stored action, so anything typed for the
    // previous row and not applied is lost.
    action->setCurrentIndex(action->findData(item->Action));
    actionDate->setText(item->actionDate);
    actionMotif->setText(item->actionMotif);
}

void VoreliListView::applyAction()
{
    const int row = SourceRow(table->currentIndex().row());
    if (row < 0)
        return;
    const QString refusal = model_.SetAction(row, action->currentData().toInt(), actionDate->text(), actionMotif->text());
    if (!refusal.isEmpty())
        platform::ui::MsgBox(refusal, platform::ui::vbExclamation, QStringLiteral("Saisie incorrecte"));
}

} // namespace kvb
