#include "shell/ui/dialogs/faideracc.h"

#include "core/ui/forms/windows/formlook.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvb {

FAideRacc::FAideRacc() : Window(QStringLiteral("FAideRacc")), Command1(new QPushButton(QStringLiteral("Fermer"), this))
{
    setWindowTitle(QStringLiteral("Aide aux raccourcis"));
    const char* const keys[] = {
        "F1 : Ecritures automatiques",        "F2 : Consulter un compte",
        "F3 : Création d'un nouveau compte",  "F4 : Saisie d'une écriture",
        "F5 : Saisie d'une nouvelle taxe",    "F6 : Ouvrir la taxe de ...",
        "F7 : Paramètres généraux",           "F8 : Comptabiliser les écritures saisies",
        "F9 : Liste des tâches",              "F10 : Activation du menu Comptabilité",
        "F11 : Consultation des journaux",    "F12 : Calculatrice",
    };
    auto* layout = new QVBoxLayout(this);
    for (int index = 1; index <= 12; ++index) {
        auto* label = new QLabel(QString::fromUtf8(keys[index - 1]), this);
        Label1.Add(index, label);
        layout->addWidget(label);
    }
    layout->addWidget(Command1, 0, Qt::AlignRight);
    connect(Command1, &QPushButton::clicked, this, &Window::Hide);
}

void FAideRacc::OnLoad()
{
    ApplyFormLook(*this);
}

void FAideRacc::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        Hide();
    else
        Window::keyPressEvent(event);
}

} // namespace kvb
