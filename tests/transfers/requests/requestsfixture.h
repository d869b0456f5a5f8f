// The posting office of the entry tests with what transfer requests need: the 'CDC Libre' journal
// "10" at the CDC (parameter 63), the office journal "14" (parameter 200), a reference database
// whose SAGES table knows the land-registry office "7504P01", the EDI stand-in as the component,
// the run's exchange folder and the requests folder "X:\DDV\" (X: mapped to "interop").
#pragma once

#include "core/edi/component/ediexchangefolder.h"
#include "core/places/sidedatabases.h"
#include "core/settings/globalsettings.h"
#include "platform/os/paths/paths.h"
#include "tests/core/fakeedifixture.h"
#include "tests/entry/postingdbfixture.h"

#include <QFile>

namespace kvbtest {

class TransferRequestTest : public PostingDbTest {
protected:
    void SetUp() override
    {
        PostingDbTest::SetUp();
        kvb::SetProgramIniPath(path(QStringLiteral("windows/KVB.INI")));
        InstallFakeEdi(path(QString()));
        kvb::Settings().EdiAppId = QStringLiteral("DEMO");
        kvb::Settings().BookCurrency = QStringLiteral("EUR");
        cdcLibre = addJournal("10", "51310000", "CDC LIBRE");
        db.Execute("UPDATE CPT SET BQ_CDBQ='40031', BQ_CDGUI='00001', BQ_CPT='0000000001X', BQ_CLE='12' WHERE NUM=?", {cdcLibre});
        office = addJournal("14", "54200000", "CDC OFFICE");
        db.Execute("UPDATE CPT SET BQ_CDBQ='40031' WHERE NUM=?", {office});
        kvb::WritePref(kvb::Pref::JlCdcDcn, QStringLiteral("10"));
        kvb::WritePref(kvb::Pref::JlCompteOffice, QStringLiteral("14"));
        kvb::WritePref(kvb::Pref::VersionCdcnetEdi, QStringLiteral("9.0"));
        kvb::Settings().EdiVersion = QStringLiteral("9.0");

        reference = platform::db::Database::Create(path(QStringLiteral("data/KvbRem.MDB")));
        reference.Execute("CREATE TABLE SAGES (NUM COUNTER, CODE TEXT(10), NOMCH TEXT(60), CDBQ TEXT(5), CDGUI TEXT(5), "
                          "COMPTE2 TEXT(11), CLE2 TEXT(2), IBAN_ELEC TEXT(34), BIC TEXT(11))");
        reference.Execute("INSERT INTO SAGES (CODE, NOMCH, CDBQ, CDGUI, COMPTE2, CLE2, IBAN_ELEC, BIC) VALUES "
                          "('7504P01', 'PARIS 1ER BUREAU', '30001', '00064', '00000012345', '67', "
                          "'FR76 3000 1000 6400 0001 2345 667', 'BDFEFRPPCCT')");
        kvb::SetReferenceDb(reference);

        kvb::ForgetEdiExchangeFolder();
        exchange = kvb::MakeEdiExchangeFolder(QDateTime(QDate(2026, 3, 16), QTime(9, 0)));
        platform::SetDriveFolder(QStringLiteral("X"), path(QStringLiteral("interop")));
        QDir().mkpath(path(QStringLiteral("interop/DDV")));
    }

    void TearDown() override
    {
        kvb::ForgetEdiExchangeFolder();
        platform::SetDriveFolder(QStringLiteral("X"), QString());
        kvb::SetReferenceDb({});
        reference.Close();
        kvb::SetProgramIniPath(QString());
        kvb::ResetGlobalSettings();
        PostingDbTest::TearDown();
    }

    // A file of the run's exchange folder, as the platform maps it.
    QString inExchange(const QString& name) const { return platform::MapPath(exchange) + name; }

    // A request file of the requests folder; answers its native path.
    QString addRequest(const QString& name, const QByteArray& bytes = "<demande/>")
    {
        QFile file(platform::MapPath(requests + name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    platform::db::Database reference;
    QString exchange;
    const QString requests = QStringLiteral("X:\\DDV\\");
    qint32 cdcLibre = 0, office = 0;
};

} // namespace kvbtest
