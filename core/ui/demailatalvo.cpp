#include "core/ui/demailatalvo.h"

#include "core/mail/makermail.h"
#include "core/records/prefs/prefs.h"
#include "core/records/year/yearflags.h"
#include "core/settings/programidentity.h"
#include "core/ui/forms/windows/formlook.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/msgbox.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

namespace kvb {

namespace {

constexpr Pref demailatalvoGivenPref = Pref(304);
const QString demailatalvoTitle = QStringLiteral("E-Mail");
const QString demailatalvoNeverAgain = QStringLiteral("***");

} // namespace

DEmailATalvo::DEmailATalvo() : platform::ui::Window(QStringLiteral("DEmailATalvo"))
{
    SetCaption(demailatalvoTitle);
    auto* layout = new QVBoxLayout(this);
    auto* frame = new QGroupBox(demailatalvoTitle, this);
    auto* grid = new QGridLayout(frame);
    const char* texts[] = {"Vous êtes un nouvel utilisateur du réseau Télé@ctes. Cela signifie que vous disposez d'une connexion internet.",
                           "?1 voudrait que vous lui communiquiez ci-dessous l'adresse e-mail à laquelle il pourra vous envoyer des messages "
                           "en rapport avec l'utilisation de votre logiciel.",
                           "Votre adresse e-mail :"};
    for (int i = 0; i < 3; ++i) {
        Label1.Add(i, new QLabel(QString::fromUtf8(texts[i]), frame));
        Label1[i].setWordWrap(true);
        grid->addWidget(&Label1[i], i, 0, 1, i == 2 ? 1 : 2);
    }
    Text1 = new QLineEdit(frame);
    grid->addWidget(Text1, 2, 1);
    layout->addWidget(frame);
    Check1 = new QCheckBox(QStringLiteral("Ne plus afficher cette fenêtre"), this);
    layout->addWidget(Check1);
    auto* buttons = new QHBoxLayout;
    const char* captions[] = {"Envoyer", "Fermer"};
    for (int i = 0; i < 2; ++i) {
        Command1.Add(i, new QPushButton(QString::fromUtf8(captions[i]), this));
        buttons->addWidget(&Command1[i]);
        connect(&Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    layout->addLayout(buttons);
}

void DEmailATalvo::OnLoad()
{
    ApplyFormLook(*this);
    Label1[1].setText(Label1[1].text().replace(QLatin1String("?1"), MakerTitle));
    const QString given = ReadPref(demailatalvoGivenPref);
    Text1->setText(given.isEmpty() || given == demailatalvoNeverAgain ? ReadPref(Pref::Email) : given);
}

void DEmailATalvo::Command1_Click(int index)
{
    if (index == 1) {
        if (Check1->isChecked() && ReadPref(demailatalvoGivenPref).isEmpty())
            WritePref(demailatalvoGivenPref, demailatalvoNeverAgain);
        Unload();
        return;
    }
    const QString address = Text1->text().trimmed();
    if (!IsOfficeAddressForMaker(address)) {
        platform::ui::MsgBox(QStringLiteral("Cette adresse e-mail est invalide !"));
        return;
    }
    if (platform::ui::MsgBox(QStringLiteral("Veuillez confirmer l'envoi de votre adresse :\r\n\r\n") + address,
                             platform::ui::vbQuestion | platform::ui::vbYesNo | platform::ui::vbDefaultButton2, demailatalvoTitle)
        != platform::ui::vbYes)
        return;
    Hide();
    const MakerMailOutcome outcome =
        SendMailToMaker(MakerMailbox(), address, ReadPref(Pref::Crpcen) + QStringLiteral(" - ") + ReadPref(Pref::IntituleEtude), QString(), address);
    if (outcome.sent) {
        platform::ui::MsgBox(QStringLiteral("Votre message a bien été envoyé !"), platform::ui::vbInformation, demailatalvoTitle);
        WritePref(demailatalvoGivenPref, address);
    } else {
        platform::ui::MsgBox(QStringLiteral("Votre message n'a pas pu être envoyé pour la raison suivante :\r\n\r\n") + outcome.errorText,
                             platform::ui::vbCritical, demailatalvoTitle);
    }
    Unload();
}

void OfferEmailToMaker()
{
    if (!ReadPref(demailatalvoGivenPref).isEmpty() || IsDemoDatabase())
        return;
    DEmailATalvo window;
    window.Load();
    window.Show(platform::ui::ShowMode::Modal);
}

} // namespace kvb
