/*
 * Lets the user pick a letter for a lease, by standard kind or by template, and manages the
 * template files. ChooseLeaseLetter drives it: the window is loaded, the recipient and template
 * lists are filled, and the modal Show runs until Ok or Annuler hides it. Ok turns the current tab
 * into retVal, and ChosenTemplate then turns retVal back into a list, so the answers must be read
 * after hiding and before unloading. The Modèles tab works on its own list, List1[3], for the kind
 * held in modelKind_; its changes are carried to the three letter lists by InitListeCourrier.
 */
#include "rents/ui/dchimpbail.h"

#include "accounts/ui/findtiers.h"
#include "core/dialogs/askvalue.h"
#include "core/records/maindb.h"
#include "core/ui/forms/formlook.h"
#include "core/users/techintervention.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/twips.h"
#include "platform/vb/conversions.h"
#include "print/letters/rtfoutput.h"
#include "rents/letters/rentletter.h"
#include "rents/records/buildingrecipients.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kvb {

namespace {

// The order is significant: position plus one is both the LeaseLetterKind tested for availability
// and the retVal given by Ok, so "Relance" at position 2 gives 3.
const char* const dchimpbailLetters[] = {"Avis d'échéance",          "Lettre d'indexation",
                                         "Relance",                  "Deuxième relance",
                                         "Relance justificatif(s)",  "Troisième relance",
                                         "Réception préavis du locataire", "Régularisation charges",
                                         "Départ effectif du locataire"};

// A position here is cast to LeaseTemplateKind by modelKind(), so the captions must keep the order
// of that enumeration.
const char* const dchimpbailModelKinds[] = {"Modèles destinés aux propriétaires", "Modèles destinés aux locataires",
                                            "Modèles destinés aux tiers", "Autres"};

QString dchimpbailRenameRefused()
{
    return QStringLiteral("Le modèle n'a pas pu être renommé, il est peut-être en service (quittez Word)\r"
                          "ou le nouveau nom n'est pas accepté (les caractères / * + ne sont pas autorisés) !");
}

} // namespace

// The order in which the tabs are added fixes their indexes: 0 Standard, 1 Propriétaires, 2
// Locataire, 3 Tiers, 4 Modèles. Ok, InitListeCourrier and the currentChanged handler all count on
// these numbers.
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
    // Letters this program cannot merge yet stay offered but disabled.
    int first = -1;
    for (int i = 0; i < 9; ++i) {
        const bool available = RentLetterKindAvailable(LeaseLetterKind(i + 1, false));
        Option1[i].setEnabled(available);
        if (available && first < 0)
            first = i;
    }
    // The first letter that can be made is preselected; if none is available, the first option is
    // checked although it is disabled.
    Option1[first < 0 ? 0 : first].setChecked(true);
    SSTab1->addTab(standard, QStringLiteral("Standard"));
    const char* const listTabs[] = {"Propriétaires", "Locataire"};
    for (int i = 0; i < 4; ++i) {
        auto* list = new QListWidget;
        List1.Add(i, list);
        // A double click answers as Ok does in the three letter lists; List1[3] is left out
        // because it only serves to manage templates.
        if (i < 3)
            connect(list, &QListWidget::itemDoubleClicked, this, [this] { Ok(); });
        // Only the first two lists are tabs by themselves. The other two are placed below in pages
        // they share with other controls, and the layouts of those pages give them their parent.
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
    auto* models = new QWidget;
    auto* modelsLayout = new QVBoxLayout(models);
    for (int i = 0; i < 4; ++i) {
        auto* option = new QRadioButton(QString::fromUtf8(dchimpbailModelKinds[i]), models);
        OptionModele.Add(i, option);
        modelsLayout->addWidget(option);
        connect(option, &QRadioButton::clicked, this, [this, i] { ChooseModelKind(i); });
    }
    modelsLayout->addWidget(&List1[3]);
    auto* modelButtons = new QHBoxLayout;
    const char* const buttons[] = {"Nouveau", "Modifier", "Supprimer", "Renommer"};
    for (int i = 0; i < 4; ++i) {
        auto* button = new QPushButton(QString::fromUtf8(buttons[i]), models);
        CommandModele.Add(i, button);
        modelButtons->addWidget(button);
    }
    modelsLayout->addLayout(modelButtons);
    SSTab1->addTab(models, QStringLiteral("Modèles"));
    connect(&CommandModele[0], &QPushButton::clicked, this, [this] { NewModel(); });
    connect(&CommandModele[1], &QPushButton::clicked, this, [this] { EditModel(); });
    connect(&CommandModele[2], &QPushButton::clicked, this, [this] { DeleteModel(); });
    connect(&CommandModele[3], &QPushButton::clicked, this, [this] { RenameModel(); });
    // Each visit to the Modèles tab starts again at kind 0 with a freshly read list, whatever kind
    // was shown before.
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

// Refills the recipients of the building. Each item carries the recipient's number in
// Qt::UserRole, which is where Ok finds it; the first one is preselected so that Ok has a
// recipient without a click.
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

// Rereads the templates of the three letter tabs and selects the first of each, so an earlier
// selection is lost.
void DChImpBail::InitListeCourrier()
{
    for (int i = 0; i < 3; ++i) {
        List1[i].clear();
        List1[i].addItems(LeaseTemplates(LeaseTemplateKind(i), false));
        // List i sits on tab i + 1, Standard being tab 0. An empty list has its tab hidden rather
        // than removed, which keeps the indexes of the tabs after it: with no template for owners,
        // Locataire is still tab 2.
        SSTab1->setTabVisible(i + 1, List1[i].count() > 0);
        if (List1[i].count() > 0)
            List1[i].setCurrentRow(0);
    }
}

// Records the answer and hides the window without unloading it, since the caller still has to read
// the controls. retVal is 1 to 9 for a standard letter and 1000, 2000 or 3000 for a template.
void DChImpBail::Ok()
{
    const QListWidgetItem* recipient = ListTiers->currentItem();
    // With no recipient selected, for instance when InitTiers was not called and nothing was added
    // from the directory, the number is 0.
    numTIERS = recipient ? recipient->data(Qt::UserRole).toInt() : 0;
    switch (SSTab1->currentIndex()) {
    case 0:
        retVal = 1;
        for (int i = 0; i < 9; ++i) {
            if (Option1[i].isChecked())
                retVal = i + 1;
        }
        break;
    case 1:
        retVal = 1000;
        break;
    case 2:
        retVal = 2000;
        break;
    default:
        retVal = 3000;
        break;
    }
    Hide();
}

void DChImpBail::Annuler()
{
    retVal = 0;
    Hide();
}

// Depends on the retVal left by Ok: 1000 reads List1[0], 2000 List1[1] and 3000 List1[2]. A
// standard letter (1 to 9), a cancelled dialog (0) or a list without a current item gives a null
// string.
QString DChImpBail::ChosenTemplate() const
{
    const int list = retVal == 1000 ? 0 : retVal == 2000 ? 1 : retVal == 3000 ? 2 : -1;
    const QListWidgetItem* item = list >= 0 ? List1[list].currentItem() : nullptr;
    return item ? item->text() : QString();
}

void DChImpBail::Annuaire()
{
    QString text;
    const LetterRecipient recipient = FindLetterRecipient(MainDb(), FindTiersDas2(text));
    // A search that yields no recipient leaves the list and its selection as they were.
    if (recipient.num <= 0)
        return;
    // Built with the list as parent, the item is appended and owned by it. It is then made current
    // so that Ok takes this recipient.
    auto* item = new QListWidgetItem(recipient.ref, ListTiers);
    item->setData(Qt::UserRole, recipient.num);
    ListTiers->setCurrentItem(item);
}

LeaseTemplateKind DChImpBail::modelKind() const
{
    return LeaseTemplateKind(modelKind_);
}

void DChImpBail::fillModels()
{
    List1[3].clear();
    List1[3].addItems(LeaseTemplates(modelKind(), true));
    if (List1[3].count() > 0)
        List1[3].setCurrentRow(0);
}

// Keeps modelKind_, the checked option, the list and the buttons in step. It serves both the
// option's click and the opening of the tab; setChecked does not emit clicked, so it does not call
// itself again.
void DChImpBail::ChooseModelKind(int kind)
{
    modelKind_ = kind;
    OptionModele[kind].setChecked(true);
    fillModels();
    // For the general templates only "Modifier" stays enabled, and EditModel then asks for the
    // technician through otherAllowed.
    const bool own = kind != int(LeaseTemplateKind::Other);
    CommandModele[0].setEnabled(own);
    CommandModele[2].setEnabled(own);
    CommandModele[3].setEnabled(own);
    CommandModele[1].setEnabled(true);
}

// The general templates are the maker's: touching them needs the technician.
bool DChImpBail::otherAllowed()
{
    return modelKind() != LeaseTemplateKind::Other || AskTechIntervention(QString(), 0);
}

void DChImpBail::NewModel()
{
    if (!otherAllowed())
        return;
    const platform::Variant answer = AskOneValue(QStringLiteral("Nom du modèle"), QStringLiteral("Nouveau modèle"), QString());
    // An empty answer and a name of spaces alone both end here as an empty string, which drops the
    // request silently.
    const QString name = answer.isEmpty() ? QString() : platform::CStr(answer).trimmed();
    if (name.isEmpty())
        return;
    // The result is kept while the list is refreshed, so the list shows what is on disk whether or
    // not the creation succeeded.
    const bool made = NewLeaseTemplate(modelKind(), name);
    fillModels();
    if (!made) {
        if (!LeaseTemplateNameValid(name))
            platform::ui::MsgBox(dchimpbailRenameRefused(), platform::ui::vbExclamation, QStringLiteral("Pas de modèle"));
        return;
    }
    platform::ui::MsgBox(QStringLiteral("Vous devez à présent personnaliser ce modèle de courrier dans Word. N'oubliez pas ensuite de "
                                        "l'enregistrer..."),
                         platform::ui::vbInformation, QStringLiteral("Nouveau modèle"));
    ShowRtfDocument(LeaseTemplatePath(modelKind(), name));
    // The letter tabs are refilled too, which also brings back a tab that was hidden for want of
    // templates.
    InitListeCourrier();
}

void DChImpBail::EditModel()
{
    if (!otherAllowed())
        return;
    const QListWidgetItem* item = List1[3].currentItem();
    if (item == nullptr) {
        platform::ui::MsgBox(QStringLiteral("Il n'y a pas de modèle à modifier !"), platform::ui::vbExclamation, QStringLiteral("Pas de modèle"));
        return;
    }
    ShowRtfDocument(LeaseTemplatePath(modelKind(), item->text()));
}

void DChImpBail::DeleteModel()
{
    if (!otherAllowed())
        return;
    const QListWidgetItem* item = List1[3].currentItem();
    if (item == nullptr) {
        platform::ui::MsgBox(QStringLiteral("Il n'y a pas de modèle à supprimer !"), platform::ui::vbExclamation, QStringLiteral("Pas de modèle"));
        return;
    }
    // Only the last folder name is wanted for the question: the closing separator is cut first,
    // otherwise the part after the last backslash would be empty. A path ending in
    // "\Modeles\Tiers\" gives "Tiers".
    QString folder = LeaseTemplateFolder(modelKind());
    folder.chop(1);
    folder = folder.mid(folder.lastIndexOf(u'\\') + 1);
    if (platform::ui::MsgBox(QStringLiteral("Voulez-vous vraiment supprimer \"") + item->text() + QStringLiteral("\" des \"") + folder
                                 + QStringLiteral("\"?"),
                             platform::ui::vbYesNo + platform::ui::vbQuestion + platform::ui::vbDefaultButton2, QStringLiteral("Attention"))
        != platform::ui::vbYes)
        return;
    // The item is used here for the last time: fillModels clears the list, which deletes its
    // items.
    DeleteLeaseTemplate(modelKind(), item->text());
    fillModels();
    InitListeCourrier();
}

void DChImpBail::RenameModel()
{
    if (!otherAllowed())
        return;
    const QListWidgetItem* item = List1[3].currentItem();
    if (item == nullptr) {
        platform::ui::MsgBox(QStringLiteral("Il n'y a pas de modèle à renommer !"), platform::ui::vbExclamation, QStringLiteral("Pas de modèle"));
        return;
    }
    // The old name is copied because it is both the proposed text and the key for the renaming
    // that follows the question.
    const QString name = item->text();
    const platform::Variant answer = AskOneValue(QStringLiteral("Nom du modèle"), QStringLiteral("Renommer modèle"), name);
    const QString newName = answer.isEmpty() ? QString() : platform::CStr(answer).trimmed();
    if (newName.isEmpty())
        return;
    if (!RenameLeaseTemplate(modelKind(), name, newName))
        platform::ui::MsgBox(dchimpbailRenameRefused(), platform::ui::vbExclamation, QStringLiteral("Pas de modèle"));
    // Both refreshes run after a refusal as well, so the lists are reread in either case.
    fillModels();
    InitListeCourrier();
}

// Runs the whole dialog and returns its answer by value. After a cancel the first field is 0 and
// the template is null. A building of 0 or less leaves the recipient list empty, to be filled from
// the directory only.
LeaseLetterChoice ChooseLeaseLetter(qint32 building)
{
    DChImpBail dialog;
    dialog.Load();
    if (building > 0)
        dialog.InitTiers(building);
    dialog.InitListeCourrier();
    dialog.Show(platform::ui::ShowMode::Modal);
    // Everything is read from the controls while the window is still loaded, hence before Unload.
    LeaseLetterChoice choice{dialog.retVal, dialog.ChosenTemplate(), dialog.numTIERS, dialog.CheckSansEntete->isChecked()};
    if (dialog.IsLoaded())
        dialog.Unload();
    return choice;
}

} // namespace kvb
