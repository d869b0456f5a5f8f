#include "core/users/passwordhash.h"
#include "shell/users/usermanager.h"
#include "tests/shell/users/usermanagerfixture.h"

namespace usermanagertest {

using kvb::UserField;

class UserManagerLogicTest : public kvbtest::UserManagerTest {};

struct FieldCase {
    UserField field;
    QString typed;
    bool refEnabled;
    bool valid;
    QString message;
    QString after;
};

TEST_F(UserManagerLogicTest, FieldChecks)
{
    addUser(QStringLiteral("AB"), QString(), QStringLiteral("Anne"), QStringLiteral("BLANC"), 2);
    const FieldCase cases[] = {
        {UserField::Nom, QStringLiteral("  "), false, false, QStringLiteral("Le nom est obligatoire !"), QString()},
        {UserField::Nom, QStringLiteral(" Durand "), false, true, QString(), QStringLiteral("Durand")},
        {UserField::Prenom, QString(), false, false, QStringLiteral("Le prénom est obligatoire !"), QString()},
        {UserField::Ref, QString(), false, true, QString(), QString()},
        {UserField::Ref, QStringLiteral(" "), true, false, QStringLiteral("La référence est obligatoire !"), QString()},
        {UserField::Ref, QStringLiteral("A*"), true, false,
         QStringLiteral("La référence ne peut pas contenir le caractère '*', l'apostrophe !"), QStringLiteral("A*")},
        {UserField::Ref, QStringLiteral("A'"), true, false,
         QStringLiteral("La référence ne peut pas contenir le caractère '*', l'apostrophe !"), QStringLiteral("A'")},
        {UserField::Ref, QStringLiteral("ab"), true, false, QStringLiteral("La référence 'AB' existe déjà !"), QString()},
        {UserField::Ref, QStringLiteral("cd"), true, true, QString(), QStringLiteral("CD")},
        {UserField::Pwd, QString(), false, true, QString(), QString()},
        {UserField::Pwd, QStringLiteral("abc"), false, false, QStringLiteral("Le mot de passe doit contenir au moins 4 caractères !"),
         QStringLiteral("abc")},
        {UserField::Pwd, QStringLiteral("abcd"), false, true, QString(), QStringLiteral("abcd")},
        {UserField::Seuil, QStringLiteral("9999,99"), false, true, QString(), QStringLiteral("9999,99")},
        {UserField::Seuil, QStringLiteral("10000"), false, false, QStringLiteral("Le seuil client débiteur ne peut dépasser 9 999,99 !"),
         QStringLiteral("9999,99")},
        {UserField::Seuil, QString(), false, true, QString(), QString()},
    };
    for (const FieldCase& c : cases) {
        QString text = c.typed;
        QString message;
        EXPECT_EQ(kvb::ValidUserField(c.field, text, c.refEnabled, message), c.valid) << c.typed.toStdString();
        EXPECT_EQ(message, c.message) << c.typed.toStdString();
        EXPECT_EQ(text, c.after) << c.typed.toStdString();
    }
}

TEST_F(UserManagerLogicTest, ProfileDefaultsAndEnabledBoxes)
{
    struct Case {
        int profil;
        kvb::UserRights before;
        kvb::UserRights after;
        QString enabled; // one character per box
    };
    const kvb::UserRights all{true, true, true, true, true, true, true, true, true, true};
    const Case cases[] = {
        {1, all, {false, false, false, true, true, true, true, true, true, true}, QStringLiteral("1110111111")},
        {5, all, {false, false, false, false, true, false, true, false, true, true}, QStringLiteral("1110101001")},
        {4, all, {true, true, true, true, false, false, false, false, true, true}, QStringLiteral("1111000010")},
        {2, all, {true, false, false, false, false, false, false, false, true, true}, QStringLiteral("1111000010")},
        {3, all, {true, false, false, false, false, false, false, false, true, true}, QStringLiteral("1111000010")},
    };
    for (const Case& c : cases) {
        kvb::UserRights rights = c.before;
        kvb::ApplyUserProfileDefaults(c.profil, rights);
        EXPECT_EQ(rights, c.after) << c.profil;
        QString enabled;
        for (int box = 0; box < kvb::UserRightCount; ++box)
            enabled += kvb::UserRightEnabled(box, c.profil) ? QLatin1Char('1') : QLatin1Char('0');
        EXPECT_EQ(enabled, c.enabled) << c.profil;
    }
    EXPECT_EQ(kvb::UserRightCaption(1, 4), QStringLiteral("Saisie des virements Télé@ctes en l'absence du comptable"));
    EXPECT_EQ(kvb::UserRightCaption(1, 5), QStringLiteral("Saisie des virements"));
    EXPECT_EQ(kvb::UserRightCaption(3, 5), QStringLiteral("Consultation des comptes généraux et autres accès comptables"));
    EXPECT_EQ(kvb::UserOptionOfProfile(7), 2);
}

kvb::UserForm newCollaborator()
{
    kvb::UserForm form;
    form.ref = QStringLiteral("mp");
    form.nom = QStringLiteral("PETIT");
    form.prenom = QStringLiteral("Marc");
    form.pwd = QStringLiteral("s3cret");
    form.seuil = QStringLiteral("1500");
    form.profil = 5;
    form.rights = {false, false, false, false, true, false, true, false, false, false};
    form.compta4Caption = kvb::UserRightCaption(3, 5);
    return form;
}

TEST_F(UserManagerLogicTest, ACreationJournalsEveryValueSetButThePasswordAndStoresItsHash)
{
    qint32 num = -1;
    EXPECT_EQ(kvb::SaveUserForm(num, newCollaborator()), 6);
    EXPECT_GT(num, 0);
    EXPECT_EQ(journal(), (QStringList{
                             QStringLiteral("1|JD|MP|1|Nom : \"PETIT\""),
                             QStringLiteral("1|JD|MP|2|Prénom : \"Marc\""),
                             QStringLiteral("1|JD|MP|3|Profil : \"Collaborateur journée simplifiée\""),
                             QStringLiteral("1|JD|MP|4|Seuil client débiteur passe de \"0,00\" à \"1 500,00\""),
                             QStringLiteral("1|JD|MP|5|Saisie des écritures : \"fonction autorisée\""),
                             QStringLiteral("1|JD|MP|6|Clôture journalière : \"fonction autorisée\""),
                         }));
    const QString stored = storedPassword(QStringLiteral("MP"));
    EXPECT_TRUE(kvb::IsPasswordHash(stored));
    EXPECT_EQ(kvb::CheckPassword(stored, QStringLiteral("s3cret")), kvb::PasswordCheck::Right);
    EXPECT_FALSE(journal().join(QString()).contains(QStringLiteral("s3cret")));
}

TEST_F(UserManagerLogicTest, OnlyATypedPasswordChangesTheStoredOneWithOneJournalLine)
{
    qint32 num = -1;
    kvb::SaveUserForm(num, newCollaborator());
    db.Execute(QStringLiteral("DELETE * FROM USERHISTO"));
    const QString first = storedPassword(QStringLiteral("MP"));

    kvb::UserForm loaded;
    ASSERT_TRUE(kvb::LoadUserForm(num, loaded));
    EXPECT_TRUE(loaded.pwd.isEmpty());
    EXPECT_EQ(loaded.seuil, QStringLiteral("1500,00"));
    loaded.compta4Caption = kvb::UserRightCaption(3, 5);
    EXPECT_EQ(kvb::SaveUserForm(num, loaded), 0);
    EXPECT_EQ(storedPassword(QStringLiteral("MP")), first);

    loaded.pwd = QStringLiteral("nouveau");
    EXPECT_EQ(kvb::SaveUserForm(num, loaded), 1);
    EXPECT_EQ(journal(), QStringList{QStringLiteral("2|JD|MP|1|Modification du mot de passe")});
    EXPECT_EQ(kvb::CheckPassword(storedPassword(QStringLiteral("MP")), QStringLiteral("nouveau")), kvb::PasswordCheck::Right);
}

// The box typed in and emptied clears the password, with its one journal line; an untouched
// empty box keeps it, and a user without password journals nothing.
TEST_F(UserManagerLogicTest, AnEmptiedPasswordBoxClearsTheStoredPassword)
{
    qint32 num = -1;
    kvb::SaveUserForm(num, newCollaborator());
    db.Execute(QStringLiteral("DELETE * FROM USERHISTO"));
    kvb::UserForm loaded;
    ASSERT_TRUE(kvb::LoadUserForm(num, loaded));
    loaded.compta4Caption = kvb::UserRightCaption(3, 5);
    loaded.pwdTyped = true;
    EXPECT_EQ(kvb::SaveUserForm(num, loaded), 1);
    EXPECT_EQ(journal(), QStringList{QStringLiteral("2|JD|MP|1|Modification du mot de passe")});
    EXPECT_TRUE(storedPassword(QStringLiteral("MP")).isEmpty());
    db.Execute(QStringLiteral("DELETE * FROM USERHISTO"));
    EXPECT_EQ(kvb::SaveUserForm(num, loaded), 0);
    EXPECT_TRUE(journal().isEmpty());
}

TEST_F(UserManagerLogicTest, AModificationJournalsOldAndNewValues)
{
    addUser(QStringLiteral("AB"), QString(), QStringLiteral("Anne"), QStringLiteral("BLANC"), 2, {1, 0, 0, 0, 0, 0, 1});
    kvb::UserForm form;
    ASSERT_TRUE(kvb::LoadUserForm(1, form));
    form.nom = QStringLiteral("NOIR");
    form.profil = 4;
    form.rights[3] = false;
    form.rights[8] = true;
    form.compta4Caption = kvb::UserRightCaption(3, 4);
    qint32 num = 1;
    EXPECT_EQ(kvb::SaveUserForm(num, form), 4);
    EXPECT_EQ(journal(), (QStringList{
                             QStringLiteral("2|JD|AB|1|Nom : \"BLANC\" devient \"NOIR\""),
                             QStringLiteral("2|JD|AB|2|Profil : \"Clerc\" devient \"Notaire\""),
                             QStringLiteral("2|JD|AB|3|Consultation des comptes généraux : \"fonction autorisée\" devient "
                                            "\"fonction interdite\""),
                             QStringLiteral("2|JD|AB|4|Accès données fiscales bénéf. : \"fonction interdite\" devient "
                                            "\"fonction autorisée\""),
                         }));
}

TEST_F(UserManagerLogicTest, OpenTasksBlockTheDeletion)
{
    struct Case {
        QString resp;
        QString auteur;
        platform::Variant clo;
        bool open;
    };
    const Case cases[] = {
        {QStringLiteral("AB"), QStringLiteral("JD"), 0, true},
        {QStringLiteral("AB"), QStringLiteral("JD"), platform::Variant::Null(), true},
        {QStringLiteral("AB"), QStringLiteral("JD"), 1, false},
        {QString(), QStringLiteral("AB"), 0, true},
        {QStringLiteral("JD"), QStringLiteral("AB"), 0, false},
    };
    for (const Case& c : cases) {
        db.Execute(QStringLiteral("DELETE * FROM TACHES"));
        db.Execute(QStringLiteral("INSERT INTO TACHES (LIB, CLO, RESP, AUTEUR) VALUES ('t', ?, ?, ?)"),
                   {c.clo, c.resp, c.auteur});
        EXPECT_EQ(kvb::UserHasOpenTasks(QStringLiteral("AB")), c.open) << c.resp.toStdString() << c.auteur.toStdString();
    }
}

TEST_F(UserManagerLogicTest, DeletionIsJournalled)
{
    addUser(QStringLiteral("AB"), QString(), QStringLiteral("Anne"), QStringLiteral("BLANC"), 2);
    kvb::DeleteUser(1, QStringLiteral("AB"));
    EXPECT_EQ(Count(db, QStringLiteral("USERLIST")), 0);
    EXPECT_EQ(journal(), QStringList{QStringLiteral("3|JD|AB|1|Utilisateur supprimé")});
}

} // namespace usermanagertest
