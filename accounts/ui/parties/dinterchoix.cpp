#include "accounts/ui/parties/dinterchoix.h"

#include "accounts/parties/party/payeeibans.h"
#include "core/ui/forms/controls/commandrow.h"
#include "core/ui/forms/windows/formlook.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace kvb {

DInterChoix::DInterChoix(QWidget* parent)
    : Window(QStringLiteral("DInterChoix"), parent),
      Label1(new QLabel(QStringLiteral("Selectionnez l'IBAN à utiliser :"), this)),
      List1(new QListWidget(this))
{
    SetCaption(QStringLiteral("Multiples IBAN attachés au compte"));
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { answer(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(List1, 1);
    layout->addLayout(CommandRow(*this, Command1, {"Ok", "Annuler"}, [this](int index) {
        if (index == 0)
            answer();
        else
            Hide();
    }));
    Command1[0].setDefault(true);
}

void DInterChoix::OnLoad()
{
    ApplyFormLook(*this);
}

int DInterChoix::init(qint32 account, const QString& /*piece*/, const QString& journal)
{
    numINTERV = 0;
    List1->clear();
    const PayeeIbanChoices choices = ReadPayeeIbans(account, journal);
    if (!choices.accountFound)
        return 0;
    SetCaption(choices.caption);
    for (const PayeeIban& item : choices.items) {
        auto* row = new QListWidgetItem(item.text, List1);
        row->setData(Qt::UserRole, item.numInterv);
    }
    if (List1->count() > 0)
        List1->setCurrentRow(0);
    return List1->count();
}

void DInterChoix::answer()
{
    if (const QListWidgetItem* item = List1->currentItem())
        numINTERV = item->data(Qt::UserRole).toInt();
    Hide();
}

qint32 ChooseAccountParty(qint32 account, const QString& piece, const QString& journal)
{
    DInterChoix chooser;
    chooser.Load();
    const int count = chooser.init(account, piece, journal);
    qint32 party = 0;
    if (count > 1) {
        chooser.Show(platform::ui::ShowMode::Modal);
        party = qMax(0, chooser.numINTERV);
    } else if (count == 1) {
        party = chooser.List1->item(0)->data(Qt::UserRole).toInt();
    }
    chooser.Unload();
    return party;
}

} // namespace kvb
