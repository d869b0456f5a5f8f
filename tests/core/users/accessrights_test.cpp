/*
 * Exercises kvb::VerifDroitAcces and kvb::HasEdiRight against the one record that
 * kvb::CurrentUser() hands out by reference, so a test changes who is logged in by assigning that
 * record. A granted function must open without a message box. A refused one must return false and
 * show one critical box, made of a common lead and the function's own words. kvbtest::DialogScript
 * stands in for the boxes and has to exist, with its answer queued, before the check runs.
 */
#include "core/users/accessrights.h"
#include "core/users/currentuser.h"
#include "tests/support/dialogscript.h"

#include <gtest/gtest.h>

namespace {

class AccessRightsTest : public ::testing::Test {
protected:
    // The record outlives a test, so it is cleared on both sides. EdiRightsByKind sets single
    // fields without assigning a whole record first, and needs the other EDI rights not to be 1 at
    // its start.
    void SetUp() override { kvb::CurrentUser() = {}; }
    void TearDown() override { kvb::CurrentUser() = {}; }

    // Sets the reference and the profile only; the rights keep the record's defaults, and a case
    // that needs one adds it afterwards.
    static kvb::CurrentUserRecord user(const QString& ref, int profile)
    {
        kvb::CurrentUserRecord record;
        record.REF = ref;
        record.PROFIL = profile;
        return record;
    }
};

// Used twice: handed to the dialog script with the expected answer, and as the start of the full
// prompt that is compared. Its trailing space belongs to the text, since the words that follow
// bring none.
const QString accessrightsLead = QStringLiteral("Vos droits d'accès n'autorisent pas l'accès ");

TEST_F(AccessRightsTest, AllowsByProfileAndRights)
{
    // Takes the record by value, so the shared users below stay without rights. The pointer to
    // member picks the field: with(clerk, &kvb::CurrentUserRecord::COMPTA4) is a copy of the clerk
    // in which only COMPTA4 has become 1.
    const auto with = [](kvb::CurrentUserRecord record, int kvb::CurrentUserRecord::*right) {
        record.*right = 1;
        return record;
    };
    const kvb::CurrentUserRecord accountant = user(QStringLiteral("JD"), 1);
    const kvb::CurrentUserRecord collaborator = user(QStringLiteral("MC"), 5);
    const kvb::CurrentUserRecord clerk = user(QStringLiteral("PL"), 2);
    const kvb::CurrentUserRecord notary = user(QStringLiteral("NO"), 4);
    const kvb::CurrentUserRecord other = user(QStringLiteral("AU"), 3);
    // Several rows share a function number, so the text in what tells them apart on failure.
    // Function 5 opens on either mark of the administrator, the reference *A* even with profile 1
    // or the profile 99 even with another reference, while JD with profile 1 is refused in the
    // next test. Numbers without a rule, such as 20 and 0, are open even to a clerk without
    // rights.
    const struct {
        const char* what;
        kvb::CurrentUserRecord user;
        int fn;
    } allowed[] = {
        {"entry, accountant", accountant, 1},
        {"entry, collaborator", collaborator, 1},
        {"general accounts, COMPTA4", with(clerk, &kvb::CurrentUserRecord::COMPTA4), 2},
        {"daily closing, notary", notary, 4},
        {"daily closing, COMPTA2", with(clerk, &kvb::CurrentUserRecord::COMPTA2), 4},
        {"passwords, administrator logged in with profile 1", user(QStringLiteral("*A*"), 1), 5},
        {"cheques, collaborator", collaborator, 6},
        {"transfer slip, collaborator", collaborator, 7},
        {"validation, EDIVALID", with(clerk, &kvb::CurrentUserRecord::EDIVALID), 10},
        {"preparatory documents, EDIVALID", with(collaborator, &kvb::CurrentUserRecord::EDIVALID), 11},
        {"notices, EDIVALID", with(other, &kvb::CurrentUserRecord::EDIVALID), 12},
        {"modules, accountant", accountant, 17},
        {"modules, notary", notary, 17},
        {"modules, collaborator with COMPTA4", with(collaborator, &kvb::CurrentUserRecord::COMPTA4), 17},
        {"beneficiaries' tax data, COMPTA6", with(clerk, &kvb::CurrentUserRecord::COMPTA6), 18},
        {"case closing, COMPTA7", with(collaborator, &kvb::CurrentUserRecord::COMPTA7), 19},
        {"administrator, any rule", user(QStringLiteral("*A*"), 99), 18},
        {"administrator profile without its reference", user(QStringLiteral("JD"), 99), 5},
        {"a number without a rule", clerk, 20},
        {"another number without a rule", clerk, 0},
    };
    // No answer is queued, because a granted function must not ask anything. One script serves all
    // rows, so the single check after the loop covers every call.
    kvbtest::DialogScript dialogs;
    for (const auto& c : allowed) {
        kvb::CurrentUser() = c.user;
        EXPECT_TRUE(kvb::VerifDroitAcces(c.fn)) << c.what;
    }
    EXPECT_TRUE(dialogs.Asked().isEmpty());
}

TEST_F(AccessRightsTest, RefusesWithTheFunctionsWords)
{
    // Many rows are near misses of the allowed table. The notary opens 4 and 17 there but not 6
    // and 7, which the collaborator opens; the collaborator gets 17 only with COMPTA4. The words
    // are kept in full because their openings differ: some begin with a preposition, some with an
    // article, and some quote the function's name.
    const struct {
        kvb::CurrentUserRecord user;
        int fn;
        QString words;
    } refused[] = {
        {user(QStringLiteral("PL"), 2), 1, QStringLiteral("à la 'Saisie des écritures'")},
        {user(QStringLiteral("MC"), 5), 2, QStringLiteral("aux 'Comptes généraux' ou 'Confidentiels'")},
        {user(QStringLiteral("MC"), 5), 3, QStringLiteral("à la 'Clôture d'exercice'")},
        {user(QStringLiteral("MC"), 5), 4, QStringLiteral("à la 'Clôture journalière', ni au 'Tableau de bord'")},
        {user(QStringLiteral("JD"), 1), 5,
         QStringLiteral("à la 'Modification des mots passe'\r(Cette fonction nécessite le mot de passe 'Administateur')")},
        {user(QStringLiteral("NO"), 4), 6, QStringLiteral("à 'l'édition des chèques et reçus'")},
        {user(QStringLiteral("NO"), 4), 7, QStringLiteral("à 'l'édition du bordereau de virements'")},
        {user(QStringLiteral("MC"), 5), 8, QStringLiteral("au 'Report des taxes'")},
        {user(QStringLiteral("MC"), 5), 9, QStringLiteral("à la 'Modification des paramètres'")},
        {user(QStringLiteral("MC"), 5), 10, QStringLiteral("à la 'Validation des virements CDCNet-EDI'")},
        {user(QStringLiteral("MC"), 5), 11, QStringLiteral("à l'Edition des documents préparatoires")},
        {user(QStringLiteral("MC"), 5), 12, QStringLiteral("à l'Edition des avis d'opéré")},
        {user(QStringLiteral("MC"), 5), 13, QStringLiteral("au 'Rapprochement bancaire'")},
        {user(QStringLiteral("MC"), 5), 14, QStringLiteral("à l'encaissement des loyers/fermages")},
        {user(QStringLiteral("MC"), 5), 15, QStringLiteral("le reversement des loyers/fermages")},
        {user(QStringLiteral("MC"), 5), 16, QStringLiteral("le calcul d'assurances")},
        {user(QStringLiteral("MC"), 5), 17, QStringLiteral("à ce module")},
        {user(QStringLiteral("PL"), 2), 17, QStringLiteral("à ce module")},
        {user(QStringLiteral("AU"), 3), 17, QStringLiteral("à ce module")},
        {user(QStringLiteral("JD"), 1), 18, QStringLiteral("à ce module")},
        {user(QStringLiteral("JD"), 1), 19, QStringLiteral("à ce module")},
        // Nobody logged in yet.
        {user(QString(), 0), 1, QStringLiteral("à la 'Saisie des écritures'")},
    };
    for (const auto& c : refused) {
        // A new script for each row, so Asked() holds this row's box alone.
        kvbtest::DialogScript dialogs;
        // Queued first, because the box is shown inside VerifDroitAcces.
        dialogs.AnswerMsgBox(platform::ui::vbOK, accessrightsLead);
        kvb::CurrentUser() = c.user;
        EXPECT_FALSE(kvb::VerifDroitAcces(c.fn)) << c.fn;
        // ASSERT rather than EXPECT: the lines below index the first box, which does not exist if
        // nothing was asked.
        ASSERT_EQ(dialogs.Asked().size(), 1) << c.fn;
        // The function's words sit between the lead and a full stop. For 17 the whole prompt is
        // "Vos droits d'accès n'autorisent pas l'accès à ce module."
        EXPECT_EQ(dialogs.Asked()[0].prompt, accessrightsLead + c.words + QStringLiteral(".")) << c.fn;
        EXPECT_EQ(dialogs.Asked()[0].title, QStringLiteral("Attention"));
        EXPECT_EQ(dialogs.Asked()[0].style, platform::ui::vbCritical);
    }
}

// Each right opens its own function only: the tax data of beneficiaries is COMPTA6, the
// closing of a case COMPTA7.
TEST_F(AccessRightsTest, RightsSixAndSevenAreNotCrossed)
{
    // Both users have the same reference and profile 2, so the one right set on each is all that
    // tells them apart.
    kvb::CurrentUserRecord taxData = user(QStringLiteral("PL"), 2);
    taxData.COMPTA6 = 1;
    kvb::CurrentUserRecord caseClosing = user(QStringLiteral("PL"), 2);
    caseClosing.COMPTA7 = 1;
    kvbtest::DialogScript dialogs;
    // Two refusals are expected below, hence two answers.
    dialogs.AnswerMsgBox(platform::ui::vbOK, accessrightsLead).AnswerMsgBox(platform::ui::vbOK, accessrightsLead);
    kvb::CurrentUser() = taxData;
    EXPECT_FALSE(kvb::VerifDroitAcces(kvb::accessfn::ClotureAffaire));
    kvb::CurrentUser() = caseClosing;
    EXPECT_FALSE(kvb::VerifDroitAcces(kvb::accessfn::DonneesFiscales));
}

TEST_F(AccessRightsTest, EdiRightsByKind)
{
    // A reference, not a copy: the assignments below, including the reset to {}, change the very
    // record that HasEdiRight reads.
    kvb::CurrentUserRecord& current = kvb::CurrentUser();
    current.EDISAISIE = 1;
    EXPECT_TRUE(kvb::HasEdiRight(1));
    EXPECT_FALSE(kvb::HasEdiRight(2));
    EXPECT_FALSE(kvb::HasEdiRight(3));
    current = {};
    current.EDIRIB = 1;
    current.EDIVALID = 1;
    EXPECT_FALSE(kvb::HasEdiRight(1));
    EXPECT_TRUE(kvb::HasEdiRight(2));
    EXPECT_TRUE(kvb::HasEdiRight(3));
    // A kind outside 1 to 3 is refused, the opposite of VerifDroitAcces, which lets a number
    // without a rule through.
    EXPECT_FALSE(kvb::HasEdiRight(0));
    EXPECT_FALSE(kvb::HasEdiRight(4));
    // A right counts only when it is exactly 1.
    current.EDIVALID = 3;
    // EDIRIB is still 1 here, so the refusal of kind 3 comes from EDIVALID alone.
    EXPECT_FALSE(kvb::HasEdiRight(3));
}

} // namespace
