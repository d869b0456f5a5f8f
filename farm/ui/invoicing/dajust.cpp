#include "farm/ui/invoicing/dajust.h"

#include "core/amounts/amounts.h"
#include "core/settings/amountsettings.h"
#include "core/ui/forms/windows/formlook.h"
#include "platform/ui/controls/columnfit.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/msgbox.h"
#include "platform/uiservices/twips.h"
#include "print/output/dispatch.h"
#include "print/output/printdialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

namespace kvb::farm {

namespace {

constexpr int dajustNum = 0;
constexpr int dajustMark = 11;

struct DAjustColumn {
    const char* heading;
    int width;
    Qt::Alignment align;
};

const DAjustColumn dajustColumns[] = {
    {"num", 0, Qt::AlignLeft},
    {"N°bail", 600, Qt::AlignLeft},
    {"Locataire", 2000, Qt::AlignLeft},
    {"Propriétaire", 2000, Qt::AlignLeft},
    {"Ech.", 700, Qt::AlignCenter},
    {"Ajust. 'Fermage'", 1800, Qt::AlignLeft},
    {"Montant", 800, Qt::AlignRight},
    {"Ajust. 'Taxes'", 1800, Qt::AlignLeft},
    {"Montant", 800, Qt::AlignRight},
    {"Ajust. 'Hors déclaration'", 1800, Qt::AlignLeft},
    {"Montant", 800, Qt::AlignRight},
    {"Select.", 600, Qt::AlignLeft},
};

// The grid columns of each kind's label and amount.
int dajustLabelColumn(AdjustmentKind kind)
{
    return kind == AdjustmentKind::Fermage ? 5 : kind == AdjustmentKind::Taxes ? 7 : 9;
}

QString dajustZone(AdjustmentKind kind)
{
    return kind == AdjustmentKind::Fermage ? QStringLiteral("'Ajustement fermage'")
           : kind == AdjustmentKind::Taxes ? QStringLiteral("'Ajustement taxes'")
                                           : QStringLiteral("'Ajustement hors déclaration'");
}

} // namespace

DAjust::DAjust() : Window(QStringLiteral("DAjust")), MSFlexGrid2(new QTableWidget(this))
{
    caption_ = QStringLiteral("Ajustements fermages");
    SetCaption(caption_);
    MSFlexGrid2->setObjectName(QStringLiteral("MSFlexGrid2"));
    MSFlexGrid2->setColumnCount(int(std::size(dajustColumns)));
    QStringList headings;
    for (const DAjustColumn& column : dajustColumns)
        headings.append(QString::fromUtf8(column.heading));
    MSFlexGrid2->setHorizontalHeaderLabels(headings);
    for (int col = 0; col < MSFlexGrid2->columnCount(); ++col) {
        platform::ui::SetColumnWidthToFit(*MSFlexGrid2, col, platform::ui::TwipsToPixelsX(dajustColumns[col].width));
        MSFlexGrid2->setColumnHidden(col, dajustColumns[col].width == 0);
    }
    MSFlexGrid2->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    MSFlexGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
    MSFlexGrid2->setSelectionMode(QAbstractItemView::SingleSelection);
    MSFlexGrid2->verticalHeader()->hide();
    connect(MSFlexGrid2, &QTableWidget::cellDoubleClicked, this, [this](int row) { ToggleMark(row); });

    const char* captions[] = {"Effacer les ajust. 'Fermages'...", "Effacer les ajust. 'Taxes'...", "Tout sélectionner",
                              "Effacer les ajust. 'Hors .décl.'...", "Imprimer"};
    auto* buttons = new QHBoxLayout;
    for (int i = 0; i < 5; ++i) {
        auto* button = new QPushButton(QString::fromUtf8(captions[i]), this);
        button->setObjectName(QStringLiteral("Command1_%1").arg(i));
        Command1.Add(i, button);
    }
    for (int i : {0, 1, 3, 2, 4})
        buttons->addWidget(&Command1[i]);
    connect(&Command1[0], &QPushButton::clicked, this, [this] { Clear(AdjustmentKind::Fermage); });
    connect(&Command1[1], &QPushButton::clicked, this, [this] { Clear(AdjustmentKind::Taxes); });
    connect(&Command1[2], &QPushButton::clicked, this, [this] { SelectAll(); });
    connect(&Command1[3], &QPushButton::clicked, this, [this] { Clear(AdjustmentKind::HorsDeclaration); });
    connect(&Command1[4], &QPushButton::clicked, this, [this] { Imprimer(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MSFlexGrid2, 1);
    layout->addLayout(buttons);
    resize(platform::ui::TwipsToPixelsX(13000), platform::ui::TwipsToPixelsY(6000));
}

void DAjust::addRow(const LeaseAdjustments& lease)
{
    const auto amount = [](double mt) { return FormatNum(mt, AmountFormat()); };
    const QStringList cells = {QString::number(lease.num), lease.noBail, lease.tenant, lease.owner, lease.period,
                               lease.libF, amount(lease.mtF), lease.libT, amount(lease.mtT), lease.libHD, amount(lease.mtHD),
                               QString()};
    const int row = MSFlexGrid2->rowCount();
    MSFlexGrid2->insertRow(row);
    for (int col = 0; col < cells.size(); ++col) {
        auto* item = new QTableWidgetItem(cells[col]);
        item->setTextAlignment(dajustColumns[col].align | Qt::AlignVCenter);
        MSFlexGrid2->setItem(row, col, item);
    }
}

int DAjust::init(const QString& invoicingDate)
{
    MSFlexGrid2->setRowCount(0);
    marked_ = 0;
    rows_ = LeasesWithAdjustments(invoicingDate);
    for (const LeaseAdjustments& lease : rows_)
        addRow(lease);
    if (!rows_.isEmpty())
        MSFlexGrid2->selectRow(0);
    enableButtons();
    SetCaption(caption_ + QStringLiteral(" : ") + QString::number(rows_.size()) + QStringLiteral(" locataire(s)"));
    return int(rows_.size());
}

void DAjust::enableButtons()
{
    for (int i : {0, 1, 3})
        Command1[i].setEnabled(marked_ > 0);
}

void DAjust::ToggleMark(int row)
{
    if (row < 0 || row >= MSFlexGrid2->rowCount())
        return;
    QTableWidgetItem* cell = MSFlexGrid2->item(row, dajustMark);
    const bool marked = cell->text() == QLatin1String("Oui");
    cell->setText(marked ? QString() : QStringLiteral("Oui"));
    marked_ += marked ? -1 : 1;
    enableButtons();
}

void DAjust::SelectAll()
{
    for (int row = 0; row < MSFlexGrid2->rowCount(); ++row) {
        if (MSFlexGrid2->item(row, dajustMark)->text() != QLatin1String("Oui"))
            ToggleMark(row);
    }
}

void DAjust::Clear(AdjustmentKind kind)
{
    if (marked_ == 0)
        return;
    const QString zone = dajustZone(kind);
    if (platform::ui::MsgBox(QStringLiteral("Voulez-vous vraiment effacer le contenu de la zone ") + zone
                                 + QStringLiteral(" des fiches sélectionnées ?"),
                             platform::ui::vbYesNo + platform::ui::vbQuestion + platform::ui::vbDefaultButton2,
                             QStringLiteral("Effacer ") + zone)
        != platform::ui::vbYes)
        return;
    QList<int> rows;
    QList<qint32> leases;
    for (int row = 0; row < MSFlexGrid2->rowCount(); ++row) {
        if (MSFlexGrid2->item(row, dajustMark)->text() == QLatin1String("Oui")) {
            rows.append(row);
            leases.append(MSFlexGrid2->item(row, dajustNum)->text().toInt());
        }
    }
    ClearAdjustment(leases, kind);
    const int column = dajustLabelColumn(kind);
    for (int row : rows) {
        MSFlexGrid2->item(row, column)->setText(QString());
        MSFlexGrid2->item(row, column + 1)->setText(QString());
        LeaseAdjustments& lease = rows_[row];
        (kind == AdjustmentKind::Fermage ? lease.libF : kind == AdjustmentKind::Taxes ? lease.libT : lease.libHD).clear();
        (kind == AdjustmentKind::Fermage ? lease.mtF : kind == AdjustmentKind::Taxes ? lease.mtT : lease.mtHD) = 0;
    }
}

void DAjust::Imprimer()
{
    bShowAfterHide = true;
    Hide();
    const QString title = Caption();
    PrintDialogAnswer answer;
    if (!ShowPrintDialog(title, answer))
        return;
    QList<bool> marks;
    for (int row = 0; row < MSFlexGrid2->rowCount(); ++row)
        marks.append(MSFlexGrid2->item(row, dajustMark)->text() == QLatin1String("Oui"));
    PrintAdjustments(title, rows_, marks);
    DispatchPrintJob(answer);
}

void ShowAdjustments()
{
    DAjust dialog;
    dialog.Load();
    if (dialog.init(QString()) > 0) {
        do {
            dialog.bShowAfterHide = false;
            dialog.Show(platform::ui::ShowMode::Modal);
        } while (dialog.bShowAfterHide && dialog.IsLoaded());
    }
    if (dialog.IsLoaded())
        dialog.Unload();
}

} // namespace kvb::farm
