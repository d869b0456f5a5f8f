#include "fees/ui/tabs/feenoterelatedtab.h"

#include "core/amounts/amounts.h"
#include "core/records/recordset/records.h"
#include "core/settings/amountsettings.h"
#include "fees/notesearch/feeothernotes.h"
#include "platform/db/recordset/recordset.h"
#include "platform/uiservices/hourglass.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/format/format.h"

#include <QHeaderView>
#include <QVBoxLayout>

namespace kvb {

namespace {

QString feerelatedText(const platform::db::Recordset& rs, const QString& field)
{
    return platform::CStr(GetField(rs, field)).trimmed();
}

QStandardItem* feerelatedItem(const QString& text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* item = new QStandardItem(text);
    item->setEditable(false);
    item->setTextAlignment(alignment);
    return item;
}

} // namespace

FeeNoteRelatedTab::FeeNoteRelatedTab(OpenNote openNote, Generate generate, QWidget* parent)
    : QWidget(parent),
      SSDBGrid1(new QTableView(this)),
      Command5{new QPushButton(QStringLiteral("Générer la participation..."), this),
               new QPushButton(QStringLiteral("Générer la remise d'émol."), this)},
      openNote_(std::move(openNote)),
      generate_(std::move(generate))
{
    SSDBGrid1->setObjectName(QStringLiteral("SSDBGrid1"));
    SSDBGrid1->setModel(&model_);
    SSDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    SSDBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    SSDBGrid1->verticalHeader()->hide();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SSDBGrid1, 1);
    auto* buttons = new QHBoxLayout;
    for (int kind = 0; kind < 2; ++kind) {
        Command5[size_t(kind)]->setObjectName(QStringLiteral("Command5_%1").arg(kind));
        Command5[size_t(kind)]->setEnabled(false);
        buttons->addWidget(Command5[size_t(kind)]);
        connect(Command5[size_t(kind)], &QPushButton::clicked, this, [this, kind] {
            if (generate_)
                generate_(kind);
        });
    }
    layout->addLayout(buttons);
    connect(SSDBGrid1, &QTableView::doubleClicked, this, [this](const QModelIndex& index) { SSDBGrid1_DblClick(index.row()); });
}

void FeeNoteRelatedTab::InitAutresTaxes(int numKVB, int noteNum, const QString& noteNumber, const QString& clientClass,
                                        const Rights& rights)
{
    platform::ui::Hourglass busy;
    const bool allowed =
        generate_ && OtherNotesGenerationAllowed(clientClass, rights.consultation, rights.entryAllowed, rights.collaborator);
    for (QPushButton* command : Command5)
        command->setEnabled(allowed);
    SSDBGrid1->setEnabled(false);
    SSDBGrid1->setUpdatesEnabled(false);
    model_.clear();
    model_.setHorizontalHeaderLabels({QStringLiteral("Numéro"), QStringLiteral("*"), QStringLiteral("Compte"), QStringLiteral("Réf."),
                                      QStringLiteral("Objet"), QStringLiteral("Total")});
    const QString amountFormat = AmountFormat();
    platform::db::Recordset notes = OpenOtherFeeNotes(numKVB, noteNum, noteNumber.trimmed());
    for (; !notes.Eof(); notes.MoveNext()) {
        const platform::Variant date = GetField(notes, QStringLiteral("DATE"));
        QString object = feerelatedText(notes, QStringLiteral("OBJET"));
        if (platform::IsDate(date))
            object = platform::Format(date, QStringLiteral("dd/mm/yyyy")) + u' ' + object;
        QList<QStandardItem*> row{
            feerelatedItem(feerelatedText(notes, QStringLiteral("NTAXE")), Qt::AlignCenter),
            feerelatedItem(platform::Val(feerelatedText(notes, QStringLiteral("TERMINE"))) == 1 ? QStringLiteral("T") : QString(),
                           Qt::AlignCenter),
            feerelatedItem(feerelatedText(notes, QStringLiteral("CLASSE")) + u'-' + feerelatedText(notes, QStringLiteral("LIB"))),
            feerelatedItem(feerelatedText(notes, QStringLiteral("TAXE.REF"))),
            feerelatedItem(object),
            feerelatedItem(FormatNum(GetField(notes, QStringLiteral("TOTAL")), amountFormat), Qt::AlignRight | Qt::AlignVCenter)};
        row.first()->setData(platform::CLng(GetField(notes, QStringLiteral("TAXE.NUM"))), Qt::UserRole);
        model_.appendRow(row);
    }
    if (model_.rowCount() > 0)
        SSDBGrid1->selectRow(0);
    SSDBGrid1->setEnabled(true);
    SSDBGrid1->setUpdatesEnabled(true);
}

int FeeNoteRelatedTab::NoteAt(int row) const
{
    const QStandardItem* item = model_.item(row, 0);
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

void FeeNoteRelatedTab::SSDBGrid1_DblClick(int row)
{
    if (row < 0 || row >= model_.rowCount() || !openNote_)
        return;
    openNote_(NoteAt(row));
}

} // namespace kvb
