/*
 * Checks how the mail settings are installed into Anx\ftpcom.ini and read back for the office's
 * account. Installation fills in the keys that are absent and leaves the present ones alone, so an
 * office's own values survive it. The tests write keys with WriteMailKey and compare the fields
 * that ReadOfficeMailSettings returns. They use a temporary data folder, which holds no account
 * until InstallMailSettings is called.
 */
#include "core/mail/mailsettings.h"

#include "core/ini/inikeys.h"

#include "tests/support/temptree.h"
#include "tests/core/loopbackmailfixture.h"

#include <QFile>

namespace {

class MailSettingsTest : public kvbtest::TempTreeTest {};

TEST_F(MailSettingsTest, TheShippedSettingsGiveTheMakersAccountAndTheOfficesKeysStay)
{
    EXPECT_TRUE(kvb::ReadOfficeMailSettings().SmtpPassword.isEmpty()) << "no account in the program itself";
    ASSERT_TRUE(kvb::InstallMailSettings(path(QStringLiteral("data"))));
    const kvb::MailSettings settings = kvb::ReadOfficeMailSettings();
    EXPECT_FALSE(settings.SmtpHost.isEmpty());
    EXPECT_EQ(settings.SmtpPort, 25);
    EXPECT_EQ(settings.Security, kvb::SmtpSecurity::None);
    EXPECT_EQ(settings.SmtpUsername, QStringLiteral("zud"));
    EXPECT_EQ(settings.SmtpPassword, QStringLiteral("qiv"));
    EXPECT_TRUE(settings.SmtpLoginDomain.isEmpty());
    EXPECT_TRUE(settings.SmtpAuthMethod.isEmpty());

    // An office's file of its own: its keys, even emptied, stay; the missing ones are added.
    QFile::remove(kvb::MailSettingsIniPath());
    kvbtest::WriteMailKey(QStringLiteral("CSN"), "Conjoncture", QStringLiteral("csn@notaires.fr"));
    // A key that is present but empty counts as the office's choice. Were it treated as missing,
    // the installation would bring back a host the office had removed.
    kvbtest::WriteMailKey(QStringLiteral("EMAIL"), "SmtpHost", QString());
    kvbtest::WriteMailKey(QStringLiteral("EMAIL"), "SmtpPassword", QStringLiteral("secret"));
    ASSERT_TRUE(kvb::InstallMailSettings(path(QStringLiteral("data"))));
    const kvb::MailSettings office = kvb::ReadOfficeMailSettings();
    EXPECT_TRUE(office.SmtpHost.isEmpty());
    EXPECT_EQ(office.SmtpPassword, QStringLiteral("secret"));
    // The user name was not in the office's file, so it comes from the installation, next to the
    // password the office had set.
    EXPECT_EQ(office.SmtpUsername, QStringLiteral("zud"));
    // A section that has nothing to do with sending must come through the installation unchanged.
    EXPECT_EQ(kvb::ReadIniKey(QStringLiteral("CSN"), QStringLiteral("Conjoncture"), QString(), kvb::MailSettingsIniPath()),
              QStringLiteral("csn@notaires.fr"));
}

TEST_F(MailSettingsTest, KeysOfFtpcomIniWin)
{
    EXPECT_EQ(kvb::MailSettingsIniPath(), path(QStringLiteral("data/Anx/ftpcom.ini")));
    ASSERT_TRUE(kvb::InstallMailSettings(path(QStringLiteral("data"))));
    kvbtest::WriteMailKey(QStringLiteral("EMAIL"), "SmtpHost", QStringLiteral("mail.etude.fr"));
    kvbtest::WriteMailKey(QStringLiteral("EMAIL"), "SmtpPort", QStringLiteral("587"));
    kvbtest::WriteMailKey(QStringLiteral("EMAIL"), "SmtpSecurity", QStringLiteral("2"));
    kvbtest::WriteMailKey(QStringLiteral("EMAIL"), "SmtpPassword", QStringLiteral("secret"));
    // The same key in another section has another value: reading the office's account must still
    // give 2, which is StartTls.
    kvbtest::WriteMailKey(QStringLiteral("ERRORDUMP"), "SmtpSecurity", QStringLiteral("0"));
    const kvb::MailSettings office = kvb::ReadOfficeMailSettings();
    EXPECT_EQ(office.SmtpHost, QStringLiteral("mail.etude.fr"));
    EXPECT_EQ(office.SmtpPort, 587);
    EXPECT_EQ(office.Security, kvb::SmtpSecurity::StartTls);
    EXPECT_EQ(office.SmtpPassword, QStringLiteral("secret"));
    EXPECT_EQ(office.SmtpUsername, QStringLiteral("zud"));
}

} // namespace
