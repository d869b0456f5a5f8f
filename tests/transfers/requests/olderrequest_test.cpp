#include "transfers/requests/olderrequest.h"

#include "tests/transfers/requests/requestsfixture.h"

#include <QRandomGenerator>

namespace {

class OlderRequestTest : public kvbtest::TransferRequestTest {
protected:
    void SetUp() override
    {
        TransferRequestTest::SetUp();
        kvb::WritePref(static_cast<kvb::Pref>(251), QStringLiteral("HYP=AOH\r\n PUB_ \r\n\r\n"));
    }

    static QByteArray xml(const char* date, const char* account, const char* amount = "1234.5")
    {
        return QByteArray("<?xml version=\"1.0\"?><demande><responsable>AB/CD</responsable><date>") + date
               + "</date><cd_sages>7504P01</cd_sages><nom_affaire>VENTE DUPONT</nom_affaire><libelle>frais de publication"
                 "</libelle><montant>" + QByteArray(amount) + "</montant><numero_compte>"
               + account + "</numero_compte></demande>";
    }
};

TEST_F(OlderRequestTest, FilesWithATypePrefixAreListedOthersStay)
{
    addRequest(QStringLiteral("HYP_1.xml"), xml("2007-03-15", "ABC-2468"));
    addRequest(QStringLiteral("pub_2.XML"), xml("15/03/2007", "0"));
    const QString other = addRequest(QStringLiteral("DEM_3.xml"), xml("2007-03-15", "1"));
    std::vector<kvb::OlderRequest> listed;
    QStringList refusals;
    ASSERT_TRUE(kvb::ListOlderRequests(requests, listed, refusals));
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_TRUE(refusals.isEmpty());
    const kvb::OlderRequest& first = listed[0];
    EXPECT_EQ(first.name, QStringLiteral("HYP_1.XML"));
    EXPECT_EQ(first.reference, QStringLiteral("AB/CD"));
    EXPECT_EQ(first.date, QStringLiteral("15/03/2007"));
    EXPECT_EQ(first.landOffice, QStringLiteral("7504P01"));
    EXPECT_EQ(first.caseName, QStringLiteral("VENTE DUPONT"));
    EXPECT_EQ(first.label, QStringLiteral("FRAIS DE PUBLICATION"));
    EXPECT_EQ(first.amount, QStringLiteral("1 234,50"));
    EXPECT_EQ(first.account, QStringLiteral("4110-002468"));
    EXPECT_EQ(first.fileTime.size(), 21);
    EXPECT_EQ(listed[1].name, QStringLiteral("PUB_2.XML"));
    EXPECT_TRUE(listed[1].date.isEmpty()) << "not a YYYY-MM-DD date";
    EXPECT_TRUE(listed[1].account.isEmpty()) << "account 0";
    EXPECT_TRUE(QFile::exists(other));

    EXPECT_FALSE(kvb::ListOlderRequests(QStringLiteral("X:\\ABSENT\\"), listed, refusals));
    EXPECT_TRUE(listed.empty());
}

// A request whose amount is not one is not offered: it stays in the folder and its refusal names
// the file, the line and the text.
TEST_F(OlderRequestTest, ARequestWhoseAmountIsNotOneIsLeftOut)
{
    addRequest(QStringLiteral("HYP_1.xml"), xml("2007-03-15", "ABC-2468", "1 234,5"));
    const QString damaged = addRequest(QStringLiteral("HYP_2.xml"), xml("2007-03-15", "ABC-2468", "12O,50"));
    std::vector<kvb::OlderRequest> listed;
    QStringList refusals;
    ASSERT_TRUE(kvb::ListOlderRequests(requests, listed, refusals));
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].amount, QStringLiteral("1 234,50"));
    EXPECT_EQ(refusals, QStringList{QStringLiteral("Le montant « 12O,50 » de la ligne 1 du fichier %1 n'est pas un montant valide.")
                                        .arg(requests + QStringLiteral("HYP_2.xml"))});
    EXPECT_TRUE(QFile::exists(damaged));
}

// Cut or random request files: read without a crash; what is missing reads as empty.
TEST_F(OlderRequestTest, DamagedFilesReadWithoutACrash)
{
    const QByteArray whole = xml("2007-03-15", "ABC-2468");
    QRandomGenerator random(121);
    std::vector<QByteArray> samples;
    for (qsizetype cut = 0; cut < whole.size(); cut += 9)
        samples.push_back(whole.left(cut));
    for (int n = 0; n < 40; ++n) {
        QByteArray bytes(int(random.bounded(1, 400)), '\0');
        for (char& byte : bytes)
            byte = char(random.bounded(256));
        samples.push_back(bytes);
    }
    for (const QByteArray& sample : samples) {
        const QString file = addRequest(QStringLiteral("HYP_9.XML"), sample);
        const kvb::OlderRequest read = kvb::ReadOlderRequest(requests + QStringLiteral("HYP_9.XML"), QDateTime());
        EXPECT_EQ(read.name, QStringLiteral("HYP_9.XML"));
        EXPECT_TRUE(read.date.isEmpty() || read.date == QStringLiteral("15/03/2007"));
        EXPECT_TRUE(read.account.isEmpty() || read.account == QStringLiteral("4110-002468"));
    }
    const kvb::OlderRequest cut = kvb::ReadOlderRequest(addRequest(QStringLiteral("HYP_8.XML"), whole.left(100)), QDateTime());
    EXPECT_EQ(cut.reference, QStringLiteral("AB/CD"));
    EXPECT_TRUE(cut.landOffice.isEmpty() && cut.account.isEmpty()) << "tags cut off read as empty";
    EXPECT_EQ(cut.amount, QStringLiteral("0,00"));
}

} // namespace
