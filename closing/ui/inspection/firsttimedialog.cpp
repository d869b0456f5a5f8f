#include "closing/ui/inspection/firsttimedialog.h"

#include "closing/firsttime/firsttime.h"
#include "closing/ui/inspection/firsttimejob.h"
#include "core/mail/mailsend.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/knownfolders.h"
#include "core/ui/forms/keyboard/navkeywiring.h"
#include "core/ui/forms/windows/formlook.h"
#include "core/ui/forms/controls/saisieincorrecte.h"
#include "core/workstation/posts/workstationenv.h"
#include "platform/os/paths/paths.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/variant/error.h"
#include "print/output/dispatch.h"
#include "print/output/pdfoutput.h"

#include <QCheckBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kvb {

namespace {

constexpr Pref firstTimeChequeDeposits = Pref::UtiliseDepotCheque;

// An e-mail address with "@" after its first character and a "." after the first character of its domain.
bool firstTimeValidAddress(const QString& address)
{
    QString text = address, message;
    return CheckFirstTimeMailField(QStringLiteral("EMAIL"), text, message);
}

} // namespace

DInspect1::DInspect1() : Window(QStringLiteral("DInspect1")), Message(new QPlainTextEdit), wiring_(new NavKeyWiring(*this, this))
{
    setWindowTitle(QStringLiteral("'Premier temps' de l'inspection"));
    auto* layout = new QVBoxLayout(this);
    auto* states = new QGroupBox(QStringLiteral("Etats comptables de l'arrêté de caisse"), this);
    auto* grid = new QGridLayout(states);
    for (int i = 0; i < 4; ++i) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("Text1_%1").arg(i));
        Text1.Add(i, box);
    }
    Text1[0].setReadOnly(true);
    Text1[1].setReadOnly(true);
    Text1[2].setMaxLength(80);
    Text1[3].setMaxLength(80);
    Message->setObjectName(QStringLiteral("Text1_4"));
    for (QWidget* field : {static_cast<QWidget*>(&Text1[2]), static_cast<QWidget*>(&Text1[3]), static_cast<QWidget*>(Message)})
        wiring_->Wire(*field);
    const struct {
        int index;
        const char* caption;
    } boxes[] = {{0, "Etats de la clôture journalière"},
                 {4, "Listes des chèques reçus, comptabilisés et non déposés"},
                 {8, "Re-calcul du Tableau de bord et de l'Analyse du fonds de roulement avec ventilation des rubriques"},
                 {6, "Balance des comptes généraux"},
                 {1, "Balance des comptes généraux"},
                 {2, "Tableau de bord et Analyse du fonds de roulement"},
                 {7, "Ventilation des rubriques du Tableau de bord et de l'Analyse du fonds de roulement"},
                 {3, "Listes des chèques reçus, comptabilisés et non déposés"}};
    grid->addWidget(new QLabel(QStringLiteral("Dernière journée comptable clôturée"), states), 0, 0);
    grid->addWidget(&Text1[1], 0, 1);
    int row = 1;
    for (const auto& b : boxes) {
        auto* box = new QCheckBox(QString::fromUtf8(b.caption), states);
        box->setObjectName(QStringLiteral("Check1_%1").arg(b.index));
        box->setChecked(true);
        Check1.Add(b.index, box);
        if (b.index == 1) {
            grid->addWidget(new QLabel(QStringLiteral("Journée comptable en cours"), states), row, 0);
            grid->addWidget(&Text1[0], row++, 1);
        }
        grid->addWidget(box, row++, 0, 1, 2);
    }
    layout->addWidget(states);
    auto* options = new QGroupBox(QStringLiteral("Options"), this);
    auto* optionGrid = new QGridLayout(options);
    const char* const optionCaptions[3] = {"Editer les états sur papier (l'inspecteur est présent)",
                                           "Envoyer les états par courrier électronique", "Enregistrer au format PDF"};
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(QString::fromUtf8(optionCaptions[i]), options);
        option->setObjectName(QStringLiteral("Option1_%1").arg(i));
        Option1.Add(i, option);
        optionGrid->addWidget(option, i, 0, 1, 2);
        connect(option, &QRadioButton::clicked, this, [this] { optionClicked(); });
    }
    const char* const labels[3] = {"Destinataire :", "Objet :", "Message :"};
    for (int i = 0; i < 3; ++i)
        optionGrid->addWidget(new QLabel(QString::fromUtf8(labels[i]), options), 3 + i, 0);
    optionGrid->addWidget(&Text1[2], 3, 1);
    optionGrid->addWidget(&Text1[3], 4, 1);
    optionGrid->addWidget(Message, 5, 1);
    layout->addWidget(options);
    auto* buttons = new QHBoxLayout;
    const char* const buttonCaptions[2] = {"Ok", "Annuler"};
    for (int i = 0; i < 2; ++i) {
        auto* button = new QPushButton(QString::fromUtf8(buttonCaptions[i]), this);
        button->setObjectName(QStringLiteral("Command1_%1").arg(i));
        Command1.Add(i, button);
        buttons->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    layout->addLayout(buttons);
    for (int i = 2; i < 4; ++i)
        Text1[i].setEnabled(false);
    Message->setEnabled(false);
}

bool DInspect1::init()
{
    ApplyFormLook(*this);
    const QString last = LastClosedDay();
    Text1[1].setText(last);
    if (IsInternetConnected()) {
        Option1[1].setChecked(true);
        optionClicked();
    } else {
        Option1[0].setChecked(true);
        Option1[1].setEnabled(false);
    }
    const QString accountingDate = ReadPref(Pref::DateComptable);
    Text1[0].setText(accountingDate);
    Text1[3].setText(ReadPref(Pref::Crpcen) + QStringLiteral(" - Arrêté de caisse au ") + accountingDate);
    Message->setPlainText(QStringLiteral("Ci-joints les documents demandés."));
    if (ReadPref(firstTimeChequeDeposits).trimmed().toDouble() == 0) {
        for (int index : {4, 3}) {
            Check1[index].setChecked(false);
            Check1[index].setEnabled(false);
            Check1[index].setStyleSheet(QStringLiteral("color: #808080"));
            Check1[index].setText(Check1[index].text() + QStringLiteral(" (n'utilise pas les bordereaux de dépôts de chèques)"));
        }
    }
    return !last.isEmpty();
}

void DInspect1::optionClicked()
{
    if (!Option1[1].isChecked())
        return;
    Text1[2].setEnabled(true);
    Text1[3].setEnabled(true);
    Message->setEnabled(true);
    if (Text1[2].text().isEmpty())
        Text1[2].setFocus();
}

bool DInspect1::ValidControl(QString& prompt, QWidget& control)
{
    const QString tag = &control == &Text1[2] ? QStringLiteral("EMAIL")
                        : &control == &Text1[3] ? QStringLiteral("OBJET")
                        : &control == Message   ? QStringLiteral("MESSAGE")
                                                : QString();
    if (tag.isEmpty())
        return true;
    auto* line = qobject_cast<QLineEdit*>(&control);
    QString text = line != nullptr ? line->text() : Message->toPlainText();
    const bool valid = CheckFirstTimeMailField(tag, text, prompt);
    if (line != nullptr && line->text() != text)
        line->setText(text);
    else if (line == nullptr && Message->toPlainText() != text)
        Message->setPlainText(text);
    if (!valid)
        control.setFocus();
    return valid;
}

bool DInspect1::checkMailFields()
{
    for (QWidget* field : {static_cast<QWidget*>(&Text1[2]), static_cast<QWidget*>(&Text1[3]), static_cast<QWidget*>(Message)}) {
        QString message;
        if (!ValidControl(message, *field)) {
            MsgSaisieIncorrecteEcr(message);
            if (auto* line = qobject_cast<QLineEdit*>(field))
                line->selectAll();
            return false;
        }
    }
    return true;
}

void DInspect1::QueryUnload(bool& cancel, platform::ui::UnloadMode mode)
{
    if (mode == platform::ui::UnloadMode::ControlMenu) {
        cancel = true;
        Command1_Click(1);
    }
}

void DInspect1::Command1_Click(int index)
{
    const bool mail = Option1[1].isChecked();
    if (index == 0 && mail && !checkMailFields())
        return;
    bShowAfterHide = false;
    Hide();
    if (index != 0)
        return;
    if (mail &&
        platform::ui::MsgBox(QStringLiteral("Voulez-vous vraiment envoyer le courrier électronique à l'adresse : \r\n\r\n") + Text1[2].text(),
                             platform::ui::vbQuestion | platform::ui::vbYesNo | platform::ui::vbDefaultButton2,
                             windowTitle()) != platform::ui::vbYes) {
        bShowAfterHide = true;
        return;
    }
    doTrait();
}

void DInspect1::doTrait()
{
    FirstTimeChoices choices;
    choices.closingPrints = Check1[0].isChecked();
    choices.closedDayCheques = Check1[4].isChecked();
    choices.closedDayDashboard = Check1[8].isChecked();
    choices.closedDayBalance = Check1[6].isChecked();
    choices.currentBalance = Check1[1].isChecked();
    choices.currentDashboard = Check1[2].isChecked();
    choices.currentBreakdown = Check1[7].isChecked();
    choices.currentCheques = Check1[3].isChecked();
    if (!BuildFirstTimeJob(choices, Text1[1].text(), windowTitle()))
        return;
    if (Option1[0].isChecked()) {
        DispatchPrintJob(true, 1, true, 0, 0);
        return;
    }
    const QString name = FirstTimePdfName(ReadPref(Pref::DateComptable));
    const QString pdf = GetDesktopPath() + name;
    QFile::remove(platform::MapPath(pdf));
    try {
        const PdfProgressScope progress(QStringLiteral("Conversion PDF"));
        ConvertPrintJobToPdf(pdf, QString(), true, 0, 0);
    } catch (const platform::Error&) {
        // Said below as the conversion's failure.
    }
    if (!QFile::exists(platform::MapPath(pdf))) {
        ShowPdfError(0);
        return;
    }
    if (Option1[2].isChecked())
        platform::ui::MsgBox(QStringLiteral("Le fichier '") + name + QStringLiteral("' a été copié sur le bureau."),
                             platform::ui::vbInformation, windowTitle());
    else
        SendMailMapi(pdf, Text1[2].text(), Text1[3].text(), Message->toPlainText(), true);
}

void OpenFirstTime(const QString& caption)
{
    if (!firstTimeValidAddress(ReadPref(Pref(247))))
        platform::ui::MsgBox(QStringLiteral("Votre adresse e-mail n'est pas indiquée dans vos paramètres généraux ou elle est invalide, "
                                            "vous ne pourrez pas envoyer les documents pas e-mail !"),
                             platform::ui::vbOKOnly, caption);
    DInspect1 dialog;
    dialog.Load();
    if (dialog.init()) {
        dialog.bShowAfterHide = true;
        while (dialog.bShowAfterHide) {
            dialog.bShowAfterHide = false;
            dialog.Show(platform::ui::ShowMode::Modal);
        }
    } else {
        platform::ui::MsgBox(QStringLiteral("Aucune édition de clôture journalière n'a été stockée !"), platform::ui::vbInformation,
                             caption);
    }
    dialog.Unload();
}

} // namespace kvb
