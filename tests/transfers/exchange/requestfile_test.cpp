#include "transfers/exchange/requestfile.h"

#include "core/edi/component/edigateway.h"
#include "transfers/rowfields.h"
#include "core/places/sidedatabases.h"
#include "tests/transfers/transfersdbfixture.h"

namespace {

using kvbtest::TransferRow;

class RequestFileTest : public kvbtest::TransfersDbTest {
protected:
    void SetUp() override
    {
        TransfersDbTest::SetUp();
        kvb::WritePref(kvb::Pref::VersionCdcnetEdi, QStringLiteral("9.25"));
        kvb::Settings().EdiVersion = QStringLiteral("9.25");
    }

    void version(const char* text)
    {
        kvb::WritePref(kvb::Pref::VersionCdcnetEdi, QLatin1String(text));
        kvb::Settings().EdiVersion = QLatin1String(text);
    }

    qint32 single(double amount = 1234.5)
    {
        const qint32 num = addTransfer(TransferRow{.mt = amount, .benef = "SCI LES <TILLEULS> & FILS", .iban = "FR76 3000 2005 5000 0015 7841 Z25"});
        db.Execute("UPDATE VIREMENTS SET LIB='VENTE DUPONT / MARTIN', BIC='CRLYFRPP', PAYSBENEF='FR', FORMAT=1, DTCREA=?, DTEFFET=? "
                   "WHERE NUM=?",
                   {QDateTime(QDate(2026, 3, 12), QTime(9, 30, 15)), QDateTime(QDate(2026, 3, 17), QTime(0, 0)), num});
        return num;
    }

    // Three beneficiaries of one list transfer.
    qint32 list()
    {
        const char* const ibans[] = {"FR7630002005500000157841Z25", "FR76 1027 8060 0000 0203 4560 133", "DE89370400440532013000"};
        const char* const names[] = {"DUPONT JEAN", "MARTIN / PAUL", "SCHMIDT GMBH"};
        const char* const bics[] = {"CRLYFRPP", "CMCIFR2A", "COBA DE FF"};
        qint32 head = 0;
        for (int i = 0; i < 3; ++i) {
            const qint32 num = addTransfer(TransferRow{.noEdi = 7, .mt = 100.0 * (i + 1) + 0.25, .benef = names[i], .iban = ibans[i], .indice = i + 1});
            db.Execute("UPDATE VIREMENTS SET MULTI=1, TOT=600.75, LIB='PARTAGE SUCCESSION', BIC=?, PAYSBENEF=?, FORMAT=1, DTCREA=?, "
                       "DTEFFET=? WHERE NUM=?",
                       {bics[i], i == 2 ? "DE" : "FR", QDateTime(QDate(2026, 3, 12), QTime(9, 30, 15)),
                        QDateTime(QDate(2026, 3, 17), QTime(0, 0)), num});
            head = head == 0 ? num : head;
        }
        return head;
    }

    // The request file as the component received it.
    QByteArray sent(qint32 num, qint32 noEdi, const QString& minimal = QString(), const char* verb = "VRT")
    {
        const QString file = kvb::GenereIniVrt({num, noEdi, minimal, now}, validators);
        kvb::RunEdiCommand(kvb::EdiCommand(QLatin1String(verb)), file);
        return bytes(inExchange(QStringLiteral("FAKEEDI-%1-%2.TXT").arg(++runs).arg(QLatin1String(verb))));
    }

    kvb::ValidatorList validators;
    int runs = 0;
};

TEST_F(RequestFileTest, ASingleSepaTransferKeyByKey)
{
    const qint32 num = single();
    db.Execute("UPDATE VIREMENTS SET NOMDOINI='L''ETUDE', CODENATPMT='SUPP', LIBNATPMT='FOURNISSEUR #1', NOMBENEFULT='M. DUPONT' "
               "WHERE NUM=?",
               {num});
    const QString hab = path("hab.ini");
    platform::WritePrivateProfileString("EXE", "EXERESULT", "OK", hab);
    platform::WritePrivateProfileString("HAB", "IDVAL", "C12345 MARTIN", hab);
    platform::WritePrivateProfileString("HAB", "ROLE", "VALIDEUR", hab);
    platform::WritePrivateProfileString("HAB", "NOMVAL", "MARTIN", hab);
    platform::WritePrivateProfileString("HAB", "PREVAL", "Paul", hab);
    ASSERT_TRUE(validators.Authenticate(hab));
    EXPECT_EQ(sent(num, 1), golden("VRT_SEPA_925.TXT"));
}

TEST_F(RequestFileTest, ListTransfersByVersion)
{
    const qint32 head = list();
    const std::pair<const char*, const char*> cases[] = {{"9.25", "VRT_LIST_925.TXT"}, {"9.1", "VRT_LIST_91.TXT"}, {"8.3", "VRT_LIST_83.TXT"}};
    for (const auto& [v, file] : cases) {
        SCOPED_TRACE(v);
        version(v);
        EXPECT_EQ(sent(head, 7), golden(file));
    }
}

TEST_F(RequestFileTest, ASingleTransferInBankDetailsBefore85)
{
    version("8.3");
    const qint32 num = single(250);
    db.Execute("UPDATE VIREMENTS SET FORMAT=0 WHERE NUM=?", {num});
    EXPECT_EQ(sent(num, 1), golden("VRT_RIB_83.TXT"));
}

TEST_F(RequestFileTest, TheEffectDateIsRaisedToTheMinimalOneInFileAndTable)
{
    const qint32 num = single();
    const QString file = kvb::GenereIniVrt({num, 1, QStringLiteral("20/03/2026"), now}, validators);
    EXPECT_EQ(platform::GetPrivateProfileString("VIREMENT", "DTEFFET", "", file), "20/03/2026 00:00:00");
    EXPECT_EQ(platform::DateOfSerial(number("SELECT DTEFFET FROM VIREMENTS WHERE NUM=?", {num})), QDate(2026, 3, 20));
    EXPECT_EQ(platform::DateOfSerial(number("SELECT DTSOUHAIT FROM VIREMENTS WHERE NUM=?", {num})), QDate(2026, 3, 20));
    // A later date stays; an empty one takes the minimal date, or now without one.
    kvb::GenereIniVrt({num, 1, QStringLiteral("18/03/2026"), now}, validators);
    EXPECT_EQ(platform::GetPrivateProfileString("VIREMENT", "DTEFFET", "", file), "20/03/2026 00:00:00");
    db.Execute("UPDATE VIREMENTS SET DTEFFET=NULL WHERE NUM=?", {num});
    kvb::GenereIniVrt({num, 1, QString(), now}, validators);
    EXPECT_EQ(platform::GetPrivateProfileString("VIREMENT", "DTEFFET", "", file), "16/03/2026 10:00:00");
}

class TaxServiceRequestTest : public RequestFileTest {
protected:
    void SetUp() override
    {
        RequestFileTest::SetUp();
        reference = platform::db::Database::Create(path(QStringLiteral("data/KvbRem.MDB")));
        reference.Execute("CREATE TABLE SAGES (NUM COUNTER, CODE TEXT(10), NOMCH TEXT(60), CDBQ TEXT(5), CDGUI TEXT(5), "
                          "COMPTE2 TEXT(11), CLE2 TEXT(2), IBAN_ELEC TEXT(34), BIC TEXT(11))");
        reference.Execute("INSERT INTO SAGES (CODE, NOMCH, CDBQ, CDGUI, COMPTE2, CLE2, IBAN_ELEC, BIC) VALUES "
                          "('7504P01', 'PARIS 1ER BUREAU', '30002', '00550', '0000157841Z', '25', "
                          "'FR76 3000 2005 5000 0015 7841 Z25', 'BDFEFRPPCCT')");
        kvb::SetReferenceDb(reference);
    }

    void TearDown() override
    {
        kvb::SetReferenceDb({});
        reference.Close();
        RequestFileTest::TearDown();
    }

    platform::db::Database reference;
};

TEST_F(TaxServiceRequestTest, ALandRegistryTransferNamesTheOfficeByItsNumber)
{
    kvb::WritePref(kvb::Pref::Crpcen, QStringLiteral("1234"));
    const qint32 num = single(80);
    // Two earlier transfers of the account count in the tax service's key.
    addTransfer(TransferRow{.noEcr = 800002, .noEdi = 2, .etat = 1});
    addTransfer(TransferRow{.noEcr = 800003, .noEdi = 3, .etat = 3});
    EXPECT_EQ(sent(num, 1), golden("VRT_DGI_925.TXT"));
}

class ClosingRequestTest : public RequestFileTest {
protected:
    void SetUp() override
    {
        RequestFileTest::SetUp();
        kvb::WritePref(kvb::Pref::PeriodeNouveauDo, QStringLiteral("1"));
    }
};

TEST_F(ClosingRequestTest, ACaseClosingWritesItsOwnFile)
{
    const qint32 num = single(0);
    db.Execute("UPDATE VIREMENTS SET TYPEKVB=3, LIBAFF='SUCC. DUPONT/MARTIN', IDAFF='F' WHERE NUM=?", {num});
    EXPECT_EQ(sent(num, 1, QString(), "CLOTURE"), golden("CLO.TXT"));
    EXPECT_EQ(kvb::VariantText(db.OpenRecordset("SELECT LIBAFF FROM VIREMENTS WHERE NUM=?", 0, {num}).Value("LIBAFF")), "SUCC. DUPONT MARTIN");
    // Without the deposit-account mode the same row is a transfer.
    kvb::WritePref(kvb::Pref::PeriodeNouveauDo, QStringLiteral("0"));
    EXPECT_FALSE(kvb::IsClosingRequest(num));
    EXPECT_TRUE(kvb::GenereIniVrt({num, 1, QString(), now}, validators).endsWith("VRT.TXT"));
}

} // namespace
