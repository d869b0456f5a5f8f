/*
 * Exercises how passwords are stored and checked, with no fixture and no state passed from one
 * test to the next. A stored text is either four parts joined by dollar signs (scheme, iteration
 * count, Base64 salt, Base64 digest) or the password in clear. Known digests are first assembled
 * by hand to test the check by itself, then hashes freshly made are checked round trip, and clear
 * and damaged texts go through the same check. The outcomes Right, RightInClear and Wrong are held
 * apart throughout.
 */
#include "core/users/passwordhash.h"

#include <QByteArray>
#include <gtest/gtest.h>

namespace {

// Builds the stored text without calling HashPassword, so the check is measured against known
// digests and not against the program's own output. The digest comes in as hex and becomes bytes
// before Base64: 64 hex digits are 32 bytes, or 44 Base64 characters.
QString passwordhashStored(int iterations, const QByteArray& salt, const QByteArray& hashHex)
{
    // The count fills %1 first, which leaves %2 and %3 for the call with two texts. With 1 and
    // "salt" the result begins pbkdf2-sha256$1$c2FsdA==$.
    return QStringLiteral("pbkdf2-sha256$%1$%2$%3")
        .arg(iterations)
        .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(QByteArray::fromHex(hashHex).toBase64()));
}

} // namespace

// Published PBKDF2-HMAC-SHA256 values ("password", "salt"): the derivation is the standard one,
// so a hash stays readable by any later tool.
TEST(PasswordHash, MatchesTheStandardDerivation)
{
    const struct {
        int iterations;
        QByteArray hex;
    } vectors[] = {
        {1, "1205e6fc161dddfb14f8287977a37bcd63783cab6d92f937beb974ae29ac28af"},
        {2, "ae4d0c95af6b46d32d0adff928f06dd02a303f8ef3c251dfd6e2d85a95474c43"},
        {4096, "c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a"},
    };
    for (const auto& vector : vectors) {
        const QString stored = passwordhashStored(vector.iterations, "salt", vector.hex);
        EXPECT_EQ(kvb::CheckPassword(stored, QStringLiteral("password")), kvb::PasswordCheck::Right) << vector.iterations;
        EXPECT_EQ(kvb::CheckPassword(stored, QStringLiteral("Password")), kvb::PasswordCheck::Wrong) << vector.iterations;
    }
}

TEST(PasswordHash, NewHashesAreSaltedAndSayHowTheyWereMade)
{
    const QString first = kvb::HashPassword(QStringLiteral("7319"));
    const QString second = kvb::HashPassword(QStringLiteral("7319"));
    // The same password must give two different texts, because the salt differs. Both still check
    // as Right below, since the salt is read back from the stored text.
    EXPECT_NE(first, second);
    // Pins the count given to new hashes. Another count in a stored text still works, as the test
    // above shows with 1, 2 and 4096.
    EXPECT_TRUE(first.startsWith(QStringLiteral("pbkdf2-sha256$20000$")));
    EXPECT_TRUE(kvb::IsPasswordHash(first));
    EXPECT_FALSE(first.contains(QStringLiteral("7319")));
    EXPECT_EQ(kvb::CheckPassword(first, QStringLiteral("7319")), kvb::PasswordCheck::Right);
    EXPECT_EQ(kvb::CheckPassword(second, QStringLiteral("7319")), kvb::PasswordCheck::Right);
    EXPECT_EQ(kvb::CheckPassword(first, QStringLiteral("73190")), kvb::PasswordCheck::Wrong);
    EXPECT_EQ(kvb::CheckPassword(kvb::HashPassword(QStringLiteral("éçà")), QStringLiteral("éçà")),
              kvb::PasswordCheck::Right);
}

TEST(PasswordHash, PasswordsLeftInClearAreRecognisedForReplacement)
{
    const struct {
        QString stored;
        QString typed;
        kvb::PasswordCheck expected;
    } cases[] = {
        {QStringLiteral("secret"), QStringLiteral("secret"), kvb::PasswordCheck::RightInClear},
        {QStringLiteral("secret"), QStringLiteral("SECRET"), kvb::PasswordCheck::Wrong},
        {QStringLiteral("secret"), QStringLiteral("secre"), kvb::PasswordCheck::Wrong},
        {QStringLiteral("secret"), QString(), kvb::PasswordCheck::Wrong},
        // No password at all: nothing to hash, only an empty text opens.
        {QString(), QString(), kvb::PasswordCheck::Right},
        {QString(), QStringLiteral("x"), kvb::PasswordCheck::Wrong},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::CheckPassword(c.stored, c.typed), c.expected) << c.stored.toStdString() << "/" << c.typed.toStdString();
}

TEST(PasswordHash, DamagedHashesMatchNothing)
{
    const QString good = passwordhashStored(1, "salt", "1205e6fc161dddfb14f8287977a37bcd63783cab6d92f937beb974ae29ac28af");
    // Each entry spoils one thing in a text that would otherwise open: a count of zero, one beyond
    // a 32-bit integer, one that is no number, a digest two bytes short, a fifth part, an empty
    // salt, a salt that is not Base64. The last keeps just "pbkdf2-sha", less than the scheme's
    // name.
    const QString damaged[] = {
        QString(good).replace(QStringLiteral("$1$"), QStringLiteral("$0$")),
        QString(good).replace(QStringLiteral("$1$"), QStringLiteral("$99999999999$")),
        QString(good).replace(QStringLiteral("$1$"), QStringLiteral("$x$")),
        good.left(good.size() - 4),
        good + QStringLiteral("$extra"),
        QStringLiteral("pbkdf2-sha256$1$$") + good.section(QLatin1Char('$'), 3),
        QStringLiteral("pbkdf2-sha256$1$!!!!$") + good.section(QLatin1Char('$'), 3),
        // A hash cut by a field too short for it.
        good.left(10),
    };
    for (const QString& stored : damaged) {
        EXPECT_EQ(kvb::CheckPassword(stored, QStringLiteral("password")), kvb::PasswordCheck::Wrong) << stored.toStdString();
        // Not taken for a password in clear either.
        EXPECT_EQ(kvb::CheckPassword(stored, stored), kvb::PasswordCheck::Wrong) << stored.toStdString();
    }
}

TEST(PasswordHash, SameSecretComparesWholeTexts)
{
    EXPECT_TRUE(kvb::SameSecret("abc", "abc"));
    EXPECT_TRUE(kvb::SameSecret("", ""));
    EXPECT_FALSE(kvb::SameSecret("abc", "abd"));
    // The length 4 is given because the constructor would otherwise stop at the zero byte. A
    // trailing zero must count as a difference.
    EXPECT_FALSE(kvb::SameSecret("abc", QByteArray("abc\0", 4)));
    EXPECT_FALSE(kvb::SameSecret("", "a"));
}
