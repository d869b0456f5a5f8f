/*
 * Carries one user at a time between the list, the fields and the user records. Each list entry
 * holds its user's number: doLoadUser brings that user into the fields, form() gathers them back,
 * and doSaveUser hands them to SaveUserForm once checkFields has accepted them. num_ tells whose
 * data the fields hold, -1 being a new user, and index_ the row to return to when a check refuses.
 * The fields raise changed_ even when code fills them, so the methods that fill them also clear
 * it. Changing entry, the first three commands and closing the window save when changed_ is set.
 */
#include "shell/ui/users/duserlist.h"

#include "core/amounts/amounts.h"
#include "core/edi/component/rurudahelper.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/globalsettings.h"
#include "core/ui/forms/windows/formlook.h"
#include "core/ui/forms/controls/saisieincorrecte.h"
#include "core/ui/forms/keyboard/navkeywiring.h"
#include "core/ui/forms/keyboard/typedfields.h"
#include "platform/ui/windows/forms.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/msgbox.h"
#include "platform/uiservices/twips.h"
#include "platform/vb/variant/error.h"
#include "shell/ui/users/drechuserhisto.h"
#include "shell/users/notarycardcheck.h"
#include "shell/utilities/shellroutines.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace kvb {

namespace {

// The position is the Command5 index, and so the case number in Command5_Click; 0 and 4 are placed
// inside the definition box, the others under the list.
const char* const duserlistButtons[] = {"Enregistrer", "Ajouter", "Modifier", "Supprimer", "Annuler", "Historique",
                                        "Vérification de la carte 'Notaire'..."};
const char* const duserlistFieldCaptions[] = {"Réf.", "Nom", "Prénom", "Mot de passe", "Seuil client débiteur"};
// Most characters each field accepts, in the order of the captions above.
constexpr int duserlistFieldLengths[] = {3, 30, 30, 8, 7};
// Indexed by option button, not by stored profile value: UserProfileOfOption and
// UserOptionOfProfile convert between the two.
const char* const duserlistProfiles[] = {"Comptable \"Journée normale\"",
                                         "Clerc ou assimilé (prétaxe et consultation des clients)",
                                         "Autre (consultation des clients)", "Notaire",
                                         "Collaborateur \"Journée simplifiée\""};
// The position is the index in UserRights and in Check1, so the order must not change alone. The
// first three go into the EDI box. Captions 1 and 3 are starting texts, replaced by
// UserRightCaption according to the profile.
const char* const duserlistRights[] = {"Saisie des R.I.B.",
                                       "Saisie des virements",
                                       "Validation des virements",
                                       "Consultation des comptes généraux",
                                       "Saisie des écritures ne générant pas de paiements dématérialisés",
                                       "Rapprochements bancaires",
                                       "Clôture journalière",
                                       "Clôture d'exercice",
                                       "Accès aux données fiscales des bénéficiaires",
                                       "Autoriser la clôture d'affaire"};
// An index in Text1; the constant below has the same value but is an index in Option1.
constexpr int duserlistSeuil = 4;
constexpr int duserlistCollaborateurOption = 4;
const QString duserlistTitle = QStringLiteral("Gestion avancée des utilisateurs");

} // namespace

DUserList::DUserList()
    : Window(QStringLiteral("DUserList"))
    , List1(new QListWidget(this))
    , Frame1(new QGroupBox(QStringLiteral("Définition de l'utilisateur"), this))
    , wiring_(new NavKeyWiring(*this, this))
{
    setWindowTitle(duserlistTitle);
    // Laid out from the captions, one right or profile to a line: the captions change with the
    // profile and the font, and a box of fixed width would cut them.
    auto* fields = new QGridLayout;
    for (int i = 0; i < 5; ++i) {
        auto* label = new QLabel(QString::fromUtf8(duserlistFieldCaptions[i]), Frame1);
        auto* field = new QLineEdit(Frame1);
        field->setMaxLength(duserlistFieldLengths[i]);
        // The two names get the wide field: at 96 dpi, 15 twips to the pixel, 3000 twips make 200
        // pixels and 1200 make 80.
        field->setFixedWidth(platform::ui::TwipsToPixelsX(i == 1 || i == 2 ? 3000 : 1200));
        fields->addWidget(label, i, 0);
        fields->addWidget(field, i, 1, Qt::AlignLeft);
        Text1.Add(i, field);
        // textChanged also fires for setText and clear, so filling the form from code counts as a
        // change until changed_ is cleared.
        connect(field, &QLineEdit::textChanged, this, [this] { changed_ = true; });
    }
    fields->setColumnStretch(1, 1);
    Text1[3].setEchoMode(QLineEdit::Password);
    // textEdited fires for typing alone, unlike textChanged: emptying the box from code does not
    // pass for a new password.
    connect(&Text1[3], &QLineEdit::textEdited, this, [this] { pwdTyped_ = true; });
    UpperCaseTyping(Text1[0]);
    connect(&Text1[2], &QLineEdit::returnPressed, this, [this] { Frame1->setFocus(); });
    // The first name, index 2, is left out because its Enter key has the handler just above.
    for (int index : {0, 1, 3, duserlistSeuil})
        wiring_->Wire(Text1[index]);
    // On leaving the field or on Enter the limit is rewritten with two decimals, so that 150 gains
    // two zeros. An empty limit stays empty instead of becoming zero.
    connect(&Text1[duserlistSeuil], &QLineEdit::editingFinished, this, [this] {
        QLineEdit& seuil = Text1[duserlistSeuil];
        if (!seuil.text().trimmed().isEmpty())
            seuil.setText(FormatNum(ParseMt(seuil.text()), QStringLiteral("####0.00")));
    });

    auto* profiles = new QGroupBox(QStringLiteral(" Profil"), Frame1);
    auto* profileLines = new QVBoxLayout(profiles);
    for (int i = 0; i < UserProfileCount; ++i) {
        auto* option = new QRadioButton(QString::fromUtf8(duserlistProfiles[i]), profiles);
        profileLines->addWidget(option);
        Option1.Add(i, option);
        // A change of profile toggles two buttons, the one released and the one pressed; only the
        // pressed one is handled.
        connect(option, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                Option1_Click(i);
        });
    }

    auto* edi = new QGroupBox(QStringLiteral(" Autorisations CDCNet-EDI"), Frame1);
    auto* ediLines = new QVBoxLayout(edi);
    auto* rights = new QGroupBox(QStringLiteral(" Autorisations"), Frame1);
    auto* rightLines = new QVBoxLayout(rights);
    for (int i = 0; i < UserRightCount; ++i) {
        auto* box = new QCheckBox(QString::fromUtf8(duserlistRights[i]), i < 3 ? edi : rights);
        (i < 3 ? ediLines : rightLines)->addWidget(box);
        Check1.Add(i, box);
        connect(box, &QCheckBox::toggled, this, [this] { changed_ = true; });
    }

    for (int i = 0; i < 7; ++i) {
        // "Enregistrer" and "Annuler" are children of Frame1, so doUserActivate(false) greys them
        // together with the fields, while "Ajouter" stays usable on an empty list.
        auto* button = new QPushButton(QString::fromUtf8(duserlistButtons[i]), i == 0 || i == 4 ? static_cast<QWidget*>(Frame1) : this);
        button->setMinimumWidth(platform::ui::TwipsToPixelsX(i == 6 ? 3960 : 1300));
        Command5.Add(i, button);
        connect(button, &QPushButton::clicked, this, [this, i] { Command5_Click(i); });
    }
    auto* saveLine = new QHBoxLayout;
    saveLine->addStretch();
    saveLine->addWidget(&Command5[0]);
    saveLine->addWidget(&Command5[4]);

    auto* definition = new QVBoxLayout(Frame1);
    definition->addLayout(fields);
    definition->addWidget(profiles);
    definition->addWidget(edi);
    definition->addWidget(rights);
    definition->addLayout(saveLine);

    auto* commands = new QHBoxLayout;
    for (int i : {1, 2, 3, 5})
        commands->addWidget(&Command5[i]);
    commands->addStretch();
    commands->addWidget(&Command5[6]);
    // The card is checked by the maker's converter and component: without them the check could never succeed.
    Command5[6].setVisible(RurUdaInstalled());

    List1->setMinimumWidth(platform::ui::TwipsToPixelsX(3000));
    auto* layout = new QGridLayout(this);
    layout->addWidget(List1, 0, 0);
    layout->addWidget(Frame1, 0, 1);
    layout->addLayout(commands, 1, 0, 1, 2);
    // The window follows its captions, which change with the profile.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The clicked row is already current when this signal comes, so List1_Click reads the new
    // choice from currentRow and needs index_ for the former one.
    connect(List1, &QListWidget::itemClicked, this, [this] { List1_Click(); });
    // The first click of the pair has already loaded the user; the double click then acts as
    // "Modifier".
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { Command5_Click(2); });
}

// Also called again by "Supprimer" to rebuild everything after a deletion. With no user the
// definition is disabled; otherwise the first entry is loaded and opened for editing at once.
void DUserList::OnLoad()
{
    ApplyFormLook(*this);
    fillList();
    for (int i = 0; i < 4; ++i)
        Text1[i].clear();
    Check1[0].setChecked(false);
    Check1[1].setChecked(false);
    changed_ = false;
    if (List1->count() == 0) {
        doUserActivate(false);
    } else {
        selectRow(0);
        doLoadUser();
        index_ = 0;
    }
    MaintainCommand();
    validationFailed_ = false;
    if (List1->count() > 0)
        modify();
}

void DUserList::fillList()
{
    List1->clear();
    for (const UserListItem& item : ReadUserListItems()) {
        auto* entry = new QListWidgetItem(item.entry, List1);
        // The number travels with the entry, so a row leads to its user without reading the
        // displayed text.
        entry->setData(Qt::UserRole, item.num);
    }
}

void DUserList::selectRow(int row)
{
    // Holds back the list's signals, so that a row set by code does not pass for a choice of the
    // user.
    const QSignalBlocker blocked(List1);
    List1->setCurrentRow(row);
}

int DUserList::profile() const
{
    for (int i = 0; i < UserProfileCount; ++i) {
        if (Option1[i].isChecked())
            return UserProfileOfOption(i);
    }
    // With no button pressed the profile is that of option 1, the one doNewUser also starts from.
    return UserProfileOfOption(1);
}

// Brings captions and enabled states into line with the pressed option. It ticks and unticks
// nothing: the values are set by Option1_Click and doLoadUser.
void DUserList::applyProfileStates()
{
    const int profil = profile();
    Check1[1].setText(UserRightCaption(1, profil));
    for (int i = 0; i < UserRightCount; ++i)
        Check1[i].setEnabled(UserRightEnabled(i, profil));
    // The debit limit can be entered for the last profile only.
    Text1[duserlistSeuil].setEnabled(Option1[duserlistCollaborateurOption].isChecked());
    // With click focus alone, the Tab key passes over these two buttons.
    for (int i : {0, 1})
        Option1[i].setFocusPolicy(Qt::ClickFocus);
}

void DUserList::Option1_Click(int index)
{
    const int profil = UserProfileOfOption(index);
    Check1[3].setText(UserRightCaption(3, profil));
    changed_ = true;
    // The present ticks go in and come back adjusted: ApplyUserProfileDefaults works on a copy of
    // all the rights, which is then written to the boxes in one pass.
    UserRights rights;
    for (int i = 0; i < UserRightCount; ++i)
        rights[i] = Check1[i].isChecked();
    ApplyUserProfileDefaults(profil, rights);
    for (int i = 0; i < UserRightCount; ++i)
        Check1[i].setChecked(rights[i]);
    applyProfileStates();
}

void DUserList::doLoadUser()
{
    const int row = List1->currentRow();
    // With no entry selected the form is emptied; num_ is left as it was.
    if (row < 0) {
        for (int i = 0; i < 5; ++i)
            Text1[i].clear();
        for (int i = 0; i < UserRightCount; ++i)
            Check1[i].setChecked(false);
        return;
    }
    UserForm loaded;
    const qint32 num = List1->item(row)->data(Qt::UserRole).toInt();
    if (!LoadUserForm(num, loaded))
        return;
    // Taken only once the load has succeeded: after a failure the fields and num_ still belong to
    // the same, former user.
    num_ = num;
    // The profile comes before the rights, because pressing another option runs Option1_Click,
    // whose defaults would otherwise overwrite the rights just loaded.
    Option1[UserOptionOfProfile(loaded.profil)].setChecked(true);
    Text1[0].setText(loaded.ref);
    // The reference of a recorded user is fixed. This enabled state also serves as a flag:
    // ValidControl passes it to the check, and modify() gives the focus only to an open reference.
    Text1[0].setEnabled(false);
    Text1[1].setText(loaded.nom);
    Text1[2].setText(loaded.prenom);
    // The box stays empty for a recorded user; pwdTyped_ tells SaveUserForm whether its content
    // was typed.
    Text1[3].clear();
    pwdTyped_ = false;
    for (int i = 0; i < UserRightCount; ++i)
        Check1[i].setChecked(loaded.rights[i]);
    changed_ = false;
    Text1[duserlistSeuil].setText(loaded.seuil);
    // A right recorded for the user but closed to the profile is unticked, which needs the enabled
    // states set by the profile above.
    for (int i = 0; i < UserRightCount; ++i) {
        if (Check1[i].isChecked() && !Check1[i].isEnabled())
            Check1[i].setChecked(false);
    }
}

void DUserList::doNewUser()
{
    for (int i = 0; i < 5; ++i)
        Text1[i].clear();
    // Stops before the limit, whose state depends on the profile and is set by applyProfileStates.
    for (int i = 0; i < 4; ++i)
        Text1[i].setEnabled(true);
    // Pressing a button already pressed emits no toggled signal, so the handler is then called
    // directly; either way the profile's captions and states are applied once.
    if (Option1[1].isChecked())
        Option1_Click(1);
    else
        Option1[1].setChecked(true);
    // Comes after the profile, whose defaults may have ticked boxes: a new user starts with no
    // right.
    for (int i = 0; i < UserRightCount; ++i)
        Check1[i].setChecked(false);
    num_ = -1;
    pwdTyped_ = false;
    Text1[0].setFocus();
    // Last, since the clearing and the profile above have raised it.
    changed_ = false;
}

void DUserList::doUserActivate(bool enabled)
{
    Frame1->setEnabled(enabled);
}

void DUserList::MaintainCommand()
{
    const bool selected = List1->currentRow() >= 0;
    Command5[1].setEnabled(true);
    Command5[2].setEnabled(selected);
    Command5[3].setEnabled(selected);
}

bool DUserList::ValidControl(int index, QString& message)
{
    // The check works on a copy and may rewrite it. The field is touched only if the text differs,
    // as setText would move the cursor.
    QString text = Text1[index].text();
    const bool valid = ValidUserField(UserField(index), text, Text1[0].isEnabled(), message);
    if (text != Text1[index].text())
        Text1[index].setText(text);
    return valid;
}

bool DUserList::ValidControl(QString& prompt, QWidget& control)
{
    const int index = Text1.IndexOf(&control);
    // Controls outside Text1 have no rule here and are accepted.
    return index < 0 || ValidControl(index, prompt);
}

void DUserList::refuse(int index, const QString& message)
{
    MsgSaisieIncorrecte(message);
    Text1[index].selectAll();
    Text1[index].setFocus();
}

bool DUserList::checkFields(int last)
{
    for (int i = 0; i <= last; ++i) {
        QString message;
        if (!ValidControl(i, message)) {
            refuse(i, message);
            return false;
        }
    }
    return true;
}

UserForm DUserList::form() const
{
    UserForm shown;
    shown.ref = Text1[0].text();
    shown.nom = Text1[1].text();
    shown.prenom = Text1[2].text();
    shown.pwd = Text1[3].text();
    shown.pwdTyped = pwdTyped_;
    shown.seuil = Text1[duserlistSeuil].text();
    shown.profil = profile();
    for (int i = 0; i < UserRightCount; ++i)
        shown.rights[i] = Check1[i].isChecked();
    // The caption of right 3 varies with the profile, so it goes with the form as it is displayed.
    shown.compta4Caption = Check1[3].text();
    return shown;
}

void DUserList::doSaveUser()
{
    // Read before the save, because num_ is used afterwards as the number of the new entry.
    const bool creation = num_ == -1;
    const UserForm shown = form();
    // A negative result leaves the fields, changed_ and the list as they were, so the entry can be
    // corrected and saved again.
    if (SaveUserForm(num_, shown) < 0)
        return;
    const QString entry = UserListEntry(shown.ref.trimmed().toUpper(), shown.prenom, shown.nom);
    if (creation) {
        auto* item = new QListWidgetItem(entry, List1);
        item->setData(Qt::UserRole, num_);
    } else if (List1->currentItem() != nullptr) {
        List1->currentItem()->setText(entry);
    }
    Text1[3].clear();
    pwdTyped_ = false;
    changed_ = false;
    // The new user becomes the selected entry, and its reference is closed as for a loaded one.
    if (creation) {
        selectRow(List1->count() - 1);
        index_ = List1->count() - 1;
        Text1[0].setEnabled(false);
    }
    MaintainCommand();
}

void DUserList::modify()
{
    doUserActivate(true);
    if (Text1[0].isEnabled()) {
        Text1[0].selectAll();
        Text1[0].setFocus();
    }
}

void DUserList::List1_Click()
{
    if (!List1->isEnabled())
        return;
    const int chosen = List1->currentRow();
    if (changed_) {
        // The limit is checked here too: a limit refused on "Enregistrer" must not reach the
        // table by a change of entry.
        if (!checkFields(duserlistSeuil)) {
            // The selection returns to the user still being edited; while the list is disabled,
            // List1_Click returns at once.
            List1->setEnabled(false);
            selectRow(index_);
            List1->setEnabled(true);
            return;
        }
        doSaveUser();
        // Selects the clicked row again, as saving a new user moves the selection to the end of
        // the list.
        selectRow(chosen);
    }
    doLoadUser();
    index_ = chosen;
    modify();
}

void DUserList::Command5_Click(int index)
{
    switch (index) {
    case 0:
    case 1:
    case 2: {
        // Tells QueryUnload whether this attempt was refused by a field check, so it is reset at
        // each attempt.
        validationFailed_ = false;
        if (changed_) {
            if (checkFields(duserlistSeuil))
                doSaveUser();
            else
                validationFailed_ = true;
        }
        if (index == 1) {
            doUserActivate(true);
            doNewUser();
        } else if (index == 2) {
            modify();
        }
        break;
    }
    case 3: {
        // A new user not yet saved has nothing to delete: the entry is dropped and the selected
        // user shown again.
        if (num_ == -1) {
            changed_ = false;
            doLoadUser();
            break;
        }
        const QString ref = Text1[0].text().trimmed();
        // Tasks still open under this reference block the deletion before any question is asked.
        if (UserHasOpenTasks(ref)) {
            platform::ui::MsgBox(QStringLiteral("Veuillez d'abord supprimer les tâches non-clôturées de ") + ref
                                     + QStringLiteral(" ou les affacter à un autre utilisateur !"),
                                 platform::ui::vbInformation, QStringLiteral("Supprimer"));
            break;
        }
        QListWidgetItem* entry = List1->currentItem();
        if (entry == nullptr)
            break;
        if (platform::ui::MsgBox(QStringLiteral("Voulez-vous vraiment supprimer l'utilisateur '") + entry->text()
                                     + QStringLiteral("' ?"),
                                 platform::ui::vbYesNo | platform::ui::vbDefaultButton2, duserlistTitle)
            != platform::ui::vbYes)
            break;
        changed_ = false;
        DeleteUser(entry->data(Qt::UserRole).toInt(), ref);
        // Reset before the reload, which sets num_ only if a user remains to be shown.
        num_ = -1;
        OnLoad();
        break;
    }
    case 4:
        // Closes the window when a recorded user is shown unchanged; otherwise the changes are
        // dropped, the selected user is reloaded and the window stays open.
        if (num_ != -1 && !changed_) {
            Unload();
            break;
        }
        changed_ = false;
        doLoadUser();
        break;
    case 5: {
        DRechUserHisto& journal = platform::ui::DefaultForm<DRechUserHisto>();
        // init loads the whole user journal, then the reference is set as criterion and the search
        // run again, all before the modal Show, which holds this method until the journal closes.
        journal.init(userhistomode::Utilisateurs);
        journal.Check1[1].setChecked(true);
        journal.Text1[0].setText(Text1[0].text());
        journal.Command1_Click(0);
        journal.Show(platform::ui::ShowMode::Modal);
        break;
    }
    case 6:
        checkNotaryCard();
        break;
    default:
        break;
    }
}

void DUserList::checkNotaryCard()
{
    const QString list = NotaryCardRecipientListPath();
    // A list the helper cannot convert ends the check without a word.
    try {
        WriteNotaryCardRecipientList(list);
        // Any answer other than OK ends the check before the card is asked for.
        if (RunRurUdaAlerteTdb(list) != QLatin1String("OK"))
            return;
    } catch (const platform::Error&) {
        return;
    }
    // The PIN message has to be closed before the card is called.
    platform::ui::MsgBox(NotaryCardPinMessage(), platform::ui::vbInformation, Settings().ProgramTitle);
    const QString answer = CallVerifCarteNotaire();
    platform::ui::MsgBox(NotaryCardAnswerMessage(answer, ReadPref(Pref::Crpcen)),
                         NotaryCardAccepted(answer) ? platform::ui::vbInformation : platform::ui::vbCritical,
                         Settings().ProgramTitle);
}

// Closing saves pending changes without asking, through "Enregistrer"; a field check that refuses
// keeps the window open.
void DUserList::QueryUnload(bool& cancel, platform::ui::UnloadMode /*mode*/)
{
    if (!changed_)
        return;
    Command5_Click(0);
    cancel = validationFailed_;
}

} // namespace kvb
