#include "rents/ui/letters/dchimpbail.h"

#include "core/records/year/maindb.h"
#include "core/ui/forms/windows/formlook.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/twips.h"
#include "platform/vb/variant/conversions.h"
#include "print/letters/rtf/rtfoutput.h"
#include "rents/records/buildingrecipients.h"
#include "rents/ui/letters/leaseletterchoice.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kvb {

namespace {

const char* const dchimpbailLetters[] = {"Avis d'échéance",          "Lettre d'indexation",
                                         "Relance",                  "Deuxième relance",
                                         "Relance justificatif(s)",  "Troisième relance",
                                         "Réception préavis du locataire", "Régularisation charges",
                                         "Départ effectif du locataire"};

} // namespace

DChImpBail::DChImpBail()
    : Window(QStringLiteral("DChImpBail")), SSTab1(new QTabWidget(this)), ListTiers(new QListWidget(this)),
      CommandAnnuaire(new QPushButton(QStringLiteral("Annuaire tiers..."), this)),
      CheckSansEntete(new QCheckBox(QStringLiteral("Sans Entête"), this)), OKButton(new QPushButton(QStringLiteral("Ok"), this)),
      CancelButton(new QPushButton(QStringLiteral("Annuler"), this))
{
    SetCaption(QStringLiteral("Courrier"));
    auto* standard = new QGroupBox(QStringLiteral("Document souhaité"));
    auto* standardLayout = new QVBoxLayout(standard);
    for (int i = 0; i < 9; ++i) {
        auto* option = new QRadioButton(QString::fromUtf8(dchimpbailLetters[i]), standard);
        Option1.Add(i, option);
        standardLayout->addWidget(option);
    }
    Option1[0].setChecked(true);
    SSTab1->addTab(standard, QStringLiteral("Standard"));
    const char* const listTabs[] = {"Propriétaires", "Locataire"};
    for (int i = 0; i < 4; ++i) {
        auto* list = new QListWidget;
        List1.Add(i, list);
        if (i < 3)
            connect(list, &QListWidget::itemDoubleClicked, this, [this] { Ok(); });
        if (i < 2)
            SSTab1->addTab(list, QString::fromUtf8(listTabs[i]));
    }
    auto* third = new QWidget;
    auto* thirdLayout = new QVBoxLayout(third);
    thirdLayout->addWidget(new QLabel(QStringLiteral("Courrier")));
    thirdLayout->addWidget(&List1[2]);
    thirdLayout->addWidget(new QLabel(QStringLiteral("Destinataire")));
    thirdLayout->addWidget(ListTiers);
    thirdLayout->addWidget(CommandAnnuaire);
    SSTab1->addTab(third, QStringLiteral("Tiers"));
    Models = new LetterTemplatesTab(LetterFamily::Rents, List1[3], [this] { InitListeCourrier(); });
    SSTab1->addTab(Models, QStringLiteral("Modèles"));
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int tab) {
        if (tab == 4)
            ChooseModelKind(0);
    });
    connect(CommandAnnuaire, &QPushButton::clicked, this, [this] { Annuaire(); });
    connect(OKButton, &QPushButton::clicked, this, [this] { Ok(); });
    connect(CancelButton, &QPushButton::clicked, this, [this] { Annuler(); });
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(CheckSansEntete);
    bottom->addStretch();
    bottom->addWidget(OKButton);
    bottom->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1, 1);
    layout->addLayout(bottom);
    resize(platform::ui::TwipsToPixelsX(6500), platform::ui::TwipsToPixelsY(5500));
}

void DChImpBail::OnLoad()
{
    ApplyFormLook(*this);
    SSTab1->setCurrentIndex(0);
    SetCaption(QStringLiteral("Courrier"));
}

void DChImpBail::InitTiers(qint32 building)
{
    ListTiers->clear();
    for (const LetterRecipient& recipient : BuildingRecipients(MainDb(), building)) {
        auto* item = new QListWidgetItem(recipient.ref, ListTiers);
        item->setData(Qt::UserRole, recipient.num);
    }
    if (ListTiers->count() > 0)
        ListTiers->setCurrentRow(0);
}

void DChImpBail::InitListeCourrier()
{
    for (int i = 0; i < 3; ++i) {
        List1[i].clear();
        List1[i].addItems(LeaseTemplates(LeaseTemplateKind(i), false));
        SSTab1->setTabVisible(i + 1, List1[i].count() > 0);
        if (List1[i].count() > 0)
            List1[i].setCurrentRow(0);
    }
}

void DChImpBail::Ok()
{
    const QListWidgetItem* recipient = ListTiers->currentItem();
    numTIERS = recipient ? recipient->data(Qt::UserRole).toInt() : 0;
    retVal = LeaseLetterAnswer(SSTab1->currentIndex(), Option1, 9, 1);
    Hide();
}

void DChImpBail::Annuler()
{
    retVal = 0;
    Hide();
}

QString DChImpBail::ChosenTemplate() const
{
    return LeaseLetterTemplate(retVal, List1);
}

void DChImpBail::Annuaire()
{
    AddLetterRecipientFromDirectory(*ListTiers);
}

LeaseLetterChoice ChooseLeaseLetter(qint32 building)
{
    DChImpBail dialog;
    dialog.Load();
    if (building > 0)
        dialog.InitTiers(building);
    dialog.InitListeCourrier();
    dialog.Show(platform::ui::ShowMode::Modal);
    LeaseLetterChoice choice{dialog.retVal, dialog.ChosenTemplate(), dialog.numTIERS, dialog.CheckSansEntete->isChecked()};
    if (dialog.IsLoaded())
        dialog.Unload();
    return choice;
}

} // namespace kvb
