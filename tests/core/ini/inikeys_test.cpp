/*
 * Checks how keys of INI files are read as text, read as integers and written, using files made in
 * a temporary tree. Reading falls back on the caller's default when the key or the file is
 * missing, and cuts long values. Writing changes one key and leaves the other lines alone.
 */
#include "core/ini/inikeys.h"
#include "tests/support/temptree.h"

namespace {

class IniKeysTest : public kvbtest::TempTreeTest {
protected:
    QString ini() const { return path(QStringLiteral("data/TEST.INI")); }
};

TEST_F(IniKeysTest, ValuesDefaultsAndTheBufferLimit)
{
    const QString long300 = QString(300, QLatin1Char('a'));
    makeFile(QStringLiteral("data/TEST.INI"),
             "[PARAM]\r\nUSER=3\r\nEMPTY=\r\nLONG=" + long300.toLatin1() + "\r\n");
    // Key names match whatever their case. A key present with no value gives an empty string, not
    // the default "x", and 300 characters come back as the first 254.
    const struct {
        const char* key;
        QString defaultValue;
        QString expected;
    } cases[] = {
        {"USER", QStringLiteral("0"), QStringLiteral("3")},
        {"user", QStringLiteral("0"), QStringLiteral("3")},
        {"EMPTY", QStringLiteral("x"), QString()},
        {"MISSING", QStringLiteral("OUI"), QStringLiteral("OUI")},
        {"LONG", QString(), QString(254, QLatin1Char('a'))},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::ReadIniKey(QStringLiteral("PARAM"), QLatin1String(c.key), c.defaultValue, ini()), c.expected)
            << c.key;
    EXPECT_EQ(kvb::ReadIniKey(QStringLiteral("PARAM"), QStringLiteral("USER"), QStringLiteral("0"),
                              path(QStringLiteral("data/ABSENT.INI"))),
              QStringLiteral("0"));
}

TEST_F(IniKeysTest, BareFileNameIsOfTheWindowsFolder)
{
    // A name without a folder is looked up in the tree's windows folder, not in data.
    makeFile(QStringLiteral("windows/RERERERIZ.INI"), "[LOCALISATION]\r\nSERVEUR_COMPTA=S:\\x.ini\r\n");
    EXPECT_EQ(kvb::ReadIniKey(QStringLiteral("LOCALISATION"), QStringLiteral("SERVEUR_COMPTA"), QString(),
                              QStringLiteral("RERERERIZ.INI")),
              QStringLiteral("S:\\x.ini"));
}

TEST_F(IniKeysTest, ValuesReadAsIntegers)
{
    // Leading digits count, so "12abc" gives 12. Halves go to the even neighbour: 2.5 gives 2 and
    // 3.5 gives 4. Text, an empty value and 99999999 give 0, while a missing key takes the default
    // "1".
    makeFile(QStringLiteral("data/TEST.INI"),
             "[PARAM]\r\nA=12abc\r\nB=2.5\r\nC=3.5\r\nD=\r\nE=99999999\r\nF=-1\r\nG=X:\\Gestion\r\n");
    const struct {
        const char* key;
        int expected;
    } cases[] = {{"A", 12}, {"B", 2}, {"C", 4}, {"D", 0}, {"E", 0}, {"F", -1}, {"G", 0}, {"MISSING", 1}};
    for (const auto& c : cases)
        EXPECT_EQ(kvb::ReadIniKeyNumber(QStringLiteral("PARAM"), QLatin1String(c.key), QStringLiteral("1"), ini()),
                  c.expected)
            << c.key;
}

TEST_F(IniKeysTest, WriteKeepsTheRestAndNeverRaises)
{
    makeFile(QStringLiteral("data/TEST.INI"), "; poste\r\n[PARAM]\r\nUSER=3\r\n");
    kvb::WriteIniKey(QStringLiteral("PARAM"), QStringLiteral("TRACE"), QStringLiteral("1"), ini());
    // Section and key are found despite the lower case, and the file keeps its own spelling: the
    // line becomes USER=4 in place, before the added TRACE.
    kvb::WriteIniKey(QStringLiteral("param"), QStringLiteral("user"), QStringLiteral("4"), ini());
    EXPECT_EQ(fileBytes(QStringLiteral("data/TEST.INI")), "; poste\r\n[PARAM]\r\nUSER=4\r\nTRACE=1\r\n");
    // The folder does not exist, so the write cannot succeed; the caller must not get an exception
    // for it.
    EXPECT_NO_THROW(kvb::WriteIniKey(QStringLiteral("PARAM"), QStringLiteral("USER"), QStringLiteral("1"),
                                     path(QStringLiteral("data/no such folder/KVB.INI"))));
}

} // namespace
