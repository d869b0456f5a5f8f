// What a coverage alert needs to go out in a test: an office holder and the accountant as
// recipients, the Chambers' directory in the regional folder for CRPCEN 7123, and the mail
// account pointed at a loopback SMTP server.
#pragma once

#include "core/records/prefs/prefs.h"
#include "core/settings/knownfolders.h"
#include "platform/os/paths/paths.h"
#include "tasks/alerts/alertrecipients.h"
#include "tests/core/loopbackmailfixture.h"
#include "tests/support/loopbackserver.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace kvbtest {

struct AlertMailSetUp {
    AlertMailSetUp()
    {
        kvb::WritePref(kvb::Pref(16), QStringLiteral("7123"));
        kvb::WritePref(kvb::Pref(435), QStringLiteral("compta@cabinet.fr"));
        kvb::WritePref(kvb::Pref(434), QStringLiteral("0"));
        kvb::AddAlertDest(QStringLiteral("notaire@etude.fr"));
        const QString regional = platform::MapPath(kvb::GetDataFolder() + QStringLiteral("Anx\\POSTE REGIO\\"));
        EXPECT_TRUE(QDir().mkpath(regional));
        QFile directory(regional + QStringLiteral("TDB_ALERTE_EMAIL_CH.TXT"));
        EXPECT_TRUE(directory.open(QIODevice::WriteOnly));
        directory.write("7\tIle-de-France\tchambre@notaires.fr\r\n");
        WriteMailKey(QStringLiteral("EMAIL"), "SmtpSender", QStringLiteral("etude@dupont.notaires.fr"));
        PointMailAt(QStringLiteral("EMAIL"), server.port());
    }

    SmtpTestServer server;
};

} // namespace kvbtest
