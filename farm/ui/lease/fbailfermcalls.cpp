// The tabs "Avis d'échéance" and "Facture(s)" of the farm-lease window: the call lines with what
// was received, "Calculer" for the period shown, the lines typed by hand, and the lease's invoices.
#include "farm/ui/lease/fbailferm.h"

#include "core/amounts/amounts.h"
#include "core/dialogs/questiondialog.h"
#include "core/records/year/maindb.h"
#include "core/settings/amountsettings.h"
#include "farm/invoices/farminvoicerecords.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/ui/controls/columnfit.h"
#include "platform/uiservices/hourglass.h"
#include "platform/uiservices/twips.h"
#include "platform/vb/variant/error.h"

#include <QBrush>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <cmath>

namespace kvb::farm {

namespace {

const std::vector<int> fbailfermcallsCallWidths = {0, 1040, 3200, 900, 900, 900, 0, 0, 0};
const std::vector<int> fbailfermcallsInvoiceWidths = {0, 1040, 4460, 870, 870, 900};

// The columns shown grown to their values, which the widths of the design may cut.
void fbailfermcallsFit(QTableWidget& grid, const std::vector<int>& widths)
{
    for (int col = 0; col < int(widths.size()); ++col) {
        if (widths[std::size_t(col)] > 0)
            platform::ui::SetColumnWidthToFit(grid, col, platform::ui::TwipsToPixelsX(widths[std::size_t(col)]));
    }
}

QString fbailfermcallsAmount(double amount)
{
    return std::fabs(amount) >= 0.01 ? FormatNum(amount, AmountFormat()) : QString();
}

QTableWidgetItem* fbailfermcallsCell(const QString& text, bool right)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(int(right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    return item;
}

// A total's label: named, right-aligned, wide enough for its amount.
void fbailfermcallsTotal(QLabel& label, const QString& name)
{
    label.setObjectName(name);
    label.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label.setMinimumWidth(100);
}

} // namespace

QWidget* FBailFerm::buildCalls()
{
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    SetUpFarmGrid(*GridAppel, {QStringLiteral("*"), QStringLiteral("Code"), QStringLiteral("Libellé"), QStringLiteral("Mt DU"),
                               QStringLiteral("Mt RECU"), QStringLiteral("Solde"), QStringLiteral("num"), QString(), QString()},
                  fbailfermcallsCallWidths);
    GridAppel->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridAppel->setSelectionMode(QAbstractItemView::SingleSelection);
    GridAppel->setWordWrap(false);
    layout->addWidget(GridAppel, 1);
    auto* foot = new QHBoxLayout;
    LabelPeriode->setObjectName(QStringLiteral("LabelPeriode"));
    foot->addWidget(new QLabel(QStringLiteral("Période")));
    foot->addWidget(LabelPeriode);
    const char* const captions[] = {"Calculer", "Ajouter", "Modifier", "Supprimer"};
    for (int index = 0; index < 4; ++index) {
        auto* button = new QPushButton(QString::fromUtf8(captions[index]));
        button->setObjectName(QStringLiteral("CommandAppel_%1").arg(index));
        CommandAppel.Add(index, button);
        foot->addWidget(button);
    }
    connect(&CommandAppel[0], &QPushButton::clicked, this, [this] { Calculer(); });
    connect(&CommandAppel[1], &QPushButton::clicked, this, [this] { EditCallLine(false); });
    connect(&CommandAppel[2], &QPushButton::clicked, this, [this] { EditCallLine(true); });
    connect(&CommandAppel[3], &QPushButton::clicked, this, [this] { DeleteCallLine(); });
    foot->addStretch(1);
    foot->addWidget(new QLabel(QStringLiteral("Total :")));
    fbailfermcallsTotal(*LabelTotal, QStringLiteral("LabelTotal"));
    foot->addWidget(LabelTotal);
    layout->addLayout(foot);
    return box;
}

QWidget* FBailFerm::buildInvoices()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* top = new QHBoxLayout;
    LabelEcheance->setObjectName(QStringLiteral("LabelEcheance"));
    ComboFact->setObjectName(QStringLiteral("ComboFact"));
    top->addWidget(LabelEcheance);
    top->addWidget(ComboFact);
    top->addStretch(1);
    CommandSupFact->setObjectName(QStringLiteral("CommandSupFact"));
    top->addWidget(CommandSupFact);
    layout->addLayout(top);
    SetUpFarmGrid(*GridFact, {QStringLiteral("*"), QStringLiteral("Code"), QStringLiteral("Libellé"), QStringLiteral("Qté"),
                              QStringLiteral("Prix"), QStringLiteral("Montant")},
                  fbailfermcallsInvoiceWidths);
    GridFact->setWordWrap(false);
    layout->addWidget(GridFact, 1);
    auto* totals = new QGridLayout;
    const char* const captions[] = {"Total :", "Reçu :", "Solde :"};
    QLabel* const labels[] = {LabelFactTotal, LabelFactRecu, LabelFactSolde};
    const char* const names[] = {"LabelFactTotal", "LabelFactRecu", "LabelFactSolde"};
    for (int row = 0; row < 3; ++row) {
        fbailfermcallsTotal(*labels[row], QString::fromLatin1(names[row]));
        totals->addWidget(new QLabel(QString::fromUtf8(captions[row])), row, 0, Qt::AlignRight);
        totals->addWidget(labels[row], row, 1);
    }
    totals->setColumnStretch(0, 1);
    layout->addLayout(totals);
    connect(ComboFact, &QComboBox::activated, this, [this](int index) { ChooseInvoice(index); });
    connect(CommandSupFact, &QPushButton::clicked, this, [this] { DeleteInvoice(); });
    return page;
}

void FBailFerm::fillCalls()
{
    calls_ = HasCurrent() && !IsNew() ? LoadFarmCallLines(MainDb(), CurrentNum(), gNumLoc, tenantCredit_) : FarmCallLines{};
    GridAppel->clearContents();
    GridAppel->setRowCount(int(calls_.rows.size()));
    const QBrush ivory(QColor(255, 255, 245));
    const QBrush red(Qt::red);
    for (int row = 0; row < int(calls_.rows.size()); ++row) {
        const FarmCallRow& line = calls_.rows[std::size_t(row)];
        const QString texts[] = {QString(),
                                 line.code,
                                 line.lib,
                                 fbailfermcallsAmount(line.due),
                                 fbailfermcallsAmount(line.received),
                                 fbailfermcallsAmount(line.Balance()),
                                 QString::number(line.num),
                                 QString::number(line.ori),
                                 QString::number(line.ordre)};
        for (int col = 0; col < 9; ++col) {
            QTableWidgetItem* item = fbailfermcallsCell(texts[col], col >= 3 && col <= 5);
            if (line.ori != ManualCallOrigin)
                item->setBackground(ivory);
            if (col == 5)
                item->setForeground(red);
            GridAppel->setItem(row, col, item);
        }
    }
    fbailfermcallsFit(*GridAppel, fbailfermcallsCallWidths);
    LabelTotal->setText(FormatNum(calls_.total, AmountFormat()));
}

void FBailFerm::initInvoices()
{
    GridFact->clearContents();
    GridFact->setRowCount(0);
    for (QLabel* label : {LabelFactTotal, LabelFactRecu, LabelFactSolde})
        label->setText(FormatNum(0, AmountFormat()));
    ComboFact->clear();
    if (HasCurrent() && !IsNew())
        ComboFact->addItems(FarmInvoicePeriods(MainDb(), CurrentNum()));
    CommandSupFact->setEnabled(ComboFact->count() > 0);
    if (ComboFact->count() > 0) {
        ComboFact->setCurrentIndex(0);
        ChooseInvoice(0);
    }
}

void FBailFerm::ChooseInvoice(int index)
{
    const QString period = ComboFact->itemText(index);
    const FarmInvoiceView view = LoadFarmInvoice(MainDb(), CurrentNum(), period);
    GridFact->clearContents();
    GridFact->setRowCount(int(view.rows.size()));
    for (int row = 0; row < int(view.rows.size()); ++row) {
        const FarmInvoiceRow& line = view.rows[std::size_t(row)];
        const QString texts[] = {QString(), line.code, line.lib, line.quantity, line.price, line.amount};
        for (int col = 0; col < 6; ++col)
            GridFact->setItem(row, col, fbailfermcallsCell(texts[col], col >= 3));
    }
    fbailfermcallsFit(*GridFact, fbailfermcallsInvoiceWidths);
    const double received = FarmInvoiceReceived(calls_, period, tenantCredit_, index == 0);
    LabelFactTotal->setText(FormatNum(view.total, AmountFormat()));
    LabelFactRecu->setText(FormatNum(received, AmountFormat()));
    LabelFactSolde->setText(FormatNum(RoundMtFormat(view.total - received, 0), AmountFormat()));
}

bool FBailFerm::VerifSave()
{
    if (!IsModified())
        return true;
    return platform::ui::MsgBox(QStringLiteral("Voulez-vous enregistrer les modifications ?"),
                                platform::ui::vbYesNoCancel + platform::ui::vbQuestion, QStringLiteral("Attention !"))
               == platform::ui::vbYes
           && FicheLoadNewSave(2);
}

void FBailFerm::reload()
{
    platform::ui::Hourglass wait;
    FicheLoadNewSave(0);
}

int FBailFerm::selectedCallRow() const
{
    const int row = GridAppel->currentRow();
    return row >= 0 && row < int(calls_.rows.size()) ? row : -1;
}

void FBailFerm::Calculer()
{
    if (!VerifSave())
        return;
    if (Check1[0].isChecked()) {
        platform::ui::MsgBox(QStringLiteral("Ce bail est terminé !"), platform::ui::vbInformation, QStringLiteral("Calculer"));
        return;
    }
    const qint32 lease = CurrentNum();
    const QString period = LabelPeriode->text();
    {
        platform::ui::Hourglass wait;
        const bool convert = OffersConversion(MainDb(), lease, period)
                             && platform::ui::MsgBox(QStringLiteral("Voulez-vous convertir ce bail en monnaie ?"),
                                                     platform::ui::vbQuestion + platform::ui::vbYesNo + platform::ui::vbDefaultButton2,
                                                     QStringLiteral("Conversion"))
                                    == platform::ui::vbYes;
        try {
            InvoiceFarmLeasePeriod(lease, period, convert);
        } catch (const platform::Error& error) {
            refuse(QStringLiteral("Le bail n'a pas pu être facturé :\r") + error.description(), nullptr);
        }
    }
    reload();
}

void FBailFerm::EditCallLine(bool modify)
{
    if (!VerifSave())
        return;
    const int row = selectedCallRow();
    if (modify && (row < 0 || calls_.rows[std::size_t(row)].ori != ManualCallOrigin)) {
        platform::ui::MsgBox(QStringLiteral("Cette ligne est attachée à une facture et ne peut-être modifiée !"),
                             platform::ui::vbInformation, QStringLiteral("Modifier"));
        return;
    }
    QuestionDialog& dialog = LoadDQuestDiv();
    dialog.init(18, false);
    dialog.SetCaption(modify ? QStringLiteral("Modification") : QStringLiteral("Ajout"));
    // The code's field holds ten characters; its period is read from its end as typed.
    dialog.SetMaxLength(QStringLiteral("Text1(32)"), 10);
    if (modify) {
        const FarmCallRow& line = calls_.rows[std::size_t(row)];
        dialog.SetText(QStringLiteral("Text1(32)"), line.code);
        dialog.SetText(QStringLiteral("Text1(31)"), line.lib);
        dialog.SetText(QStringLiteral("Text1(27)"), fbailfermcallsAmount(line.due));
    }
    dialog.ShowModal();
    const bool ok = dialog.retVal == 1;
    const QString code = dialog.Text(QStringLiteral("Text1(32)"));
    const QString lib = dialog.Text(QStringLiteral("Text1(31)"));
    const QString amount = dialog.Text(QStringLiteral("Text1(27)"));
    UnloadDQuestDiv();
    if (!ok)
        return;
    {
        platform::ui::Hourglass wait;
        try {
            SaveManualCallLine(MainDb(), CurrentNum(), modify ? calls_.rows[std::size_t(row)].num : 0, code, lib, amount);
        } catch (const platform::Error& error) {
            refuse(QStringLiteral("La ligne n'a pas pu être enregistrée :\r") + error.description(), nullptr);
        }
    }
    reload();
}

void FBailFerm::DeleteCallLine()
{
    if (!VerifSave())
        return;
    const int row = selectedCallRow();
    if (row < 0 || calls_.rows[std::size_t(row)].ori != ManualCallOrigin) {
        platform::ui::MsgBox(QStringLiteral("Cette ligne est attachée à une facture et ne peut-être supprimée !"),
                             platform::ui::vbInformation, QStringLiteral("Supprimer"));
        return;
    }
    const FarmCallRow& line = calls_.rows[std::size_t(row)];
    if (std::fabs(line.received) >= 0.01) {
        platform::ui::MsgBox(QStringLiteral("Cette ligne fait l'objet d'un encaissement et ne peut-être supprimée !"),
                             platform::ui::vbInformation, QStringLiteral("Supprimer"));
        return;
    }
    if (platform::ui::MsgBox(QStringLiteral("Voulez-vous vraiment supprimer cette ligne ?"),
                             platform::ui::vbQuestion + platform::ui::vbYesNo + platform::ui::vbDefaultButton2, QStringLiteral("Supprimer"))
        != platform::ui::vbYes)
        return;
    try {
        DeleteManualCallLine(MainDb(), line.num);
    } catch (const platform::Error& error) {
        refuse(QStringLiteral("La ligne n'a pas pu être supprimée :\r") + error.description(), nullptr);
    }
    reload();
}

void FBailFerm::DeleteInvoice()
{
    const int index = ComboFact->currentIndex();
    if (index < 0)
        return;
    const QString period = ComboFact->currentText();
    if (platform::ui::MsgBox(DeleteInvoiceQuestion(period, index == 0),
                             platform::ui::vbQuestion + platform::ui::vbYesNo + platform::ui::vbDefaultButton2,
                             QStringLiteral("Supprimer facture"))
        != platform::ui::vbYes)
        return;
    {
        platform::ui::Hourglass wait;
        try {
            DeleteFactFerm(CurrentNum(), period);
        } catch (const platform::Error& error) {
            refuse(QStringLiteral("La facture n'a pas pu être supprimée :\r") + error.description(), nullptr);
        }
    }
    reload();
}

} // namespace kvb::farm
