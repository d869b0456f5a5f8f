#include "accounts/ui/account/dchclasse.h"

#include "accounts/lookup/classchoice.h"
#include "accounts/records/classtable.h"
#include "accounts/ui/account/accountmenucommands.h"
#include "core/ui/forms/windows/formlook.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace kvb {

DChClasse::DChClasse(QWidget* parent)
    : Window(QStringLiteral("DChClasse"), parent),
      Label1(new QLabel(QStringLiteral("Sélectionner la classe du compte à créer :"), this)),
      List1(new QListWidget(this))
{
    SetCaption(QStringLiteral("Création d'un compte"));
    Command1[0] = new QPushButton(QStringLiteral("Nouveau"), this);
    Command1[1] = new QPushButton(QStringLiteral("Annuler"), this);
    Command1[0]->setDefault(true);
    connect(Command1[0], &QPushButton::clicked, this, [this] {
        const QListWidgetItem* item = List1->currentItem();
        answer(item != nullptr ? ChClasseCode(item->text()) : QString());
    });
    connect(Command1[1], &QPushButton::clicked, this, [this] { answer(QString()); });
    connect(List1, &QListWidget::itemDoubleClicked, this,
            [this](const QListWidgetItem* item) { answer(ChClasseCode(item->text())); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command1[0]);
    buttons->addWidget(Command1[1]);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(List1, 1);
    layout->addLayout(buttons);
}

void DChClasse::OnLoad()
{
    ApplyFormLook(*this);
}

void DChClasse::OnCommand(const QString& name, const QString& argument)
{
    // Only "INIT=" and its filter: a bare "INIT" is no command of this dialog.
    if (name.toUpper() != QLatin1String("INIT") || !CommandHasArgument())
        return;
    List1->clear();
    List1->addItems(ChClasseItems(NewAccountMenuCaptions(), argument));
    if (List1->count() > 0)
        List1->setCurrentRow(0);
}

void DChClasse::answer(const QString& classe)
{
    Classe = classe;
    Hide();
}

QStringList NewAccountMenuCaptions()
{
    QStringList captions{QStringLiteral("Compte général..."), QStringLiteral("-")};
    for (int i = 1; i <= ClassCount(); ++i)
        captions.append(accounts::ClassMenuCaption(i));
    return captions;
}

QString ChooseAccountClass(const QString& filter, int preselected)
{
    DChClasse dialog;
    dialog.command(QStringLiteral("INIT=") + filter);
    if (preselected >= 0 && preselected < dialog.List1->count())
        dialog.List1->setCurrentRow(preselected);
    dialog.Show(platform::ui::ShowMode::Modal);
    const QString classe = dialog.Classe;
    dialog.Unload();
    return classe;
}

} // namespace kvb
