#include "closing/ui/annual/dclotadtreouv.h"

#include "closing/reopening/reopeningdate.h"
#include "core/records/prefs/prefs.h"
#include "core/text/strings/textreplace.h"
#include "platform/uiservices/dialogservice.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvb {

using platform::ui::vbDefaultButton2;
using platform::ui::vbExclamation;
using platform::ui::vbInformation;
using platform::ui::vbQuestion;
using platform::ui::vbYes;
using platform::ui::vbYesNo;

namespace {

// Label2(0) to Label2(11); the six with "?1" are filled by init.
const char* const dclotadtreouvTexts[] = {
    "Dans le cas général, le nouvel exercice comptable doit être rouvert au 01/01.",
    "Pour cela :",
    "- une journée comptable datée du 31/12 doit être ouverte et clôturée,",
    "- la clôture d'exercice doit être effectuée à la date du 31/12,",
    "- la DAP sera alors générée avec une date de fin de période au 31/12,",
    "- le nouvel exercice comptable sera par conséquent ouvert au 01/01.",
    "La journée comptable actuelle étant celle du ?1, si vous souhaitez ouvrir automatiquement la journée du 31/12 et y "
    "comptabiliser une écriture à zéro, cliquez sur le bouton ci-dessous :",
    "Dans le cas paticulier d'une clôture d'exercice avant le 31/12 (en cas de cession d'office, par exemple) :",
    "- la dernière journée clôturée est le ?1,",
    "- en clôturant l'exercice à cette date, le nouvel exercice sera rouvert au ?1,",
    "- cette date de clôture au ?1 sera reprise comme date de fin de période dans la DAP.",
    "Pour rouvrir le nouvel exercice au ?1, cliquez sur le bouton ci-dessous :"};

const QString dclotadtreouvMarker = QStringLiteral("?1");

} // namespace

DClotADtReouv::DClotADtReouv(std::function<void()> afterDateChange)
    : Window(QStringLiteral("DClotADtReouv")), Frame1(new QGroupBox(QStringLiteral("Cas général"), this)),
      Frame2(new QGroupBox(QStringLiteral("Cas particulier"), this)),
      Label1(new QLabel(QStringLiteral("Extrait du cahier de charges du CSN \"Dématérialisation de la DAP\" "), this)),
      Command1(new QPushButton(QStringLiteral("Passer automatiquement au 31/12..."), Frame1)),
      Command2(new QPushButton(QStringLiteral("Poursuivre la procédure afin de rouvrir l'exercice au ?1..."), Frame2)),
      Command3(new QPushButton(QStringLiteral("NoFocus"), this)), afterDateChange_(std::move(afterDateChange))
{
    setWindowTitle(QStringLiteral("Clôture d'exercice"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    auto* general = new QVBoxLayout(Frame1);
    auto* particular = new QVBoxLayout(Frame2);
    for (int index = 0; index < 12; ++index) {
        auto* label = new QLabel(QString::fromUtf8(dclotadtreouvTexts[index]), this);
        label->setObjectName(QStringLiteral("Label2_%1").arg(index));
        label->setWordWrap(true);
        Label2.Add(index, label);
        (index < 7 ? general : particular)->addWidget(label);
    }
    general->addWidget(Command1);
    particular->addWidget(Command2);
    layout->addWidget(Frame1);
    layout->addWidget(Frame2);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2->setObjectName(QStringLiteral("Command2"));
    Command3->setObjectName(QStringLiteral("Command3"));
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

void DClotADtReouv::init(const QString& today, const QString& nextDay)
{
    Command3->move(-Command3->width(), Command3->y());
    retVal = 0;
    for (const int index : {6, 8, 10})
        Label2[index].setText(ReplaceText(Label2[index].text(), dclotadtreouvMarker, today));
    for (const int index : {9, 11})
        Label2[index].setText(ReplaceText(Label2[index].text(), dclotadtreouvMarker, nextDay));
    Command2->setText(ReplaceText(Command2->text(), dclotadtreouvMarker, nextDay));
    today_ = QDate::fromString(today, QStringLiteral("dd/MM/yyyy"));
    nextDay_ = QDate::fromString(nextDay, QStringLiteral("dd/MM/yyyy"));
}

void DClotADtReouv::Command1_Click()
{
    const ReopeningStop stop = GeneralCaseStop(today_);
    if (stop.stops()) {
        platform::ui::MsgBox(stop.message, vbInformation, stop.title);
        return;
    }
    if (platform::ui::MsgBox(GeneralCaseQuestion(), vbYesNo | vbQuestion | vbDefaultButton2, Caption()) != vbYes)
        return;
    if (!PostZeroLineAt3112(today_, afterDateChange_)) {
        // Without its accounts the zero line cannot be posted: the daily closing would close the old day.
        platform::ui::MsgBox(ZeroLineFailedMessage(), vbExclamation, Caption());
        Hide();
        return;
    }
    platform::ui::MsgBox(QStringLiteral("Veuillez effectuer la clôture journalière du ") + ReadPref(Pref::DateComptable) +
                             QStringLiteral("."),
                         vbInformation, Caption());
    retVal = int(ReopeningAnswer::DailyClosing);
    Hide();
}

void DClotADtReouv::Command2_Click()
{
    const ParticularCaseCheck check = ParticularCaseCheckAt(nextDay_);
    if (check.stop.stops()) {
        platform::ui::MsgBox(check.stop.message, vbInformation, check.stop.title);
        return;
    }
    if (!check.question.isEmpty() &&
        platform::ui::MsgBox(check.question, vbYesNo | vbQuestion | vbDefaultButton2, QStringLiteral("Saisie d'avance")) !=
            vbYes)
        return;
    retVal = int(ReopeningAnswer::Wizard);
    Hide();
}

void DClotADtReouv::QueryUnload(bool& cancel, platform::ui::UnloadMode mode)
{
    // The close box only hides the dialog: its caller reads 0 and unloads it.
    if (mode == platform::ui::UnloadMode::ControlMenu) {
        cancel = true;
        Hide();
    }
}

} // namespace kvb
