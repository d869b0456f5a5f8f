/*
 * Tests the registry functions, which keep their values in a file chosen with SetRegistryFile.
 * Each test points them to a file of its own temporary tree, writes under a key path beginning
 * with a root name, and reads the values back.
 */
#include "platform/os/ini/registry.h"
#include "platform/vb/variant/error.h"

#include "tests/support/temptree.h"

namespace {

class Registry : public kvbtest::TempTreeTest {
protected:
    void SetUp() override
    {
        // The base class goes first, since path() names a place in the tree it sets up.
        kvbtest::TempTreeTest::SetUp();
        platform::SetRegistryFile(path(QStringLiteral("config/registry.ini")));
    }

    void TearDown() override
    {
        // The chosen file outlives the fixture object, so it is cleared before the tree goes.
        platform::SetRegistryFile(QString());
        kvbtest::TempTreeTest::TearDown();
    }
};

const QString registryKey = QStringLiteral("HKEY_CURRENT_USER\\Software\\Bremodin\\Kvb");

TEST_F(Registry, StringsComeBackWhateverTheCaseOfKeysAndNamesAndADwordIsNoString)
{
    platform::WriteRegistryString(registryKey, QStringLiteral("InstallPath"), QStringLiteral("C:\\Program Files\\Kvb"));
    platform::WriteRegistryDword(registryKey, QStringLiteral("Count"), 0xFFFFFFFFu);
    EXPECT_EQ(platform::RegistryFile(), path(QStringLiteral("config/registry.ini")));
    // HKCU stands for HKEY_CURRENT_USER, and a final backslash on the key makes no difference.
    EXPECT_EQ(platform::ReadRegistryString(QStringLiteral("hkcu\\software\\BREMODIN\\kvb\\"), QStringLiteral("installpath")),
              QStringLiteral("C:\\Program Files\\Kvb"));
    // Count exists, but as a number; the string reader answers nullopt, as it does for a missing
    // name.
    EXPECT_EQ(platform::ReadRegistryString(registryKey, QStringLiteral("Count")), std::nullopt);
    EXPECT_EQ(platform::ReadRegistryString(registryKey, QStringLiteral("Absent")), std::nullopt);
    EXPECT_EQ(platform::ReadRegistryString(QStringLiteral("HKLM\\Software\\Bremodin\\Kvb"), QStringLiteral("InstallPath")),
              std::nullopt);
}

TEST_F(Registry, AnyNameAndValueSurvive)
{
    // These names and values hold characters with a meaning in an INI file, such as =, ;, [,
    // quotes, outer blanks and line breaks, or lie outside Windows-1252. The nameless value and
    // the one named @ must stay distinct.
    const std::pair<QString, QString> values[] = {
        {QString(), QStringLiteral("valeur par défaut")},
        {QStringLiteral("@"), QStringLiteral("arobase")},
        {QStringLiteral("a=b"), QStringLiteral("x=y")},
        {QStringLiteral(" blancs "), QStringLiteral("  entourée de blancs  ")},
        {QStringLiteral(";pas un commentaire"), QStringLiteral("\"entre guillemets\"")},
        {QStringLiteral("[crochet"), QStringLiteral("100 %")},
        {QStringLiteral("50727"), QStringLiteral("deux\r\nlignes")},
        {QStringLiteral("vide"), QString()},
        {QStringLiteral("œ€"), QStringLiteral("中文")},
    };
    // Everything is written before anything is read, so two names stored under one key would show.
    for (const auto& [name, value] : values)
        platform::WriteRegistryString(registryKey, name, value);
    for (const auto& [name, value] : values)
        EXPECT_EQ(platform::ReadRegistryString(registryKey, name), value) << name.toStdString();
}

TEST_F(Registry, UnknownRootRaises)
{
    // An empty key and a key that starts below a root are refused like an unknown root.
    for (const char* key : {"HKEY_NOWHERE\\Software", "", "Software\\Bremodin"}) {
        try {
            platform::ReadRegistryString(QLatin1String(key), QStringLiteral("x"));
            ADD_FAILURE() << key << " accepted";
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.number(), platform::err::InvalidProcedureCall);
        }
    }
}

} // namespace
