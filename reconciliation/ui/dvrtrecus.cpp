#include "reconciliation/ui/dvrtrecus.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/settings/amountsettings.h"
#include "core/ui/forms/windows/formlook.h"
#include "platform/ui/controls/columnfit.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kvb {

namespace {

struct DVrtRecusColumn {
    const char* caption;
    int twips;
    Qt::Alignment alignment;
};

const DVrtRecusColumn dvrtrecusColumns[] = {{"Jl", 300, Qt::AlignLeft | Qt::AlignVCenter},
                                            {"Date", 1000, Qt::AlignLeft | Qt::AlignVCenter},
                                            {"Valeur", 1000, Qt::AlignLeft | Qt::AlignVCenter},
                                            {"Libellé", 4400, Qt::AlignLeft | Qt::AlignVCenter},
                                            {"Réf.", 800, Qt::AlignCenter},
                                            {"Montant", 1200, Qt::AlignRight | Qt::AlignVCenter}};

QString dvrtrecusDate(const QDate& date)
{
    return date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

} // namespace

DVrtRecus::DVrtRecus() : platform::ui::Window(QStringLiteral("DVrtRecus"))
{
    auto* layout = new QVBoxLayout(this);
    SSDBGrid1 = new QTableWidget(0, int(std::size(dvrtrecusColumns)), this);
    SSDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    SSDBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    SSDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SSDBGrid1->verticalHeader()->hide();
    for (int column = 0; column < int(std::size(dvrtrecusColumns)); ++column) {
        SSDBGrid1->setHorizontalHeaderItem(column, new QTableWidgetItem(QString::fromUtf8(dvrtrecusColumns[column].caption)));
        platform::ui::SetColumnWidthToFit(*SSDBGrid1, column, dvrtrecusColumns[column].twips / 15);
    }
    layout->addWidget(SSDBGrid1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    const QString captions[] = {QStringLiteral("Sélectionner"), QStringLiteral("Fermer")};
    for (int i = 0; i < 2; ++i) {
        auto* button = new QPushButton(captions[i], this);
        Command1.Add(i, button);
        buttons->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    layout->addLayout(buttons);
}

void DVrtRecus::OnLoad()
{
    ApplyFormLook(*this);
    resize(9000 / 15, 4500 / 15);
}

int DVrtRecus::init()
{
    SetCaption(QStringLiteral("Virements reçus"));
    retVal = 0;
    SSDBGrid1->setUpdatesEnabled(false);
    SSDBGrid1->setEnabled(false);
    nums_.clear();
    SSDBGrid1->setRowCount(0);
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM VRTRECUS ORDER BY NUM"), platform::db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
        const int row = SSDBGrid1->rowCount();
        SSDBGrid1->insertRow(row);
        nums_ << qint32(RowNumber(rs, "NUM"));
        const QString cells[] = {QStringLiteral("%1").arg(qint32(RowNumber(rs, "NUMJRL")), 2, 10, QLatin1Char('0')),
                                 dvrtrecusDate(RowDate(rs, "DATEMVT")),
                                 dvrtrecusDate(RowDate(rs, "DATEVAL")),
                                 RowText(rs, "LIB"),
                                 RowText(rs, "PIECE"),
                                 FormatNum(RowNumber(rs, "MT"), AmountFormat())};
        for (int column = 0; column < int(std::size(dvrtrecusColumns)); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            item->setTextAlignment(dvrtrecusColumns[column].alignment);
            SSDBGrid1->setItem(row, column, item);
        }
    }
    rs.Close();
    SSDBGrid1->setUpdatesEnabled(true);
    SSDBGrid1->setEnabled(true);
    if (!nums_.isEmpty())
        SSDBGrid1->selectRow(0);
    return 0;
}

void DVrtRecus::Command1_Click(int index)
{
    const int row = SSDBGrid1->currentRow();
    if (index == 0 && row >= 0 && row < nums_.size())
        retVal = nums_.at(row);
    Hide();
}

} // namespace kvb
