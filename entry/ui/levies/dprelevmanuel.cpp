#include "entry/ui/levies/dprelevmanuel.h"

#include "accounts/ui/account/accountwindows.h"
#include "core/amounts/amounts.h"
#include "core/settings/amountsettings.h"
#include "core/ui/forms/keyboard/formfocus.h"
#include "core/ui/forms/windows/formlook.h"
#include "core/ui/forms/controls/saisieincorrecte.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/hourglass.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace kvb {

namespace {

const QString dprelevmanuelCaption = QStringLiteral("Ecriture automatique");
const QString dprelevmanuelMenu = QStringLiteral("Correction des prélèvements sur reçu d'intérêts...");

} // namespace

DPrelevManuel::DPrelevManuel(FSaisie& entry, QWidget* parent) : AutoEntryWindow(QStringLiteral("DPrelevManuel"), entry, parent)
{
    SetCaption(dprelevmanuelCaption);
    auto* frame = new QGroupBox(dprelevmanuelMenu, this);
    auto* layout = new QVBoxLayout(frame);
    auto* fields = new QGridLayout;
    const std::pair<int, const char*> captions[] = {{0, "Numéro de l'écriture de reçu d'intérêts"}, {1, "Date"}, {2, "Journal"},
                                                    {4, "Compte"}, {6, "Pièce"}, {7, "Montant"}, {8, "Libellé"}};
    for (int i = 0; i <= 8; ++i) {
        auto* box = new QLineEdit(frame);
        Text1.Add(i, box);
        if (i > 0) {
            box->setReadOnly(true);
            box->setStyleSheet(QStringLiteral("background-color: #e0e0e0"));
        }
    }
    Text1[0].installEventFilter(this);
    int row = 0;
    for (const auto& [index, caption] : captions) {
        fields->addWidget(new QLabel(QString::fromUtf8(caption), frame), row, 0);
        fields->addWidget(&Text1[index], row, 1);
        if (index == 2 || index == 4)
            fields->addWidget(&Text1[index + 1], row, 2);
        ++row;
    }
    layout->addLayout(fields);
    for (int grid : {1, 0}) {
        Label1.Add(grid == 0 ? 7 : 8, new QLabel(frame));
        auto* table = new QTableWidget(0, 5, frame);
        table->setHorizontalHeaderLabels({QStringLiteral("JL"), QStringLiteral("Compte"), QStringLiteral("Intitulé"),
                                          QStringLiteral("Libellé"), QStringLiteral("Montant")});
        table->verticalHeader()->hide();
        table->horizontalHeader()->setStretchLastSection(false);
        table->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        SSDBGrid1.Add(grid, table);
        Label4.Add(grid, new QLabel(QStringLiteral("0,00"), frame));
        layout->addWidget(&Label1[grid == 0 ? 7 : 8]);
        layout->addWidget(table);
        auto* total = new QHBoxLayout;
        total->addStretch();
        total->addWidget(new QLabel(QStringLiteral("Montant prélèv. :"), frame));
        total->addWidget(&Label4[grid]);
        layout->addLayout(total);
    }
    auto* accountButtons = new QHBoxLayout;
    for (int index : {1, 0}) {
        auto* button = new QPushButton(index == 1 ? QStringLiteral("Fiche...") : QStringLiteral("Consulter..."), frame);
        Command2.Add(index, button);
        accountButtons->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, index] { Command2_Click(index); });
    }
    accountButtons->addStretch();
    layout->addLayout(accountButtons);
    LayOutFrameAndCommands(frame, Command1, {{1, QStringLiteral("Ok")}, {2, QStringLiteral("Annuler")}});
    resize(760, 620);
}

void DPrelevManuel::OnLoad()
{
    ApplyFormLook(*this);
}

bool DPrelevManuel::init()
{
    looked_ = {};
    for (int i = 1; i <= 8; ++i)
        Text1[i].clear();
    Label1[8].setText(LevyCorrectionNoCurrentTitle());
    Label1[7].setText(LevyCorrectionNewTitle());
    for (int grid : {0, 1})
        gridLoad(grid, QString());
    return true;
}

void DPrelevManuel::gridLoad(int grid, const QString& text)
{
    double total = 0;
    const QStringList rows = LevyTextRows(text, total);
    QTableWidget& table = SSDBGrid1[grid];
    table.setRowCount(int(rows.size()));
    for (int row = 0; row < rows.size(); ++row) {
        const QStringList fields = rows.at(row).split(u'\t');
        for (int column = 0; column < 5; ++column) {
            auto* item = new QTableWidgetItem(fields.value(column));
            if (column == 4)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table.setItem(row, column, item);
        }
    }
    Label4[grid].setText(FormatMt(total, AmountFormat()));
}

bool DPrelevManuel::lookUp(QString& message)
{
    init();
    looked_ = LookUpLevyReceipt(Text1[0].text());
    message = looked_.message;
    if (!looked_.valid)
        return false;
    const QString shown[] = {looked_.date,       looked_.journal, looked_.journalLib, looked_.account,
                             looked_.accountLib, looked_.piece,   looked_.amount,     looked_.label};
    for (int i = 0; i < 8; ++i)
        Text1[i + 1].setText(shown[i]);
    gridLoad(0, looked_.newText);
    gridLoad(1, looked_.currentText);
    Label1[7].setText(looked_.newTitle);
    Label1[8].setText(looked_.currentTitle);
    return true;
}

bool DPrelevManuel::Valid(int index)
{
    if (index != 0)
        return false;
    QString message;
    const bool valid = lookUp(message);
    if (valid)
        Command1[1].setFocus();
    if (!message.isEmpty())
        MsgSaisieIncorrecteEcr(message);
    if (valid && !message.isEmpty())
        SetFocusIfActive(SSDBGrid1[1]);
    else if (!valid)
        Text1[0].setFocus();
    return valid;
}

bool DPrelevManuel::event(QEvent* event)
{
    // Back from the account window: the new levy entry follows the edited beneficiaries.
    if (event->type() == QEvent::WindowActivate && SSDBGrid1[0].rowCount() > 0) {
        QString ignored;
        lookUp(ignored);
    }
    return AutoEntryWindow::event(event);
}

// On the buttons Enter acts as Tab; the walk leaves "Annuler" for the receipt number and "Ok" back
// for the account.
bool DPrelevManuel::moveAmongButtons(QObject* watched, const QKeyEvent& key)
{
    const bool ok = watched == &Command1[1];
    if (!ok && watched != &Command1[2])
        return false;
    const bool back = key.key() == Qt::Key_Backtab || (key.key() == Qt::Key_Tab && (key.modifiers() & Qt::ShiftModifier));
    const bool forward = !back && (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter);
    if (forward)
        (ok ? static_cast<QWidget&>(Command1[2]) : static_cast<QWidget&>(Text1[0])).setFocus();
    else if (back)
        (ok ? static_cast<QWidget&>(Text1[4]) : static_cast<QWidget&>(Command1[1])).setFocus();
    return forward || back;
}

bool DPrelevManuel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && moveAmongButtons(watched, *static_cast<QKeyEvent*>(event)))
        return true;
    if (watched == &Text1[0] && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && (key->modifiers() & Qt::ShiftModifier))
            return true;
        if (enter || key->key() == Qt::Key_Tab) {
            Valid(0);
            return true;
        }
    }
    return AutoEntryWindow::eventFilter(watched, event);
}

void DPrelevManuel::Command1_Click(int index)
{
    if (index == 2) {
        Hide();
        return;
    }
    if (index != 1)
        return;
    if (!looked_.message.isEmpty() && looked_.identical) {
        platform::ui::MsgBox(looked_.message, platform::ui::vbInformation, windowTitle());
        return;
    }
    if (!looked_.valid || (SSDBGrid1[0].rowCount() == 0 && SSDBGrid1[1].rowCount() == 0))
        return;
    bool posted = false;
    {
        const platform::ui::Hourglass hourglass;
        posted = PostLevyCorrection(looked_);
    }
    if (!posted)
        return;
    Text1[0].clear();
    init();
    Text1[0].setFocus();
}

void DPrelevManuel::Command2_Click(int index)
{
    if (looked_.numCpt != 0)
        OpenFicheCpt(looked_.numCpt, 0, index == 1 ? 1 : 2, false, false);
}

void OpenDPrelevManuel(QMdiArea* area)
{
    RunAutoEntryWindow(area, [](FSaisie& entry) { return new DPrelevManuel(entry); });
}

} // namespace kvb
