/*
 * The window serves two sources that differ only in how the list and period are obtained: given by
 * the run, or chosen in the combo box. Either way LoadList fills both the grid and rows_, and
 * printing uses rows_ with period_, so paper and screen agree. ShowUncomputedLeases drives the
 * window: init must come before the first showing, and bShowAfterHide tells whether another one
 * follows.
 */
#include "farm/ui/invoicing/fdivliste2.h"

#include "core/records/prefs/prefs.h"
#include "platform/ui/controls/columnfit.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/twips.h"
#include "print/output/dispatch.h"
#include "print/output/printdialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QShowEvent>
#include <QVBoxLayout>

namespace kvb::farm {

using namespace platform::ui;

FDivListe2::FDivListe2()
    : Window(QStringLiteral("FDivListe2")), Label1(new QLabel(QStringLiteral("Période de facturation"), this)), Combo1(new QComboBox(this)),
      MSFlexGrid2(new QTableWidget(this))
{
    SetCaption(QStringLiteral("Liste des baux sans calcul de taxes foncières"));
    MSFlexGrid2->setObjectName(QStringLiteral("MSFlexGrid2"));
    MSFlexGrid2->setColumnCount(6);
    QStringList headings;
    for (const UncomputedColumn& column : kUncomputedColumns)
        headings.append(QString::fromUtf8(column.heading));
    MSFlexGrid2->setHorizontalHeaderLabels(headings);
    // The six columns must stay in step with kUncomputedColumns and with the cells built in
    // LoadList. A width of 0 in that table hides the column, though its cells are still filled.
    for (int col = 0; col < 6; ++col) {
        platform::ui::SetColumnWidthToFit(*MSFlexGrid2, col, TwipsToPixelsX(kUncomputedColumns[col].width));
        MSFlexGrid2->setColumnHidden(col, kUncomputedColumns[col].width == 0);
    }
    MSFlexGrid2->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    MSFlexGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
    MSFlexGrid2->verticalHeader()->hide();
    auto* print = new QPushButton(QStringLiteral("Imprimer la liste..."), this);
    Command1.Add(5, print);
    connect(print, &QPushButton::clicked, this, [this] {
        // Set before hiding, so the loop in ShowUncomputedLeases brings the list back after the
        // print, even when the print dialog is cancelled.
        bShowAfterHide = true;
        Hide();
        Imprime();
    });
    // Connected before init fills the combo box, since it is the change of index caused by the
    // first item that loads the first list.
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this](int index) { choosePeriod(index); });
    auto* top = new QHBoxLayout;
    top->addWidget(Label1);
    top->addWidget(Combo1);
    top->addStretch();
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(print);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(MSFlexGrid2, 1);
    layout->addLayout(bottom);
    resize(TwipsToPixelsX(11000), TwipsToPixelsY(6000));
}

void FDivListe2::init(int iIndic, const QString& runList, const QString& menuCaption)
{
    MSFlexGrid2->setRowCount(0);
    if (iIndic == 0) {
        LoadList(runList);
        // Keeps month and year of the stored date, "15/03/2024" giving "03/2024", for the printed
        // subtitle.
        period_ = ReadPref(Pref(112)).mid(3);
        Label1->hide();
        Combo1->hide();
        return;
    }
    // Suppresses the warning of showEvent, which is meant for a list just produced by a run.
    warned_ = true;
    const QStringList periods = UncomputedPeriods();
    if (periods.isEmpty()) {
        MsgBox(QStringLiteral("Il n'y a pas de facture sans calcul de taxes foncières !"), vbInformation, menuCaption);
        // Undoes the true set by ShowUncomputedLeases, so an empty window is not shown at all.
        bShowAfterHide = false;
        return;
    }
    Combo1->addItems(periods); // selects the first, which loads it
}

void FDivListe2::choosePeriod(int index)
{
    // Qt reports -1 when the combo box has no current item; the list on display is then left
    // alone.
    if (index < 0)
        return;
    period_ = Combo1->itemText(index);
    LoadList(UncomputedListOfPeriod(period_));
}

void FDivListe2::LoadList(const QString& list)
{
    rows_ = UncomputedLeaseRows(list);
    MSFlexGrid2->setRowCount(0);
    for (const UncomputedLeaseRow& row : rows_) {
        const int r = MSFlexGrid2->rowCount();
        MSFlexGrid2->insertRow(r);
        const QString cells[] = {QString::number(row.lease), row.noBail, row.tenant, row.owner, row.commune, row.updated};
        for (int c = 0; c < 6; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            MSFlexGrid2->setItem(r, c, item);
        }
    }
}

void FDivListe2::showEvent(QShowEvent* event)
{
    Window::showEvent(event);
    if (warned_)
        return;
    // Raised before the message, so neither a show event arriving while the box is open nor a new
    // showing after a print repeats it.
    warned_ = true;
    MsgBox(QStringLiteral("Le calcul des taxes foncières des baux de cette liste n'a pas pu être effectué car la date de mise à jour "
                          "des communes est trop ancienne !"),
           vbInformation, QStringLiteral("Facturation fermages"));
}

// Closing the window clears the flag, so the loop ends instead of showing it again.
void FDivListe2::QueryUnload(bool& /*cancel*/, UnloadMode /*mode*/)
{
    bShowAfterHide = false;
}

void FDivListe2::Imprime()
{
    const QString title = Caption();
    PrintDialogAnswer answer;
    if (!ShowPrintDialog(title, answer))
        return;
    PrintUncomputedLeases(title, QStringLiteral("FACTURATION ") + period_, rows_);
    DispatchPrintJob(answer);
}

void ShowUncomputedLeases(int iIndic, const QString& runList, const QString& menuCaption)
{
    FDivListe2 window;
    window.Load();
    // Starts true to allow the first showing, unless init clears it. The loop then lowers it
    // before each showing, and only the print button raises it again.
    window.bShowAfterHide = true;
    window.init(iIndic, runList, menuCaption);
    while (window.bShowAfterHide && window.IsLoaded()) {
        window.bShowAfterHide = false;
        window.Show(ShowMode::Modal);
    }
    if (window.IsLoaded())
        window.Unload();
}

} // namespace kvb::farm
