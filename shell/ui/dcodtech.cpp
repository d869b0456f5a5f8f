#include "shell/ui/dcodtech.h"

#include "core/ui/forms/windows/formlook.h"
#include "core/users/techcode.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/twips.h"
#include "platform/vb/strings/strings.h"
#include "shell/ui/login/ftechmodes.h"
#include "shell/ui/login/userwinplace.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <initializer_list>

namespace kvb {

namespace {

// What the compact dialog loses, in twips, without the reason and the mode.
constexpr int dcodtechCompactShift = 900;

} // namespace

DCodTech::DCodTech()
    : Window(QStringLiteral("DCodTech"))
    , Label1(new QLabel(QStringLiteral("Introduisez le code technicien"), this))
    , Text1(new QLineEdit(this))
    , Label2(new QLabel(QStringLiteral("Motif de l'intervention :"), this))
    , Text2(new QLineEdit(this))
    , Label3(new QLabel(QStringLiteral("Mode d'intervention :"), this))
    , Combo1(new QComboBox(this))
    , Res(new QLabel(this))
{
    setWindowTitle(QStringLiteral("Code technicien"));
    Command1.Add(0, new QPushButton(QStringLiteral("Ok"), this));
    Command1.Add(1, new QPushButton(QStringLiteral("Annuler"), this));

    PlaceInTwips(*Label1, 120, 120, 3000, 240);
    PlaceInTwips(*Text1, 120, 360, 1200, 315);
    PlaceInTwips(*Label2, 120, 840, 3000, 240);
    PlaceInTwips(*Text2, 120, 1080, 4560, 315);
    PlaceInTwips(*Label3, 120, 1560, 3000, 240);
    PlaceInTwips(*Combo1, 120, 1800, 2500, 315);
    PlaceInTwips(Command1[0], 2160, 2400, 1200, 375);
    PlaceInTwips(Command1[1], 3480, 2400, 1200, 375);
    setFixedSize(platform::ui::TwipsToPixelsX(4800), platform::ui::TwipsToPixelsY(3000));

    Res->hide();
    Text1->setMaxLength(7);
    QFont fixed(QStringLiteral("Fixedsys"));
    fixed.setStyleHint(QFont::TypeWriter);
    Text1->setFont(fixed);

    for (int index : Command1.Indices())
        connect(&Command1[index], &QPushButton::clicked, this, [this, index] { Command1_Click(index); });
}

void DCodTech::OnLoad()
{
    ApplyFormLook(*this);
    FillInterventionModes(*Combo1);
}

void DCodTech::HideReasonAndMode(bool compact)
{
    for (QWidget* field : std::initializer_list<QWidget*>{Label2, Text2, Label3, Combo1})
        field->hide();
    if (!compact)
        return;
    const int shift = platform::ui::TwipsToPixelsY(dcodtechCompactShift);
    setFixedSize(width(), height() - shift);
    for (QPushButton* button : Command1.Elements())
        button->move(button->x(), button->y() - shift);
}

void DCodTech::AppendToCaption(const QString& text)
{
    setWindowTitle(windowTitle() + text);
}

void DCodTech::SetReason(const QString& reason)
{
    Text2->setText(reason);
}

QString DCodTech::Reason() const
{
    return Text2->text();
}

int DCodTech::ModeIndex() const
{
    return Combo1->currentIndex();
}

bool DCodTech::ShowModal()
{
    Res->clear();
    Show(platform::ui::ShowMode::Modal);
    return Res->text() == QStringLiteral("0");
}

bool DCodTech::requiredFieldsFilled()
{
    for (QLineEdit* field : {Text1, Text2}) {
        if (!field->isHidden() && platform::Trim(field->text()).isEmpty()) {
            field->setFocus();
            return false;
        }
    }
    return true;
}

void DCodTech::Command1_Click(int index)
{
    if (index == 1) {
        answer(1);
        return;
    }
    if (!requiredFieldsFilled())
        return;
    if (!CheckTechCode(Text1->text())) {
        platform::ui::MsgBox(QStringLiteral("Le code technicien est incorrect !"), platform::ui::vbExclamation,
                             QStringLiteral("Mot de passe"));
        Text1->setFocus();
        return;
    }
    answer(0);
}

void DCodTech::answer(int index)
{
    Res->setText(QString::number(index));
    Hide();
}

void DCodTech::QueryUnload(bool& cancel, platform::ui::UnloadMode mode)
{
    // The close box gives up, as "Annuler" does; the caller unloads the dialog.
    if (mode != platform::ui::UnloadMode::ControlMenu)
        return;
    cancel = true;
    answer(1);
}

} // namespace kvb
