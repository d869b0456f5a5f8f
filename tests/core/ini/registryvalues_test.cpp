/*
 * Writes values to the test registry, then reads them back through kvb::ReadRegValue, which takes
 * a root number, a key path and a value name. One marker string stands for every failed read in
 * the table, whether the root, the key or the value is missing or the value cannot be returned.
 */
#include "core/ini/registryvalues.h"
#include "tests/core/workstationfixture.h"

namespace {

using RegistryValuesTest = kvbtest::WorkstationTest;

// A string of one NUL character, which differs from an empty QString; a caller testing isEmpty()
// would miss it.
const QString kRegistryTestUnreadable(QChar(0));

TEST_F(RegistryValuesTest, ReadingAsTheSystemsBufferAllows)
{
    const QString browserKey = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\http\\shell\\open\\command");
    // The empty name designates the key's default value.
    platform::WriteRegistryString(browserKey, QString(), QStringLiteral("\"C:\\Firefox\\firefox.exe\" -osint"));
    platform::WriteRegistryString(QStringLiteral("HKCU\\Software\\PDFCreator\\Program"), QStringLiteral("AutosaveFilename"),
                                  QStringLiteral("<Title>"));
    platform::WriteRegistryString(QStringLiteral("HKCU\\Software\\Test"), QStringLiteral("Empty"), QString());
    // The longest text that can be read has 254 characters. One more makes the read fail, with no
    // shortened text returned.
    platform::WriteRegistryString(QStringLiteral("HKCU\\Software\\Test"), QStringLiteral("Fits"), QString(254, 'a'));
    platform::WriteRegistryString(QStringLiteral("HKCU\\Software\\Test"), QStringLiteral("TooLong"), QString(255, 'a'));
    platform::WriteRegistryDword(QStringLiteral("HKCU\\Software\\Test"), QStringLiteral("Number"), 42);
    // Paths and names match whatever their case. An empty string and a number exist in the
    // registry yet count as unreadable. "Fits" was written under the current user, so the same
    // path under the local machine finds nothing.
    const struct {
        qint32 root;
        const char* keyPath;
        const char* name;
        QString expected;
    } cases[] = {
        {kvb::HKEY_LOCAL_MACHINE, "SOFTWARE\\Classes\\http\\shell\\open\\command", "",
         QStringLiteral("\"C:\\Firefox\\firefox.exe\" -osint")},
        {kvb::HKEY_CURRENT_USER, "software\\pdfcreator\\program", "autosavefilename", QStringLiteral("<Title>")},
        {kvb::HKEY_CURRENT_USER, "Software\\Test", "Fits", QString(254, 'a')},
        {kvb::HKEY_CURRENT_USER, "Software\\Test", "TooLong", kRegistryTestUnreadable},
        {kvb::HKEY_CURRENT_USER, "Software\\Test", "Empty", kRegistryTestUnreadable},
        {kvb::HKEY_CURRENT_USER, "Software\\Test", "Number", kRegistryTestUnreadable},
        {kvb::HKEY_CURRENT_USER, "Software\\Test", "Missing", kRegistryTestUnreadable},
        {kvb::HKEY_CURRENT_USER, "Software\\Absent", "Fits", kRegistryTestUnreadable},
        {kvb::HKEY_LOCAL_MACHINE, "Software\\Test", "Fits", kRegistryTestUnreadable},
        {12345, "Software\\Test", "Fits", kRegistryTestUnreadable},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::ReadRegValue(c.root, QLatin1String(c.keyPath), QLatin1String(c.name)), c.expected)
            << c.keyPath << " " << c.name;
}

} // namespace
