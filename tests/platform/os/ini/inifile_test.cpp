/*
 * Tests INI files at two levels. The IniDocument tests work on text in memory: parse() splits it
 * into lines, value() looks a key up, setValue() and removeKey() edit lines, values() builds an
 * index for many look-ups, and text() gives the result back. The IniFile tests go through
 * functions named after the Windows profile calls, which read or rewrite a file in a temporary
 * tree. Throughout, names match whatever their case, and the first of repeated sections or keys is
 * the one that counts.
 */
#include "platform/os/ini/inidocument.h"
#include "platform/os/ini/inifile.h"
#include "platform/vb/variant/error.h"

#include "tests/support/childprocess.h"
#include "tests/support/temptree.h"

#include <climits>

namespace {

// One sample holds the odd forms side by side: blanks around names and values, a commented-out
// key, paired and unpaired quotes, an empty value, a line without an equals sign, and a second
// [Param] whose User=9 must stay hidden behind User = 3.
const char* const iniSample =
    "; Réglages du poste\r\n"
    "[PARAM]\r\n"
    "User = 3 \r\n"
    "  Trace=0\r\n"
    "; NUMLCR=2\r\n"
    "Chemin=\"  C:\\Compta\\  \"\r\n"
    "Quote='x'\r\n"
    "Half=\"x\r\n"
    "Vide=\r\n"
    "sans egal\r\n"
    "\r\n"
    "[Param]\r\n"
    "User=9\r\n"
    "[ GESTION_TALVO ]\r\n"
    "DTCOMPTA=20240131\r\n";

TEST(IniDocument, ReadsAsWindowsDoes)
{
    const platform::IniDocument document = platform::IniDocument::parse(QString::fromUtf8(iniSample));
    struct Case {
        const char* section;
        const char* key;
        std::optional<QString> value;
    };
    // nullopt means that no such key exists, whereas Vide= exists with an empty value. A quote is
    // removed only as one of a pair: 'x' gives x, but "x keeps its quote.
    const Case cases[] = {
        {"param", "USER", QStringLiteral("3")},          // trimmed, first section of that name wins
        {"PARAM", "trace", QStringLiteral("0")},
        {"PARAM", "NUMLCR", std::nullopt},               // a comment is no key
        {"PARAM", "Chemin", QStringLiteral("  C:\\Compta\\  ")}, // quotes removed, no unescaping
        {"PARAM", "Quote", QStringLiteral("x")},
        {"PARAM", "Half", QStringLiteral("\"x")},
        {"PARAM", "Vide", QString()},
        {"PARAM", "sans egal", std::nullopt},
        {"gestion_talvo", "dtcompta", QStringLiteral("20240131")},
        {"GESTION_VARDO", "DTCOMPTA", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(document.value(QLatin1String(c.section), QLatin1String(c.key)), c.value) << c.section << "/" << c.key;
    // Names come back trimmed, in file order and in the case of their first appearance; the second
    // [Param] adds neither a section nor a key.
    EXPECT_EQ(document.sections(), QStringList({"PARAM", "GESTION_TALVO"}));
    EXPECT_EQ(document.keys(QStringLiteral("Param")), QStringList({"User", "Trace", "Chemin", "Quote", "Half", "Vide"}));
}

// Indexed all at once, a document answers as value() does for every section and key it holds,
// whatever the case they are asked in.
TEST(IniDocument, AllValuesAgreeWithEachLookUp)
{
    // The names are asked for in lower and upper case on purpose, so the index must fold case
    // exactly as the document does.
    const platform::IniDocument document = platform::IniDocument::parse(QString::fromUtf8(iniSample));
    const platform::IniValues values = document.values();
    EXPECT_EQ(values.sections(), document.sections());
    for (const QString& section : document.sections()) {
        for (const QString& key : document.keys(section)) {
            EXPECT_EQ(values.value(section.toLower(), key.toUpper()), document.value(section, key)) << key.toStdString();
            EXPECT_EQ(values.section(section).value(key.toLower()), document.value(section, key)) << key.toStdString();
        }
    }
    // The index returns a plain string, so a missing key and an empty value look alike here;
    // exists() on the section tells whether the section itself is there.
    EXPECT_EQ(values.value(u"PARAM", u"NUMLCR"), QString());
    EXPECT_EQ(values.value(u"PARAM", u"sans egal"), QString());
    EXPECT_FALSE(values.section(u"GESTION_VARDO").exists());
    EXPECT_EQ(values.value(u"GESTION_VARDO", u"DTCOMPTA"), QString());
}

// The index is built from the lines as edited, accented names found whatever their case, and the
// first of duplicate keys holds as it does for value().
TEST(IniDocument, ValuesFollowEditsAndDuplicates)
{
    platform::IniDocument document = platform::IniDocument::parse(
        QStringLiteral("[Gérance]\r\nClé=1\r\nCLÉ=2\r\n[Autre]\r\nA=1"));
    // The value is stored with its blanks and quotes and loses them on reading, so the index must
    // clean it as value() does and return changé.
    document.setValue(QStringLiteral("AUTRE"), QStringLiteral("a"), QStringLiteral("  \"changé\"  "));
    document.setValue(QStringLiteral("Nouvelle"), QStringLiteral("B"), QStringLiteral("2"));
    const platform::IniValues values = document.values();
    // Case folding has to reach beyond ASCII: É and é are the same letter in section and key
    // names.
    EXPECT_EQ(values.value(u"GÉRANCE", u"clé"), QStringLiteral("1"));
    EXPECT_EQ(document.value(QStringLiteral("GÉRANCE"), QStringLiteral("clé")), QStringLiteral("1"));
    EXPECT_EQ(values.value(u"autre", u"A"), QStringLiteral("changé"));
    EXPECT_EQ(values.value(u"NOUVELLE", u"b"), QStringLiteral("2"));
    EXPECT_EQ(values.sections(), QStringList({"Gérance", "Autre", "Nouvelle"}));
}

// A section of many keys is found by name rather than in order: it answers as a short one does.
TEST(IniDocument, ValuesOfALongSection)
{
    QString text = QStringLiteral("[Liste]\r\n");
    // arg() replaces both %1 marks, so n = 7 gives the line Cle7=7.
    for (int n = 1; n <= 100; ++n)
        text += QStringLiteral("Cle%1=%1\r\n").arg(n);
    // Two decoys follow the hundred keys: a second CLE50 in the same section and a second section
    // of the same name. Neither may replace the first value found.
    text += QStringLiteral("CLE50=doublon\r\n[LISTE]\r\nCle1=autre\r\n");
    const platform::IniDocument document = platform::IniDocument::parse(text);
    const platform::IniValues values = document.values();
    // The loop runs one past the last key, so that 101 checks a missing name as well; value_or()
    // turns the document's nullopt into the empty string the index gives.
    for (int n = 1; n <= 101; ++n) {
        const QString key = QStringLiteral("cLE%1").arg(n);
        EXPECT_EQ(values.value(u"liste", key), document.value(QStringLiteral("liste"), key).value_or(QString())) << n;
    }
    EXPECT_EQ(values.value(u"LISTE", u"cle50"), QStringLiteral("50"));
    EXPECT_EQ(values.value(u"LISTE", u"cle1"), QStringLiteral("1"));
    EXPECT_EQ(values.value(u"LISTE", u"cle101"), QString());
}

TEST(IniDocument, EditsTouchOnlyTheirLines)
{
    platform::IniDocument document = platform::IniDocument::parse(
        QStringLiteral("; tête\n[Param]\nUser=3\n; note\nTrace=0\n\n[Autre]\nA=1\n"));
    // An existing key keeps its own spelling: asked as USER, the line becomes User=4, not USER=4.
    document.setValue(QStringLiteral("PARAM"), QStringLiteral("USER"), QStringLiteral("4"));
    // A new key goes after the section's last line that is not blank, so the empty line before
    // [Autre] still separates the two sections.
    document.setValue(QStringLiteral("param"), QStringLiteral("NOUVEAU"), QStringLiteral("x"));
    // An unknown section is added at the end with an empty line before it. text() ends each line
    // with CR LF, although the input had LF alone.
    document.setValue(QStringLiteral("Ajout"), QStringLiteral("Cle"), QStringLiteral("v"));
    EXPECT_EQ(document.text(), QStringLiteral("; tête\r\n[Param]\r\nUser=4\r\n; note\r\nTrace=0\r\nNOUVEAU=x\r\n\r\n"
                                              "[Autre]\r\nA=1\r\n\r\n[Ajout]\r\nCle=v\r\n"));

    // The result tells whether a line was removed, so the second call, which finds nothing,
    // returns false and leaves the text as it is.
    EXPECT_TRUE(document.removeKey(QStringLiteral("PARAM"), QStringLiteral("trace")));
    EXPECT_FALSE(document.removeKey(QStringLiteral("PARAM"), QStringLiteral("trace")));
    EXPECT_EQ(document.text(), QStringLiteral("; tête\r\n[Param]\r\nUser=4\r\n; note\r\nNOUVEAU=x\r\n\r\n"
                                              "[Autre]\r\nA=1\r\n\r\n[Ajout]\r\nCle=v\r\n"));
}

// Edits of a file of mixed line ends, a repeated section and a last line without its end: the
// text written back, value() and a new index agree; an index taken before keeps what it read.
TEST(IniDocument, EditsOfMixedLinesAgreeEverywhere)
{
    platform::IniDocument document =
        platform::IniDocument::parse(QStringLiteral("[A]\rk=1\n[B]\r\nk=\"2\"\r\n; c=3\n[a]\nk=9\nx=4"));
    // Taken before the edits and compared again at the end: the index must hold its own view of
    // the values, not follow the document.
    const platform::IniValues before = document.values();
    // x exists only in the later [a], which look-ups do not reach. The edit therefore adds x=5 to
    // the first [A] and leaves x=4 alone; changing that line would write a value nobody could read
    // back.
    document.setValue(QStringLiteral("a"), QStringLiteral("x"), QStringLiteral("5"));
    document.setValue(QStringLiteral("B"), QStringLiteral("K"), QStringLiteral("6"));
    // With k gone from the first [A], the k=9 of the later [a] must not take its place.
    EXPECT_TRUE(document.removeKey(QStringLiteral("A"), QStringLiteral("k")));
    document.setValue(QStringLiteral("C"), QStringLiteral("z"), QStringLiteral("7"));
    EXPECT_EQ(document.text(), QStringLiteral("[A]\r\nx=5\r\n[B]\r\nk=6\r\n; c=3\r\n[a]\r\nk=9\r\nx=4\r\n\r\n[C]\r\nz=7\r\n"));
    // Parsing the written text and writing it again changes nothing, so repeated saves do not pile
    // up blank lines or line ends.
    EXPECT_EQ(platform::IniDocument::parse(document.text()).text(), document.text());

    const platform::IniValues after = document.values();
    // value is what the document and the new index must give after the edits; before is what the
    // old index must still give, with an empty string where the key was absent.
    const struct {
        const char* section;
        const char* key;
        std::optional<QString> value;
        const char* before;
    } cases[] = {
        {"A", "k", std::nullopt, "1"}, // the later [a] is never read
        {"A", "x", QStringLiteral("5"), ""},
        {"B", "k", QStringLiteral("6"), "2"},
        {"B", "c", std::nullopt, ""},
        {"C", "z", QStringLiteral("7"), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        const QString section = QLatin1String(c.section);
        const QString key = QLatin1String(c.key);
        EXPECT_EQ(document.value(section, key), c.value);
        EXPECT_EQ(after.value(section, key), c.value.value_or(QString()));
        EXPECT_EQ(before.value(section, key), QLatin1String(c.before));
    }
    EXPECT_EQ(after.sections(), QStringList({"A", "B", "C"}));
}

TEST(IniDocument, RefusesWhatWouldBreakTheLines)
{
    // Each triple would be read back as something else. A bracket ends the section name early, an
    // equals sign in a key moves the start of the value, a leading ; makes a comment, a leading [
    // a section header, and a line break in a value would start a line of its own.
    const char* const triples[][3] = {
        {"PARAM]x", "k", "v"}, {"", "k", "v"}, {"P\nQ", "k", "v"},
        {"PARAM", "a=b", "v"}, {"PARAM", "", "v"}, {"PARAM", ";k", "v"}, {"PARAM", "[k", "v"},
        {"PARAM", "k", "v\r\n[INJECTE]"},
    };
    for (const auto& t : triples) {
        // A new document for each triple keeps the cases independent of one another.
        platform::IniDocument document;
        try {
            document.setValue(QLatin1String(t[0]), QLatin1String(t[1]), QLatin1String(t[2]));
            ADD_FAILURE() << t[0] << "/" << t[1] << "/" << t[2] << " accepted";
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.number(), platform::err::InvalidProcedureCall);
        }
    }
}

using IniFile = kvbtest::TempTreeTest;

TEST_F(IniFile, RoundTripInTheWindowsFolderInWindows1252WithCrLf)
{
    // A name without a folder goes to the Windows folder. The second call spells both file and
    // section in another case, and must add to the same file and section instead of creating new
    // ones.
    platform::WritePrivateProfileString(QStringLiteral("Param"), QStringLiteral("Gerance"), QStringLiteral("WEX Gérance €"),
                                        QStringLiteral("KVB.INI"));
    platform::WritePrivateProfileString(QStringLiteral("PARAM"), QStringLiteral("user"), QStringLiteral("3"),
                                        QStringLiteral("kvb.ini"));
    EXPECT_EQ(fileBytes(QStringLiteral("windows/KVB.INI")), QByteArray("[Param]\r\nGerance=WEX G\xE9rance \x80\r\nuser=3\r\n"));
    EXPECT_EQ(platform::GetPrivateProfileString(QStringLiteral("param"), QStringLiteral("GERANCE"), QString(),
                                                QStringLiteral("Kvb.ini")),
              QStringLiteral("WEX Gérance €"));
    // The default is returned for a key that is absent, and likewise below for a file that is
    // absent; reading must not create that file.
    EXPECT_EQ(platform::GetPrivateProfileString(QStringLiteral("PARAM"), QStringLiteral("absent"), QStringLiteral("défaut"),
                                                QStringLiteral("KVB.INI")),
              QStringLiteral("défaut"));
    EXPECT_EQ(platform::GetPrivateProfileString(QStringLiteral("PARAM"), QStringLiteral("USER"), QStringLiteral("0"),
                                                QStringLiteral("AUTRE.INI")),
              QStringLiteral("0"));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("windows/AUTRE.INI"))));
}

TEST_F(IniFile, WriteKeepsTheOtherLinesCommentsAndOrder)
{
    // The input has LF line ends, and one write turns the whole file to CR LF. Apart from that,
    // the comment, the blank line and the order of the sections stay.
    makeFile(QStringLiteral("data/Offices/Offices.txt"), "; liste des offices\n[PARAM]\nNBRE=1\n\n[OFFICE_01]\nCRPCEN=1234\n");
    const QString file = path(QStringLiteral("data/Offices/Offices.txt"));
    platform::WritePrivateProfileString(QStringLiteral("param"), QStringLiteral("nbre"), QStringLiteral("2"), file);
    platform::WritePrivateProfileString(QStringLiteral("OFFICE_02"), QStringLiteral("CRPCEN"), QStringLiteral("5678"), file);
    EXPECT_EQ(fileBytes(QStringLiteral("data/Offices/Offices.txt")),
              QByteArray("; liste des offices\r\n[PARAM]\r\nNBRE=2\r\n\r\n[OFFICE_01]\r\nCRPCEN=1234\r\n\r\n"
                         "[OFFICE_02]\r\nCRPCEN=5678\r\n"));
    EXPECT_EQ(platform::GetPrivateProfileSectionNames(file), QStringList({"PARAM", "OFFICE_01", "OFFICE_02"}));
    EXPECT_EQ(platform::GetPrivateProfileKeys(QStringLiteral("office_01"), file), QStringList({"CRPCEN"}));
}

TEST_F(IniFile, ReadLimitCutsToTheBufferLessOne)
{
    const QString file = path(QStringLiteral("windows/KVB.INI"));
    const QString longValue(300, QLatin1Char('x'));
    platform::WritePrivateProfileString(QStringLiteral("PARAM"), QStringLiteral("LONG"), longValue, file);
    EXPECT_EQ(platform::GetPrivateProfileString(QStringLiteral("PARAM"), QStringLiteral("LONG"), QString(), file), longValue);
    // The size counts the closing null of the Windows call, so 255 leaves 254 characters. Without
    // a size the value comes whole, and the default is cut by the same rule: abc with size 3 gives
    // ab.
    EXPECT_EQ(platform::GetPrivateProfileString(QStringLiteral("PARAM"), QStringLiteral("LONG"), QString(), file, 255),
              QString(254, QLatin1Char('x')));
    EXPECT_EQ(platform::GetPrivateProfileString(QStringLiteral("PARAM"), QStringLiteral("NONE"), QStringLiteral("abc"), file, 3),
              QStringLiteral("ab"));
}

TEST_F(IniFile, IntegersReadTheLeadingNumber)
{
    makeFile(QStringLiteral("windows/KVB.INI"),
             "[P]\nA=12\nB= 42abc\nC=-7\nD=abc\nE=\nF=99999999999\nG=+5\n");
    // Text without a number gives 0, but an empty value or a missing key gives the default, here
    // -1. Reading skips leading blanks and stops at the first character that is no digit, so "
    // 42abc" is 42; a number too large for an int stops at INT_MAX.
    const struct {
        const char* key;
        int expected;
    } cases[] = {{"A", 12}, {"B", 42}, {"C", -7}, {"D", 0}, {"E", -1}, {"F", INT_MAX}, {"G", 5}, {"MISSING", -1}};
    for (const auto& c : cases)
        EXPECT_EQ(platform::GetPrivateProfileInt(QStringLiteral("p"), QLatin1String(c.key), -1, QStringLiteral("KVB.INI")),
                  c.expected)
            << c.key;
}

TEST_F(IniFile, RewritingKeepsPermissionsAndSymbolicLinks)
{
    makeFile(QStringLiteral("data/real.ini"), "[A]\nk=1\n");
    const QString real = path(QStringLiteral("data/real.ini"));
    const QString link = path(QStringLiteral("windows/KVB.INI"));
    ASSERT_TRUE(QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    // The INI name leads to a link, so the write has to reach the file behind it. Replacing the
    // link by a new file would leave data/real.ini with its old value.
    ASSERT_TRUE(QFile::link(real, link));
    platform::WritePrivateProfileString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("2"), QStringLiteral("KVB.INI"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(fileBytes(QStringLiteral("data/real.ini")), QByteArray("[A]\r\nk=2\r\n"));
    // Qt also reports the rights of the current user as separate flags, so only the nine owner,
    // group and other bits are compared.
    const QFile::Permissions modeBits = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
        | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    EXPECT_EQ(QFile::permissions(real) & modeBits, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
}

TEST_F(IniFile, WritingIntoAMissingFolderRaisesPathNotFound)
{
    // Writing creates a missing file but not a missing folder.
    try {
        platform::WritePrivateProfileString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("1"),
                                            path(QStringLiteral("data/absent/x.ini")));
        ADD_FAILURE() << "no error";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.number(), platform::err::PathNotFound);
    }
}

// Each write reads the file, changes it and writes it whole, so without a lock between processes
// one writer could put back a text lacking the key the other has just added. The file does not
// exist at first, which puts its creation under the same test.
TEST_F(IniFile, TwoProcessesWritingAtOnceLoseNothing)
{
    const QString file = path(QStringLiteral("data/GESTION.INI"));
    constexpr int writes = 40;
    // The two processes use different prefixes, USER and USER_ECR, so no key is written twice and
    // 40 writes each must leave exactly 80 keys.
    const auto writeKeys = [file](const QString& prefix) {
        for (int i = 0; i < writes; ++i)
            platform::WritePrivateProfileString(QStringLiteral("GESTION_TALVO"), prefix + QString::number(i),
                                                QString::number(i), file);
    };
    kvbtest::ChildProcess child([&](const kvbtest::ChildChannel& channel) {
        // The child waits here for the byte sent by the parent, so that both loops run at about
        // the same time instead of one after the other.
        channel.receive();
        writeKeys(QStringLiteral("USER"));
        return 0;
    });
    ASSERT_TRUE(child.started());
    child.channel().send('g');
    writeKeys(QStringLiteral("USER_ECR"));
    // The keys are read only after the child has ended, when its last write is done.
    ASSERT_EQ(child.wait(), 0);

    const QStringList keys = platform::GetPrivateProfileKeys(QStringLiteral("GESTION_TALVO"), file);
    EXPECT_EQ(keys.size(), 2 * writes);
    for (int i = 0; i < writes; ++i) {
        for (const char* prefix : {"USER", "USER_ECR"})
            EXPECT_TRUE(keys.contains(QLatin1String(prefix) + QString::number(i))) << prefix << i;
    }
}

} // namespace
