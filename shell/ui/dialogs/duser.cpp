#include "shell/ui/dialogs/duser.h"

#include "core/ui/forms/windows/formlook.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvb {

DUser::DUser()
    : Window(QStringLiteral("DUser")), List1(new QListWidget(this)), Command1(new QPushButton(QStringLiteral("Fermer"), this))
{
    setWindowTitle(QStringLiteral("Saisie en cours sur d'autres postes"));
    auto* layout = new QVBoxLayout(this);
    Label1.Add(0, new QLabel(QStringLiteral("tant que toutes les écritures n'ont pas été comptabilisées ou que la "
                                            "saisie en cours sur d'autres postes. "),
                             this));
    Label1.Add(1, new QLabel(QStringLiteral("Ces utilisateurs doivent COMPTABILISER leurs écritures et QUITTER la saisie."),
                             this));
    Label1[0].setWordWrap(true);
    Label1[1].setWordWrap(true);
    layout->addWidget(&Label1[0]);
    layout->addWidget(List1);
    layout->addWidget(&Label1[1]);
    layout->addWidget(Command1, 0, Qt::AlignRight);
    connect(Command1, &QPushButton::clicked, this, &Window::Hide);
}

void DUser::OnLoad()
{
    ApplyFormLook(*this);
}

void DUser::Fill(const QString& sentence, const QStringList& lines)
{
    Load();
    List1->clear();
    List1->addItems(lines);
    Label1[0].setText(sentence + Label1[0].text());
}

} // namespace kvb
