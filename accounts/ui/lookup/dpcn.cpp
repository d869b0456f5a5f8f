#include "accounts/ui/lookup/dpcn.h"

#include "accounts/lookup/pcnchart.h"
#include "core/places/sidedatabases.h"
#include "core/ui/forms/windows/formlook.h"
#include "platform/ui/controls/columnfit.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/msgbox.h"
#include "platform/uiservices/twips.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

namespace kvb {

namespace {

struct DpcnColumn {
    const char* caption;
    int twips;
    bool shown;
};

// The two shown columns carry the indented texts; the two hidden ones the table's own fields.
const DpcnColumn dpcnColumns[] = {
    {"Numéro", 1500, true},
    {"Intitulé", 7000, true},
    {"Numéro", 1200, false},
    {"Intitulé", 5000, false},
};

QTableWidgetItem* dpcnCell(const QString& text, bool bold = false)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (bold) {
        QFont font = item->font();
        font.setBold(true);
        item->setFont(font);
    }
    return item;
}

} // namespace

DPcn::DPcn(QWidget* parent)
    : Window(QStringLiteral("DPcn"), parent),
      SSDBGrid1(new QTableWidget(this))
{
    SetCaption(QStringLiteral("Plan comptable A.D.S.N."));
    auto* buttons = new QHBoxLayout;
    for (int i = 0; i < int(Command1.size()); ++i) {
        Command1[i] = new QPushButton(i == 0 ? QStringLiteral("Tous") : QStringLiteral("Classe %1").arg(i), this);
        buttons->addWidget(Command1[i]);
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { init(i); });
    }
    buttons->addStretch(1);

    SSDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SSDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    SSDBGrid1->verticalHeader()->hide();
    SSDBGrid1->setWordWrap(false);
    SSDBGrid1->verticalHeader()->setDefaultSectionSize(SSDBGrid1->fontMetrics().height() + 4);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(SSDBGrid1, 1);
    resize(platform::ui::TwipsToPixelsX(9300), platform::ui::TwipsToPixelsY(7000));
}

void DPcn::OnLoad()
{
    ApplyFormLook(*this);
    init(0);
}

void DPcn::init(int classDigit)
{
    const std::vector<PcnRow> rows = PcnRows(ReferenceDb(), classDigit);
    SSDBGrid1->setUpdatesEnabled(false);
    SSDBGrid1->clear();
    SSDBGrid1->setColumnCount(int(std::size(dpcnColumns)));
    SSDBGrid1->setRowCount(int(rows.size()));
    for (int c = 0; c < int(std::size(dpcnColumns)); ++c) {
        SSDBGrid1->setHorizontalHeaderItem(c, new QTableWidgetItem(QString::fromUtf8(dpcnColumns[c].caption)));
        platform::ui::SetColumnWidthToFit(*SSDBGrid1, c, platform::ui::TwipsToPixelsX(dpcnColumns[c].twips));
        SSDBGrid1->setColumnHidden(c, !dpcnColumns[c].shown);
    }
    for (int r = 0; r < int(rows.size()); ++r) {
        const PcnRow& row = rows[size_t(r)];
        SSDBGrid1->setItem(r, 0, dpcnCell(row.numero));
        SSDBGrid1->setItem(r, 1, dpcnCell(row.intitule, row.bold));
        SSDBGrid1->setItem(r, 2, dpcnCell(row.ncpt));
        SSDBGrid1->setItem(r, 3, dpcnCell(row.lib));
    }
    // The deepest numbers, indented by sixteen blanks, must not be cut in the look's font.
    for (int c = 0; c < 2; ++c) {
        SSDBGrid1->resizeColumnToContents(c);
        SSDBGrid1->setColumnWidth(
            c, std::max(SSDBGrid1->columnWidth(c), platform::ui::TwipsToPixelsX(dpcnColumns[c].twips)));
    }
    SSDBGrid1->setUpdatesEnabled(true);
}

void ShowDPcn()
{
    if (!PcnAvailable(ReferenceDb())) {
        platform::ui::MsgBox(QStringLiteral("Le plan comptable A.D.S.N. est introuvable : la base de référence "
                                            "KvbRem.MDB est absente ou ne contient pas la table PCN."),
                             platform::ui::vbExclamation, QStringLiteral("Plan comptable A.D.S.N."));
        return;
    }
    DPcn window;
    window.Show(platform::ui::ShowMode::Modal);
    window.Unload();
}

} // namespace kvb
