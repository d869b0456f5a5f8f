/*
 * Lets the user pick a letter for a farm lease, either a standard document or a template from one
 * of three lists, and keeps the choice for the caller. OnLoad refills the template lists and
 * brings the controls into line with the checked option. Ok() turns the current tab and selection
 * into retVal and numTIERS, then only hides the window, so that ChosenTemplate() can still read
 * the lists afterwards. Several steps rely on fixed positions: the order of the tabs, of the lists
 * and of the document options.
 */
#include "farm/ui/lease/dchimpbailferm.h"

#include "core/records/year/maindb.h"
#include "core/ui/forms/windows/formlook.h"
#include "farm/ui/lease/farmleaseletters.h"
#include "platform/uiservices/twips.h"
#include "rents/ui/letters/leaseletterchoice.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace kvb::farm {

namespace {

// The position is the index in Option1. The first three count as invoice documents in
// updateStandard, and the fourth is the reminder, so reordering the captions would change which
// controls are enabled.
const char* const dchimpbailfermDocuments[] = {"Facture", "Détail des taxes foncières", "Facture avec détail des taxes foncières",
                                               "Relance", "Deuxième relance", "Troisième relance"};

} // namespace

DChImpBailFerm::DChImpBailFerm()
    : Window(QStringLiteral("DChImpBailFerm")), SSTab1(new QTabWidget(this)),
      Check1(new QCheckBox(QStringLiteral("Tous les baux du locataire"))), ComboFact(new QComboBox), List2(new QListWidget),
      List3(new QListWidget), Command2(new QPushButton(QStringLiteral("Annuaire tiers...")))
{
    SetCaption(QStringLiteral("Choix du courrier"));
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    ComboFact->setObjectName(QStringLiteral("ComboFact"));
    auto* standard = new QWidget;
    auto* standardLayout = new QVBoxLayout(standard);
    auto* frame = new QGroupBox(QStringLiteral("Document souhaité"));
    auto* frameLayout = new QVBoxLayout(frame);
    for (int index = 0; index < 6; ++index) {
        auto* option = new QRadioButton(QString::fromUtf8(dchimpbailfermDocuments[index]), frame);
        option->setObjectName(QStringLiteral("Option1_%1").arg(index));
        Option1.Add(index, option);
        frameLayout->addWidget(option);
        // The last two options exist but stay hidden; Ok() accordingly passes 4 as the number of
        // options to LeaseLetterAnswer.
        option->setVisible(index < 4);
        connect(option, &QRadioButton::clicked, this, [this, index] { Option1_Click(index); });
    }
    frameLayout->addWidget(Check1);
    standardLayout->addWidget(frame);
    auto* period = new QHBoxLayout;
    const char* const captions[] = {"Destinataire", "Courrier"};
    for (int index = 0; index < 2; ++index)
        Label1.Add(index, new QLabel(QString::fromUtf8(captions[index])));
    // The label indices are not consecutive: 0 and 1 head the lists of the "Tiers" tab, 12 goes
    // with the period.
    Label1.Add(12, new QLabel(QStringLiteral("Echéance")));
    period->addWidget(&Label1[12]);
    period->addWidget(ComboFact, 1);
    standardLayout->addLayout(period);
    standardLayout->addStretch(1);
    SSTab1->addTab(standard, QStringLiteral("Standard"));
    const char* const listTabs[] = {"Propriétaires", "Locataire"};
    // The first two lists are tabs by themselves; the third is placed in the "Tiers" tab together
    // with the recipients. A double click in any of them acts as "Ok".
    for (int index = 0; index < 3; ++index) {
        auto* list = new QListWidget;
        List1.Add(index, list);
        connect(list, &QListWidget::itemDoubleClicked, this, [this] { Ok(); });
        if (index < 2)
            SSTab1->addTab(list, QString::fromUtf8(listTabs[index]));
    }
    auto* third = new QWidget;
    auto* thirdLayout = new QVBoxLayout(third);
    thirdLayout->addWidget(&Label1[1]);
    thirdLayout->addWidget(&List1[2]);
    thirdLayout->addWidget(&Label1[0]);
    thirdLayout->addWidget(List2);
    thirdLayout->addWidget(Command2);
    SSTab1->addTab(third, QStringLiteral("Tiers"));
    // The templates tab receives a callback that reads the three lists again, so they can follow
    // changes made to the templates.
    Models = new LetterTemplatesTab(LetterFamily::Farm, *List3, [this] { InitListeCourrier(); });
    SSTab1->addTab(Models, QStringLiteral("Modèles"));
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int tab) {
        // Tab 4 is "Modèles", after "Standard" at 0 and the lists at 1 to 3. Hiding a tab does not
        // renumber the others, so the number holds even when lists are empty.
        if (tab == 4)
            Models->ChooseModelKind(0);
    });
    connect(Command2, &QPushButton::clicked, this, [this] { Annuaire(); });
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    const char* const buttons[] = {"Ok", "Annuler"};
    for (int index = 0; index < 2; ++index) {
        auto* button = new QPushButton(QString::fromUtf8(buttons[index]));
        button->setObjectName(QStringLiteral("Command1_%1").arg(index));
        Command1.Add(index, button);
        bottom->addWidget(button);
    }
    connect(&Command1[0], &QPushButton::clicked, this, [this] { Ok(); });
    connect(&Command1[1], &QPushButton::clicked, this, [this] { Annuler(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1, 1);
    layout->addLayout(bottom);
    // The documents and the templates wait for the farm letter routine; the reminder does not.
    const bool merged = FarmLeaseLetterRoutineInstalled();
    for (int index = 0; index < 3; ++index)
        Option1[index].setEnabled(merged);
    // Checks an option that is enabled: the invoice with the routine, else the reminder.
    // setChecked does not emit clicked, so the dependent controls are only brought into line by
    // updateStandard in OnLoad.
    Option1[merged ? 0 : 3].setChecked(true);
    resize(platform::ui::TwipsToPixelsX(6500), platform::ui::TwipsToPixelsY(5500));
}

void DChImpBailFerm::OnLoad()
{
    ApplyFormLook(*this);
    SetCaption(QStringLiteral("Choix du courrier"));
    SSTab1->setCurrentIndex(0);
    InitListeCourrier();
    // No recipient is kept from before; Ok() sets the number again from the selection.
    numTIERS = 0;
    updateStandard();
}

void DChImpBailFerm::InitListeCourrier()
{
    const bool merged = FarmLeaseLetterRoutineInstalled();
    for (int index = 0; index < 3; ++index) {
        List1[index].clear();
        if (merged)
            // The blank letter new templates are copied from is no letter to send.
            List1[index].addItems(LeaseTemplates(LeaseTemplateKind(index), true, LetterFamily::Farm));
        // List n sits on tab n + 1, because tab 0 is "Standard": list 2 governs tab 3, "Tiers". An
        // empty list hides its tab, so without the routine all three disappear.
        SSTab1->setTabVisible(index + 1, List1[index].count() > 0);
        if (List1[index].count() > 0)
            List1[index].setCurrentRow(0);
    }
}

// The period is asked for the invoices only, and only when some exist; the whole tenant's leases
// only for a document of the lease.
void DChImpBailFerm::updateStandard()
{
    bool invoice = false;
    for (int index = 0; index < 3; ++index)
        invoice = invoice || Option1[index].isChecked();
    // Both conditions are needed: with an invoice checked but no period in the list, the combo box
    // stays disabled and its label grey.
    ComboFact->setEnabled(invoice && ComboFact->count() > 0);
    Label1[12].setStyleSheet(ComboFact->isEnabled() ? QStringLiteral("color: black;") : QStringLiteral("color: rgb(128, 128, 128);"));
    Check1->setEnabled(!Option1[3].isChecked());
}

void DChImpBailFerm::Option1_Click(int index)
{
    // Redundant after a real click, but it makes the method select the option when called from
    // code too.
    Option1[index].setChecked(true);
    updateStandard();
}

void DChImpBailFerm::Ok()
{
    const QListWidgetItem* recipient = List2->currentItem();
    // The recipient's number is stored in the item's user data. With nothing selected, or data
    // that is no integer, the result is 0.
    numTIERS = recipient ? recipient->data(Qt::UserRole).toInt() : 0;
    retVal = LeaseLetterAnswer(SSTab1->currentIndex(), Option1, 4, 0);
    Hide();
}

void DChImpBailFerm::Annuler()
{
    // 0 stands for no letter chosen; numTIERS is left as it was, so retVal has to be tested first.
    retVal = 0;
    Hide();
}

QString DChImpBailFerm::ChosenTemplate() const
{
    // Reads the lists as they are at the time of the call, so it belongs after Ok() and before the
    // lists are filled again.
    return LeaseLetterTemplate(retVal, List1);
}

void DChImpBailFerm::Annuaire()
{
    // Works on the same list from which Ok() takes the recipient's number.
    AddLetterRecipientFromDirectory(*List2);
}

} // namespace kvb::farm
