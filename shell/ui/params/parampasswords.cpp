// The "Utilisateurs" page of "Paramètres généraux": the two built-in passwords, typed into
// boxes that start empty (a typed password is stored hashed, an untouched box keeps the stored
// one), and their copy into the archived years.
#include "shell/ui/params/param.h"

#include "core/records/prefs/prefs.h"
#include "core/settings/globalsettings.h"
#include "core/users/accessrights.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/msgbox.h"
#include "platform/vb/variant/error.h"
#include "shell/params/passwordcopy.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace kvb {

void Param::buildPasswords(QFormLayout& frame)
{
    const char* const captions[] = {"Mot de passe 'Administrateur'", "Mot de passe 'Poste de consultation'"};
    const char* const buttons[] = {"Modifier le mot de passe 'Administrateur'...", "Modifier le mot de passe 'Poste de consultation'"};
    for (int index : {0, 1}) {
        auto* button = new QPushButton(QString::fromUtf8(buttons[index]), frame.parentWidget());
        Command3.Add(index, button);
        connect(button, &QPushButton::clicked, this, [this, index] { Command3_Click(index); });
        auto* box = new QLineEdit(frame.parentWidget());
        box->setEchoMode(QLineEdit::Password);
        box->setVisible(false);
        Text2N.Add(index, box);
        connect(box, &QLineEdit::editingFinished, this, [this, index] { Text2N_LostFocus(index); });
        frame.insertRow(2 * index, button);
        frame.insertRow(2 * index + 1, QString::fromUtf8(captions[index]), box);
        frame.setRowVisible(box, false);
    }
}

void Param::showPasswordBox(int index)
{
    if (!VerifDroitAcces(accessfn::MotsDePasse))
        return;
    auto* frame = static_cast<QFormLayout*>(Text2N[index].parentWidget()->layout());
    Command3[index].setVisible(false);
    frame->setRowVisible(&Text2N[index], true);
    Text2N[index].selectAll();
    Text2N[index].setFocus();
}

void Param::Text2N_LostFocus(int index)
{
    const qsizetype length = Text2N[index].text().size();
    if (length == 0 || length >= 4)
        return;
    platform::ui::MsgBox(QStringLiteral("Le mot de passe doit contenir au moins 4 caractères !"), platform::ui::vbOKOnly,
                         Settings().ProgramTitle);
    Text2N[index].setFocus();
}

void Param::savePasswords()
{
    const Pref prefs[] = {Pref::MotDePasseAdministrateur, Pref::MotDePasseConsultation};
    for (int index : {0, 1}) {
        if (!Text2N[index].text().isEmpty())
            WritePref(prefs[index], Text2N[index].text());
    }
}

void Param::copyPasswordsToArchives()
{
    int copied = 0;
    try {
        copied = CopyPasswordsToArchives();
    } catch (const platform::Error& error) {
        // An archive that cannot be opened or written stops the copy with the engine's word.
        platform::ui::MsgBox(error.description() + QStringLiteral(" (erreur ") + QString::number(error.number())
                                 + QLatin1Char(')'),
                             platform::ui::vbCritical, Settings().ProgramTitle);
        return;
    }
    if (copied > 0)
        platform::ui::MsgBox(QStringLiteral("Les mots de passe ont été copiés !"), platform::ui::vbInformation,
                             Settings().ProgramTitle);
    else
        platform::ui::MsgBox(QStringLiteral("Aucun exercice antérieur ne correspond à l'exercice en cours !"),
                             platform::ui::vbCritical, Settings().ProgramTitle);
}

} // namespace kvb
