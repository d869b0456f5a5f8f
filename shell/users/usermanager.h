// The user manager's rules: the five profiles and the ten rights with the defaults a profile
// brings, the checks of the typed fields, and the save of a user into USERLIST with one
// activity-journal line per change. Passwords are stored hashed and never journalled; the
// window never shows the stored one, so an empty box keeps it.
#pragma once

#include "platform/vb/variant/variant.h"

#include <QString>
#include <QStringList>
#include <array>

namespace kvb {

// Journal kinds of the user manager.
namespace userhistokind {
constexpr int Creation = 1;
constexpr int Modification = 2;
constexpr int Suppression = 3;
} // namespace userhistokind

constexpr int UserRightCount = 10;
constexpr int UserProfileCount = 5;

// The user table's values of the profile options 0-4, and back (any other value is option 2).
int UserProfileOfOption(int option);
int UserOptionOfProfile(int profil);
// The name the journal gives the profile.
QString UserProfileJournalName(int profil);

// The USERLIST field behind each right box 0-9.
QString UserRightField(int box);
// The box may be ticked for the profile.
bool UserRightEnabled(int box, int profil);
// The captions that follow the profile: box 1's, and box 3's after a click on the profile.
QString UserRightCaption(int box, int profil);

using UserRights = std::array<bool, UserRightCount>;

// The defaults a click on the profile brings; boxes 8 and 9 keep their state.
void ApplyUserProfileDefaults(int profil, UserRights& rights);

// What the definition area holds.
struct UserForm {
    QString ref;
    QString nom;
    QString prenom;
    // Typed password; empty keeps the stored one, unless the box was typed in (then emptied):
    // the stored password is then cleared.
    QString pwd;
    bool pwdTyped = false;
    // The client debit limit as typed.
    QString seuil;
    int profil = 2;
    UserRights rights{};
    // Box 3's caption as shown, which its journal line takes as label.
    QString compta4Caption;
};

// The fields checked by ValidUserField, in the order of their controls Text1(0)-(4).
enum class UserField { Ref, Nom, Prenom, Pwd, Seuil };

// The highest client debit limit, and its text when a higher one is refused.
constexpr double UserSeuilMax = 9999.99;

// Checks the text of the field, trims (or empties, or caps) it as the check says, and gives the
// refusal's message. The reference is checked only for a new user (refEnabled).
bool ValidUserField(UserField field, QString& text, bool refEnabled, QString& message);

// The list entry of a user: REF - PRENOM NOM.
QString UserListEntry(const QString& ref, const QString& prenom, const QString& nom);

// The users as listed, by REF: entry text and NUM.
struct UserListItem {
    QString entry;
    qint32 num = 0;
};
QList<UserListItem> ReadUserListItems();

// A user as loaded into the form (password left empty), and whether the row exists.
bool LoadUserForm(qint32 num, UserForm& form);

// Saves the form into the row NUM (a new row when none, num then takes its NUM), journalling
// each change in the manager's order under one date. Returns the number of journal lines.
int SaveUserForm(qint32& num, const UserForm& form);

// The user has tasks not closed, as recipient or as author of a task with no recipient.
bool UserHasOpenTasks(const QString& ref);

// The logged user's row read again after the user list was edited: its profile, rights, limit
// and number replace the current ones. False when the row no longer exists.
bool RereadCurrentUserRights();

// Deletes the row and journals "Utilisateur supprimé".
void DeleteUser(qint32 num, const QString& ref);

} // namespace kvb
