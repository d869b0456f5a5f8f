/*
 * Holds the rules for editing users: what each profile allows and sets by default, how typed
 * fields are checked, and how a form travels to and from USERLIST. A form is loaded by NUM, its
 * fields pass through the checks one at a time, and the save compares it with the stored row,
 * writing and journalling only what differs, apart from the reference, which is written each time.
 * The rights are tied together by box number, which indexes the table of rights, the form's array
 * and the defaults alike. The save does not run the checks itself, so they must come first.
 */
#include "shell/users/usermanager.h"

#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "core/settings/amountsettings.h"
#include "core/users/currentuser.h"
#include "core/users/passwordhash.h"
#include "core/users/userhisto.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/dates/dates.h"

namespace kvb {

namespace {

using platform::Variant;

// These values are stored in PROFIL and, less one, index the enabled columns of the rights table.
// Renumbering them would change the meaning of existing rows.
constexpr int usermanagerComptable = 1;
constexpr int usermanagerClerc = 2;
constexpr int usermanagerAutre = 3;
constexpr int usermanagerNotaire = 4;
constexpr int usermanagerCollaborateur = 5;

// Describes one right box. The field is plain Latin-1, whereas the label holds accents and must be
// read as UTF-8, as the save does.
struct UsermanagerRight {
    const char* field;
    // Start of the journal line; box 3 takes its caption instead.
    const char* label;
    // Profiles 1-5 for which the box may be ticked.
    std::array<bool, UserProfileCount> enabled;
};

const std::array<UsermanagerRight, UserRightCount>& usermanagerRights()
{
    // The position in this table is the box number, on which the tests for box 3 and the ranges in
    // ApplyUserProfileDefaults depend, so a row cannot be moved alone. The field names do not
    // follow it: box 3 is COMPTA4 and box 5 is COMPTA1. Each list of flags runs from profile 1 to
    // 5; box 5 is open to profile 1 only.
    static const std::array<UsermanagerRight, UserRightCount> rights{{
        {"EDIRIB", "Saisie des RIB : ", {true, true, true, true, true}},
        {"EDISAISIE", "Saisie des virements : ", {true, true, true, true, true}},
        {"EDIVALID", "Validation des virements : ", {true, true, true, true, true}},
        {"COMPTA4", "", {false, true, true, true, false}},
        {"COMPTA5", "Saisie des écritures : ", {true, false, false, false, true}},
        {"COMPTA1", "Rapprochements bancaires : ", {true, false, false, false, false}},
        {"COMPTA2", "Clôture journalière : ", {true, false, false, false, true}},
        {"COMPTA3", "Clôture d'exercice : ", {true, false, false, false, false}},
        {"COMPTA6", "Accès données fiscales bénéf. : ", {true, true, true, true, false}},
        {"COMPTA7", "Autoriser la clôture d'affaire : ", {true, false, false, false, true}},
    }};
    return rights;
}

QString usermanagerQuoted(const QString& value)
{
    return QLatin1Char('"') + value + QLatin1Char('"');
}

QString usermanagerRightState(bool granted)
{
    return granted ? QStringLiteral("fonction autorisée") : QStringLiteral("fonction interdite");
}

// A number field as stored; Null (never written) counts as 0.
double usermanagerStoredNumber(const platform::db::Recordset& rs, const QString& field)
{
    const Variant value = rs.Value(field);
    return value.isNull() || value.isEmpty() ? 0.0 : platform::CDbl(value);
}

QString usermanagerStoredText(const platform::db::Recordset& rs, const QString& field)
{
    return platform::CStr(GetField(rs, field));
}

// The journal lines of one save: one date, INDICE counted from 1, blank labels skipped.
class UsermanagerJournal {
public:
    UsermanagerJournal(int kind, QString userDest) : kind_(kind), userDest_(std::move(userDest)) {}

    void add(const QString& label)
    {
        // Left before the counter moves, so skipped labels make no gap in INDICE and count() gives
        // the lines really added.
        if (label.trimmed().isEmpty())
            return;
        // The line is passed on at once, not held until the save ends. Its INDICE starts at 1,
        // which marks the first line of the operation when the journal is read.
        AddUserHistoRow(CurrentUser().REF, userDest_, date_, kind_, ++count_, label);
    }

    int count() const { return count_; }

private:
    int kind_;
    QString userDest_;
    Variant date_ = platform::Now();
    int count_ = 0;
};

} // namespace

int UserProfileOfOption(int option)
{
    // Options 0 to 4 give profiles 1 to 5; any other option, such as -1 when none is chosen, gives
    // 3.
    return option >= 0 && option < UserProfileCount ? option + 1 : usermanagerAutre;
}

int UserOptionOfProfile(int profil)
{
    // Profile 3 needs no case, as the default gives its option 2 as well. Passing a value through
    // here and then UserProfileOfOption keeps 1 to 5 and turns anything else, such as 0 or 9, into
    // 3.
    switch (profil) {
    case usermanagerComptable:
    case usermanagerClerc:
    case usermanagerNotaire:
    case usermanagerCollaborateur:
        return profil - 1;
    default:
        return usermanagerAutre - 1;
    }
}

QString UserProfileJournalName(int profil)
{
    switch (profil) {
    case usermanagerComptable:
        return QStringLiteral("Comptable");
    case usermanagerClerc:
        return QStringLiteral("Clerc");
    case usermanagerNotaire:
        return QStringLiteral("Notaire");
    case usermanagerCollaborateur:
        return QStringLiteral("Collaborateur journée simplifiée");
    default:
        return QStringLiteral("Autre profil");
    }
}

QString UserRightField(int box)
{
    // at() throws std::out_of_range for a box outside 0 to 9.
    return QString::fromLatin1(usermanagerRights().at(box).field);
}

bool UserRightEnabled(int box, int profil)
{
    // Going through the option keeps the column within the array: an unknown profile is judged as
    // profile 3.
    const int option = UserOptionOfProfile(profil);
    return usermanagerRights().at(box).enabled.at(option);
}

QString UserRightCaption(int box, int profil)
{
    // Box 1 gets the longer caption for profiles 2, 3 and 4. Boxes other than 1 and 3 give an
    // empty text, as their captions do not vary here.
    const bool clercLike = profil == usermanagerClerc || profil == usermanagerAutre || profil == usermanagerNotaire;
    if (box == 1)
        return clercLike ? QStringLiteral("Saisie des virements Télé@ctes en l'absence du comptable")
                         : QStringLiteral("Saisie des virements");
    if (box == 3)
        return profil == usermanagerCollaborateur
                   ? QStringLiteral("Consultation des comptes généraux et autres accès comptables")
                   : QStringLiteral("Consultation des comptes généraux");
    return QString();
}

void ApplyUserProfileDefaults(int profil, UserRights& rights)
{
    // Both ends are included: set(4, 7, false) clears boxes 4, 5, 6 and 7. Boxes outside the range
    // keep what the caller passed in.
    const auto set = [&rights](int from, int to, bool state) {
        for (int box = from; box <= to; ++box)
            rights[box] = state;
    };
    switch (profil) {
    // Boxes 0 to 3 are left as they were, so a change to this profile keeps the rights already
    // given there.
    case usermanagerNotaire:
        set(4, 7, false);
        break;
    case usermanagerComptable:
    case usermanagerCollaborateur: {
        const bool comptable = profil == usermanagerComptable;
        set(0, 2, false);
        // Both profiles get boxes 4 and 6; boxes 3, 5 and 7 go to profile 1 alone and are cleared
        // for 5. UserRightEnabled is false for box 3 with either profile, so these defaults set a
        // box that may not be ticked by hand.
        rights[4] = rights[6] = true;
        rights[3] = rights[5] = rights[7] = comptable;
        break;
    }
    // Profiles 2 and 3, and any unlisted value: of the first eight boxes only box 0 keeps its
    // state.
    default:
        set(1, 7, false);
        break;
    }
}

bool ValidUserField(UserField field, QString& text, bool refEnabled, QString& message)
{
    // The message also carries the result: a case refuses by filling it, and the function returns
    // true when it is still empty. An old message left in place would refuse a good field.
    message.clear();
    switch (field) {
    case UserField::Nom:
        text = text.trimmed();
        if (text.isEmpty())
            message = QStringLiteral("Le nom est obligatoire !");
        break;
    case UserField::Prenom:
        text = text.trimmed();
        if (text.isEmpty())
            message = QStringLiteral("Le prénom est obligatoire !");
        break;
    case UserField::Ref:
        // The reference of an existing user passes untouched. Looked up like a new one, it would
        // be found in its own row and refused.
        if (!refEnabled)
            break;
        // Put in capitals before the lookup, so that the search uses the form SaveUserForm stores:
        // " abc " is looked up as "ABC". The table is only queried once the text is neither empty
        // nor holds a refused character.
        text = text.trimmed().toUpper();
        if (text.isEmpty()) {
            message = QStringLiteral("La référence est obligatoire !");
        } else if (text.contains(QLatin1Char('*')) || text.contains(QLatin1Char('\''))) {
            message = QStringLiteral("La référence ne peut pas contenir le caractère '*', l'apostrophe !");
        } else if (!MainDb()
                        .OpenRecordset(QStringLiteral("SELECT NUM FROM USERLIST WHERE REF=?"), platform::db::dbOpenSnapshot,
                                       {Variant(text)})
                        .Eof()) {
            message = QStringLiteral("La référence '") + text + QStringLiteral("' existe déjà !");
            text.clear();
        }
        break;
    case UserField::Pwd:
        text = text.trimmed();
        // An empty password passes, since it may mean no change; SaveUserForm decides with
        // pwdTyped. The length is taken after trimming, so "abc " is refused and "abcd" passes.
        if (!text.isEmpty() && text.size() < 4)
            message = QStringLiteral("Le mot de passe doit contenir au moins 4 caractères !");
        break;
    case UserField::Seuil:
        // A refusal also replaces the text with the highest value: "12000" gives false, the
        // message and "9999,99".
        if (ParseMt(text) > UserSeuilMax) {
            message = QStringLiteral("Le seuil client débiteur ne peut dépasser 9 999,99 !");
            text = QStringLiteral("9999,99");
        }
        break;
    }
    return message.isEmpty();
}

QString UserListEntry(const QString& ref, const QString& prenom, const QString& nom)
{
    // Only the name part is trimmed, which removes the joining blank when one of the two names is
    // missing: "ABC" with only a surname gives "ABC - NOM".
    return ref + QStringLiteral(" - ") + (prenom + QLatin1Char(' ') + nom).trimmed();
}

QList<UserListItem> ReadUserListItems()
{
    QList<UserListItem> items;
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM USERLIST ORDER BY REF"),
                                                        platform::db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext())
        items.append({UserListEntry(usermanagerStoredText(rs, QStringLiteral("REF")),
                                    usermanagerStoredText(rs, QStringLiteral("PRENOM")),
                                    usermanagerStoredText(rs, QStringLiteral("NOM"))),
                      qint32(platform::CLng(GetField(rs, QStringLiteral("NUM"))))});
    return items;
}

bool RereadCurrentUserRights()
{
    const platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM USERLIST WHERE NUM=?"),
                                                              platform::db::dbOpenSnapshot, {Variant(CurrentUser().NUM)});
    // On false nothing has been loaded, so the current user's rights stay as they were.
    if (rs.Eof())
        return false;
    LoadCurrentUserRights(rs);
    return true;
}

bool LoadUserForm(qint32 num, UserForm& form)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM USERLIST WHERE NUM=?"),
                                                        platform::db::dbOpenSnapshot, {Variant(num)});
    // Without a row the form is left untouched, not emptied.
    if (rs.Eof())
        return false;
    form.ref = usermanagerStoredText(rs, QStringLiteral("REF"));
    form.nom = usermanagerStoredText(rs, QStringLiteral("NOM"));
    form.prenom = usermanagerStoredText(rs, QStringLiteral("PRENOM"));
    // The stored value is a hash and cannot be shown. The flag pwdTyped and the box 3 caption are
    // not set by this function; the caller must keep them right before saving.
    form.pwd.clear();
    // The round trip brings a stored value outside 1 to 5, or a Null read as 0, to profile 3, so
    // the form holds one of the five.
    form.profil = UserProfileOfOption(UserOptionOfProfile(int(usermanagerStoredNumber(rs, QStringLiteral("PROFIL")))));
    for (int box = 0; box < UserRightCount; ++box)
        form.rights[box] = usermanagerStoredNumber(rs, UserRightField(box)) == 1;
    const double seuil = usermanagerStoredNumber(rs, QStringLiteral("SEUILDEBIT"));
    // The limit is shown for profile 5 alone, and only when it is not zero. The other profiles get
    // an empty text whatever the row holds.
    form.seuil = form.profil == usermanagerCollaborateur && seuil != 0 ? FormatNum(seuil, QStringLiteral("###0.00"))
                                                                       : QString();
    return true;
}

int SaveUserForm(qint32& num, const UserForm& form)
{
    // Opened as a dynaset because the row is written through it, where the other reads take a
    // snapshot. Finding no row for the number is what makes the save a creation.
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM USERLIST WHERE NUM=?"),
                                                        platform::db::dbOpenDynaset, {Variant(num)});
    const bool creation = rs.Eof();
    // The row must be in add or edit mode before any SetField. When the edit is refused the result
    // is -1, distinct from 0 for no change, and nothing has been journalled yet.
    if (creation)
        AddNewRec(rs);
    else if (!EditRec(rs))
        return -1;
    const QString ref = form.ref.trimmed().toUpper();
    UsermanagerJournal journal(creation ? userhistokind::Creation : userhistokind::Modification, ref);
    // A creation has no earlier value to tell, so it gives Nom : "B", where a modification gives
    // Nom : "A" devient "B".
    const auto change = [creation](const QString& label, const QString& before, const QString& after) {
        return creation ? label + usermanagerQuoted(after)
                        : label + usermanagerQuoted(before) + QStringLiteral(" devient ") + usermanagerQuoted(after);
    };

    // Written without comparison or a line of its own: the reference goes with each journal line
    // as the user concerned.
    SetField(rs, QStringLiteral("REF"), ref);
    for (const auto& [field, label, value] : {std::tuple{QStringLiteral("NOM"), QStringLiteral("Nom : "), form.nom},
                                              std::tuple{QStringLiteral("PRENOM"), QStringLiteral("Prénom : "), form.prenom}}) {
        // The old value must be read before SetField replaces it. Equal texts give neither a write
        // nor a line, so a name left empty on a new row is not journalled.
        const QString before = usermanagerStoredText(rs, field);
        if (before != value) {
            journal.add(change(label, before, value));
            SetField(rs, field, value);
        }
    }
    // A typed password is stored as its hash and counts as a change without being compared with
    // the old one. With an empty box, a new row gets an empty password, and an existing one is
    // cleared only if the box was typed in and something was stored. In the remaining case the
    // stored hash stays.
    if (!form.pwd.isEmpty()) {
        if (!creation)
            journal.add(QStringLiteral("Modification du mot de passe"));
        SetField(rs, QStringLiteral("PWD"), HashPassword(form.pwd));
    } else if (creation) {
        SetField(rs, QStringLiteral("PWD"), QString());
    } else if (form.pwdTyped && !usermanagerStoredText(rs, QStringLiteral("PWD")).isEmpty()) {
        journal.add(QStringLiteral("Modification du mot de passe"));
        SetField(rs, QStringLiteral("PWD"), QString());
    }
    // A PROFIL never written reads as 0, which differs from each of the five profiles, so the
    // profile is then written and journalled.
    const int profilBefore = int(usermanagerStoredNumber(rs, QStringLiteral("PROFIL")));
    if (profilBefore != form.profil) {
        journal.add(change(QStringLiteral("Profil : "), UserProfileJournalName(profilBefore),
                           UserProfileJournalName(form.profil)));
        SetField(rs, QStringLiteral("PROFIL"), form.profil);
    }
    const double seuilBefore = usermanagerStoredNumber(rs, QStringLiteral("SEUILDEBIT"));
    const double seuil = ParseMt(form.seuil);
    if (seuilBefore != seuil) {
        // This line has its own wording, with the old and new limits even for a creation, and so
        // does not go through change.
        journal.add(QStringLiteral("Seuil client débiteur passe de ") + usermanagerQuoted(FormatNum(seuilBefore, AmountFormat()))
                    + QStringLiteral(" à ") + usermanagerQuoted(FormatNum(seuil, AmountFormat())));
        SetField(rs, QStringLiteral("SEUILDEBIT"), seuil);
    }
    for (int box = 0; box < UserRightCount; ++box) {
        const QString field = UserRightField(box);
        // The stored number is reduced to yes or no before the comparison, so a Null or 0 against
        // an unticked box is no change. On a new row whose rights were never written, only the
        // granted ones get a line.
        const bool before = usermanagerStoredNumber(rs, field) == 1;
        if (before == form.rights[box])
            continue;
        // Box 3 has no label in the table because its caption varies with the profile; the one the
        // form showed is journalled. The colon is spaced differently for a creation.
        const QString label = box == 3 ? form.compta4Caption + (creation ? QStringLiteral(": ") : QStringLiteral(" : "))
                                       : QString::fromUtf8(usermanagerRights()[box].label);
        journal.add(change(label, usermanagerRightState(before), usermanagerRightState(form.rights[box])));
        SetField(rs, field, form.rights[box] ? 1 : 0);
    }
    // NUM is read while the added or edited row is still the one being worked on; UpdateRec comes
    // last, once all fields are set. The caller's num thus identifies the new row for the next
    // save.
    num = qint32(platform::CLng(GetField(rs, QStringLiteral("NUM"))));
    UpdateRec(rs, false);
    return journal.count();
}

bool UserHasOpenTasks(const QString& ref)
{
    // The reference is bound twice because the placeholders are positional. CLO needs both tests,
    // as CLO=0 does not hold for a Null.
    const platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT NUM FROM TACHES WHERE (RESP=? OR (AUTEUR=? AND RESP='')) AND (CLO=0 OR CLO IS NULL)"),
        platform::db::dbOpenSnapshot, {Variant(ref), Variant(ref)});
    return !rs.Eof();
}

void DeleteUser(qint32 num, const QString& ref)
{
    // The journal keeps the reference as text, so the entry still names the user once the row is
    // gone. It is the only line of its operation, hence INDICE 1. Open tasks are not looked at
    // here; the caller has to ask UserHasOpenTasks beforehand.
    AddUserHistoRow(CurrentUser().REF, ref, platform::Now(), userhistokind::Suppression, 1,
                    QStringLiteral("Utilisateur supprimé"));
    MainDb().Execute(QStringLiteral("DELETE * FROM USERLIST WHERE NUM=?"), {Variant(num)});
}

} // namespace kvb
