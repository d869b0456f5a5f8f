/*
 * Lists the letter templates of one kind and lets the user create, edit, delete or rename them.
 * The chosen kind sits in modelKind_, and every action passes it with family_ to the lease
 * template functions. Actions that change the set of names refill the list from those functions,
 * then run changed_ so the owning dialog can follow. The constructor chooses no kind and fills
 * nothing, so ChooseModelKind has to be called before the list shows anything.
 */
#include "rents/ui/letters/lettertemplatestab.h"

#include "core/dialogs/askvalue.h"
#include "core/users/techintervention.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/variant/conversions.h"
#include "print/letters/rtf/rtfoutput.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace kvb {

namespace {

// Entry i captions option i, and that same i is later cast to LeaseTemplateKind, so the order here
// must follow the enumeration.
const char* const lettertemplatestabKinds[] = {"Modèles destinés aux propriétaires", "Modèles destinés aux locataires",
                                               "Modèles destinés aux tiers", "Autres"};

// RenameModel learns only that the rename failed, not why, so the text names both possible causes.
QString lettertemplatestabRefused()
{
    return QStringLiteral("Le modèle n'a pas pu être renommé, il est peut-être en service (quittez Word)\r"
                          "ou le nouveau nom n'est pas accepté (les caractères / * + ne sont pas autorisés) !");
}

} // namespace

LetterTemplatesTab::LetterTemplatesTab(LetterFamily family, QListWidget& list, std::function<void()> changed)
    : family_(family), list_(list), changed_(std::move(changed))
{
    auto* layout = new QVBoxLayout(this);
    for (int i = 0; i < 4; ++i) {
        auto* option = new QRadioButton(QString::fromUtf8(lettertemplatestabKinds[i]), this);
        OptionModele.Add(i, option);
        layout->addWidget(option);
        // The clicked signal comes from a user's click and not from setChecked, so ChooseModelKind
        // can check the button itself without being called again.
        connect(option, &QRadioButton::clicked, this, [this, i] { ChooseModelKind(i); });
    }
    // The list was made by the dialog; placing it in this layout makes the tab its Qt parent.
    layout->addWidget(&list_);
    auto* buttons = new QHBoxLayout;
    const char* const captions[] = {"Nouveau", "Modifier", "Supprimer", "Renommer"};
    for (int i = 0; i < 4; ++i) {
        auto* button = new QPushButton(QString::fromUtf8(captions[i]), this);
        CommandModele.Add(i, button);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    connect(&CommandModele[0], &QPushButton::clicked, this, [this] { NewModel(); });
    connect(&CommandModele[1], &QPushButton::clicked, this, [this] { EditModel(); });
    connect(&CommandModele[2], &QPushButton::clicked, this, [this] { DeleteModel(); });
    connect(&CommandModele[3], &QPushButton::clicked, this, [this] { RenameModel(); });
}

void LetterTemplatesTab::fillModels()
{
    list_.clear();
    list_.addItems(LeaseTemplates(modelKind(), true, family_));
    // Selects the first template so that "Modifier", "Supprimer" and "Renommer" have a current
    // item at once; an empty kind leaves none, which those methods test for.
    if (list_.count() > 0)
        list_.setCurrentRow(0);
}

void LetterTemplatesTab::ChooseModelKind(int kind)
{
    modelKind_ = kind;
    OptionModele[kind].setChecked(true);
    fillModels();
    // Under "Autres" only "Modifier" stays enabled: the general templates can be edited but not
    // added, deleted or renamed with the buttons.
    const bool own = kind != int(LeaseTemplateKind::Other);
    CommandModele[0].setEnabled(own);
    CommandModele[2].setEnabled(own);
    CommandModele[3].setEnabled(own);
    CommandModele[1].setEnabled(true);
}

// The general templates are the maker's: touching them needs the technician.
bool LetterTemplatesTab::otherAllowed()
{
    return modelKind() != LeaseTemplateKind::Other || AskTechIntervention(QString(), 0);
}

void LetterTemplatesTab::NewModel()
{
    if (!otherAllowed())
        return;
    const platform::Variant answer = AskOneValue(QStringLiteral("Nom du modèle"), QStringLiteral("Nouveau modèle"), QString());
    // An empty answer is tested before the conversion and ends like a name made of blanks: nothing
    // is created.
    const QString name = answer.isEmpty() ? QString() : platform::CStr(answer).trimmed();
    if (name.isEmpty())
        return;
    const bool made = NewLeaseTemplate(modelKind(), name, family_);
    // Refilled before the result is looked at, so the list shows what exists whether or not the
    // creation succeeded.
    fillModels();
    if (!made) {
        if (!LeaseTemplateNameValid(name))
            platform::ui::MsgBox(QStringLiteral("Ce nom de modèle n'est pas accepté : les caractères / \\ : * ? \" < > | + et \"..\" ne "
                                                "sont pas autorisés !"),
                                 platform::ui::vbExclamation, QStringLiteral("Nouveau modèle"));
        return;
    }
    platform::ui::MsgBox(QStringLiteral("Vous devez à présent personnaliser ce modèle de courrier dans Word. N'oubliez pas ensuite de "
                                        "l'enregistrer..."),
                         platform::ui::vbInformation, QStringLiteral("Nouveau modèle"));
    // Uses the trimmed name, the same one given to NewLeaseTemplate, so the path is that of the
    // template just made.
    ShowRtfDocument(LeaseTemplatePath(modelKind(), name, family_));
    changed_();
}

void LetterTemplatesTab::EditModel()
{
    if (!otherAllowed())
        return;
    const QListWidgetItem* item = list_.currentItem();
    if (item == nullptr) {
        platform::ui::MsgBox(QStringLiteral("Il n'y a pas de modèle à modifier !"), platform::ui::vbInformation, QStringLiteral("Pas de modèle"));
        return;
    }
    // Editing leaves the names as they are, hence no refill and no changed_ here.
    ShowRtfDocument(LeaseTemplatePath(modelKind(), item->text(), family_));
}

void LetterTemplatesTab::DeleteModel()
{
    if (!otherAllowed())
        return;
    const QListWidgetItem* item = list_.currentItem();
    if (item == nullptr) {
        platform::ui::MsgBox(QStringLiteral("Il n'y a pas de modèle à supprimer !"), platform::ui::vbExclamation, QStringLiteral("Pas de modèle"));
        return;
    }
    QString folder = LeaseTemplateFolder(modelKind(), family_);
    // Reduces the folder path to its last part for the question: a path ending in
    // "Courrier\Tiers\" loses its final backslash, then everything up to the last remaining one,
    // leaving "Tiers".
    folder.chop(1);
    folder = folder.mid(folder.lastIndexOf(u'\\') + 1);
    if (platform::ui::MsgBox(QStringLiteral("Voulez-vous vraiment supprimer \"") + item->text() + QStringLiteral("\" des \"") + folder
                                 + QStringLiteral("\"?"),
                             platform::ui::vbYesNo + platform::ui::vbQuestion + platform::ui::vbDefaultButton2, QStringLiteral("Attention"))
        != platform::ui::vbYes)
        return;
    // The item is read before fillModels, because clearing the list deletes its items and would
    // leave this pointer dangling.
    DeleteLeaseTemplate(modelKind(), item->text(), family_);
    fillModels();
    changed_();
}

void LetterTemplatesTab::RenameModel()
{
    if (!otherAllowed())
        return;
    const QListWidgetItem* item = list_.currentItem();
    if (item == nullptr) {
        platform::ui::MsgBox(QStringLiteral("Il n'y a pas de modèle à renommer !"), platform::ui::vbExclamation, QStringLiteral("Pas de modèle"));
        return;
    }
    // A copy of the old name, which stays valid whatever happens to the list item while the
    // question is open.
    const QString name = item->text();
    const platform::Variant answer = AskOneValue(QStringLiteral("Nom du modèle"), QStringLiteral("Renommer modèle"), name);
    const QString newName = answer.isEmpty() ? QString() : platform::CStr(answer).trimmed();
    if (newName.isEmpty())
        return;
    if (!RenameLeaseTemplate(modelKind(), name, newName, family_))
        platform::ui::MsgBox(lettertemplatestabRefused(), platform::ui::vbInformation, QStringLiteral("Pas de modèle"));
    // Runs after a refusal too, which puts the list back in step with the stored templates.
    fillModels();
    changed_();
}

} // namespace kvb
