/*
 * Checks kvb::VerifRefNotaireClerc, which compares a typed notary/clerk reference with two lists
 * the office keeps as preferences, tidies it in place and explains a refusal in a message. Each
 * case writes both lists, makes one call and compares the result, the text left in the field and
 * the whole message. Which parts are required depends on which lists are filled. A second fixture
 * checks that the field's help text follows the same lists.
 */
#include "core/users/notaireclercref.h"
#include "core/records/prefs/prefs.h"
#include "tests/core/maindbfixture.h"

#include <string>

namespace {

using kvb::Pref;

struct RefCase {
    const char* notaries; // parameter 179
    const char* clerks;   // parameter 180
    // Matters when the reference is refused: with 0 the field is left holding * and the message
    // ends with the hint about it, with -1 the field is emptied and the hint is left out.
    int mode;
    const char* typed;
    bool valid;
    const char* after;   // the reference afterwards
    std::string message; // "" when accepted
};

class NotaireClercRef : public kvbtest::MainDbTest, public testing::WithParamInterface<RefCase> {};

TEST_P(NotaireClercRef, CheckedAgainstTheOfficeLists)
{
    const RefCase& c = GetParam();
    PutPref(db, Pref::RefNotaire, QString::fromUtf8(c.notaries));
    PutPref(db, Pref::RefClerc, QString::fromUtf8(c.clerks));
    // Passed by reference together with the message, and changed by the call: the spaces go, and
    // so does a part that has no list.
    QString reference = QString::fromUtf8(c.typed);
    QString message;
    EXPECT_EQ(kvb::VerifRefNotaireClerc(reference, message, c.mode), c.valid);
    EXPECT_EQ(reference, QString::fromUtf8(c.after));
    EXPECT_EQ(message, QString::fromStdString(c.message));
}

// Closes every refusal made while both lists are filled. With a single list the sentence asks for
// 'XXX' alone, so those cases spell out their own.
const std::string bothLists = "Saisir 'XXX/YYY' où 'XXX' est une référence 'Notaire' définie et 'YYY' est une "
                              "référence 'Clerc' définie.";

// With no list, any text passes unchanged, and so does a blank one even with lists. " PM / CD " is
// split at the slash and trimmed to PM/CD. With one list, the first part is compared with it and
// the rest dropped: JD/XX gives JD, and with clerks only CD/XX gives CD. Items must match whole,
// so J is not found in JD/PM. A lone * counts as both parts missing.
INSTANTIATE_TEST_SUITE_P(
    Tables, NotaireClercRef,
    testing::Values(
        RefCase{"", "", 0, "ZZ/QQ", true, "ZZ/QQ", ""},
        RefCase{"JD/PM", "AB/CD", 0, "  ", true, "  ", ""},
        RefCase{"JD/PM", "AB/CD", 0, " PM / CD ", true, "PM/CD", ""},
        RefCase{"JD/PM", "", 0, "JD/XX", true, "JD", ""},
        RefCase{"", "AB/CD", -1, "CD/XX", true, "CD", ""},
        RefCase{"JD/PM", "AB/CD", -1, "J/CD", false, "",
                "La référence n'est pas correcte car :\r- 'J' n'est pas une référence 'Notaire' connue.\r\r" + bothLists},
        RefCase{"JD/PM", "AB/CD", 0, "JD", false, "*",
                "La référence n'est pas correcte car :\r- la référence 'Clerc' est obligatoire.\r\r" + bothLists
                    + "\r\rSaisir '*' pour obtenir la liste des références définies."},
        RefCase{"JD/PM", "AB/CD", -1, "*", false, "",
                "La référence n'est pas correcte car :\r- la référence 'Notaire' est obligatoire.\r- la référence "
                "'Clerc' est obligatoire.\r\r" + bothLists},
        RefCase{"JD/PM", "", -1, "XX", false, "",
                "La référence n'est pas correcte car :\r- 'XX' n'est pas une référence 'Notaire' connue.\r\rSaisir "
                "'XXX' où 'XXX' est une référence 'Notaire' définie."},
        RefCase{"", "AB/CD", 0, "XX", false, "*",
                "La référence n'est pas correcte car :\r- 'XX' n'est pas une référence 'Clerc' connue.\r\rSaisir "
                "'XXX' où 'XXX' est une référence 'Clerc' définie.\r\rSaisir '*' pour obtenir la liste des "
                "références définies."}));


class NotaireClercRefHelp : public kvbtest::MainDbTest {};

TEST_F(NotaireClercRefHelp, OffersTheListOnlyWhileTheOfficeKeepsOne)
{
    // One filled list is enough for the help to appear, whichever it is; with both empty there is
    // nothing to list and the text is empty.
    const struct {
        const char* notaries;
        const char* clerks;
        const char* help;
    } cases[] = {{"", "", ""}, {"JD", "", "<*> liste des références"}, {"", "AB/CD", "<*> liste des références"}};
    for (const auto& c : cases) {
        kvb::WritePref(Pref::RefNotaire, QString::fromUtf8(c.notaries));
        kvb::WritePref(Pref::RefClerc, QString::fromUtf8(c.clerks));
        EXPECT_EQ(kvb::NotaireClercRefHelp(), QString::fromUtf8(c.help)) << c.notaries << "|" << c.clerks;
    }
}

} // namespace
