#include "transfers/requests/requestintake.h"

#include "transfers/requests/convertedrequest.h"

#include "core/users/currentuser.h"
#include "tests/transfers/requests/requestsfixture.h"

#include <QDir>
#include <QRandomGenerator>

namespace {

class RequestIntakeTest : public kvbtest::TransferRequestTest {
protected:
    QString answerFile(const QByteArray& bytes)
    {
        const QString name = QStringLiteral("ANSWER.TXT");
        makeFile(QDir(path(QString())).relativeFilePath(platform::MapPath(exchange)) + QLatin1Char('/') + name, bytes);
        return exchange + name;
    }

    QString convertedFile(const QByteArray& head, const QByteArray& first = "TYPE_TRANSACTION=ACTE\r\n")
    {
        makeFile(QStringLiteral("interop/DDV/R.TXT"), "[DEMANDE_VIREMENT]\r\n" + head + "[DESTINATAIRE1]\r\n" + first);
        return requests + QStringLiteral("R.TXT");
    }
};

TEST_F(RequestIntakeTest, PrefixesOfTheTransactionTypes)
{
    const struct {
        const char* parameter;
        QStringList prefixes;
    } cases[] = {
        {"", {}},
        {"ACTE=Actes", {"ACTE_"}},
        {" ACTE=Actes \r\n\r\nTELEACTES_=Télé@ctes\r\nSALAIRES", {"ACTE_", "TELEACTES_", "SALAIRES_"}},
        {"ACTE =Actes", {"ACTE _"}}, // the code is taken as it is written
        {"=sans code", {"_"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::AcceptedRequestPrefixes(QString::fromUtf8(c.parameter)), c.prefixes) << c.parameter;
}

TEST_F(RequestIntakeTest, KnownTypeByPrefixAndVersion)
{
    const QStringList prefixes{"ACTE_", "TeleActes_"};
    const struct {
        const char* name;
        const char* interop;
        bool known;
    } cases[] = {
        {"ACTE_1_DDV.xml", "2008", true},        {"acte_1_ddv.xml", "2008", true},    {"TELEACTES_9_DDV.xml", "V4", true},
        {"ACTEX_1_DDV.xml", "2008", false},      {"PAIE_1_DDV.xml", "2008", false},   {"ACTE_V3_1_DDV.xml", "2007", false},
        {"ACTE_V3_1_DDV.xml", "2008", true},     {"ACTE_v3_1_DDV.xml", "2007", false}, {"ACTE_V3_1_DDV.xml", "V4", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::IsKnownRequestType(c.name, prefixes, c.interop), c.known) << c.name << " " << c.interop;
    EXPECT_FALSE(kvb::IsKnownRequestType(QStringLiteral("ACTE_1_DDV.xml"), {}, QStringLiteral("2008"))) << "no prefix, no known type";
}

TEST_F(RequestIntakeTest, PatternWhileTheAccountantIsAbsent)
{
    for (const char* name : {"ACTE_1_DDV.xml", "TELEACTES_2_DDV.XML", "TELEACTES_3.xml", "AUTRE.txt"})
        addRequest(QString::fromLatin1(name));
    QStringList names;
    ASSERT_TRUE(kvb::ListRequestFiles(requests, kvb::RequestFilePattern(false), names));
    EXPECT_EQ(names, (QStringList{"ACTE_1_DDV.xml", "TELEACTES_2_DDV.XML"}));
    ASSERT_TRUE(kvb::ListRequestFiles(requests, kvb::RequestFilePattern(true), names));
    EXPECT_EQ(names, QStringList{"TELEACTES_2_DDV.XML"});
    EXPECT_FALSE(kvb::ListRequestFiles(QStringLiteral("X:\\ABSENT\\"), kvb::RequestFilePattern(false), names));
}

TEST_F(RequestIntakeTest, TheWalkAnswersUnknownRequestsOnceAndRestarts)
{
    for (const char* name : {"A_DDV.xml", "ACTE_1_DDV.xml", "B_DDV.xml", "ACTE_2_DDV.xml", "C_DDV.xml"})
        addRequest(QString::fromLatin1(name));
    QStringList unknown;
    QStringList answered;
    bool listed = false;
    const QStringList kept = kvb::WalkRequestFiles(
        requests, kvb::RequestFilePattern(false), {"ACTE_"}, QStringLiteral("2008"), unknown,
        [&](const QString& name) {
            answered << name;
            // "B" stays, as a file the share will not let go of.
            if (name != QLatin1String("B_DDV.xml"))
                QFile::remove(platform::MapPath(requests + name));
        },
        listed);
    EXPECT_TRUE(listed);
    EXPECT_EQ(kept, (QStringList{"ACTE_1_DDV.xml", "ACTE_2_DDV.xml"})) << "each kept once though the listing restarted";
    EXPECT_EQ(answered, (QStringList{"A_DDV.xml", "B_DDV.xml", "C_DDV.xml"}));
    EXPECT_EQ(unknown, answered);
}

TEST_F(RequestIntakeTest, ConversionErrorsNameOnlyPlainFiles)
{
    const struct {
        QByteArray answer;
        QStringList names;
    } cases[] = {
        {"[ERR]\r\nNERR=2\r\nFILENAME1=A_DDV.xml\r\nFILENAME2=B_DDV.xml\r\n", {"A_DDV.xml", "B_DDV.xml"}},
        {"[ERR]\r\nNERR=5\r\nFILENAME1=A_DDV.xml\r\nFILENAME3=C_DDV.xml\r\n", {"A_DDV.xml", "C_DDV.xml"}},
        {"[ERR]\r\nFILENAME1=A_DDV.xml\r\n", {}},
        {"[ERR]\r\nNERR=3\r\nFILENAME1=..\\..\\KVB.INI\r\nFILENAME2=/etc/passwd\r\nFILENAME3=A_DDV.xml\r\n", {"A_DDV.xml"}},
        {"[ERR]\r\nNERR=2\r\nFILENAME1=A_DDV.xml\r\nFILENAME2=a_ddv.XML\r\n", {"A_DDV.xml"}},
        {"[ERR]\r\nNERR=-4\r\nFILENAME1=A_DDV.xml\r\n", {}},
        {"[ERR]\r\nNERR=2000000000\r\nFILENAME1=A_DDV.xml\r\n", {"A_DDV.xml"}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::ReadConversionErrors(answerFile(c.answer)), c.names) << c.answer.toStdString();
}

TEST_F(RequestIntakeTest, RandomAnswersAndRequestsNeverCrash)
{
    QRandomGenerator random(78);
    for (int round = 0; round < 200; ++round) {
        QByteArray bytes(int(random.bounded(600)), '\0');
        for (char& byte : bytes)
            byte = char(random.bounded(256));
        if (round % 2 == 0)
            bytes.prepend("[ERR]\r\nNERR=3\r\n");
        for (const QString& name : kvb::ReadConversionErrors(answerFile(bytes)))
            EXPECT_TRUE(!name.contains('\\') && !name.contains('/')) << name.toStdString();
        const QStringList row = kvb::RequestListRow(convertedFile(bytes), QStringLiteral("ACTE_1_DDV.xml"), QDateTime());
        EXPECT_EQ(row.size(), kvb::RequestColumns);
        EXPECT_LE(kvb::BeneficiaryCount(convertedFile(bytes), row.value(kvb::RequestBeneficiaries).toInt()), 40);
    }
    EXPECT_EQ(kvb::BeneficiaryCount(convertedFile("NDESTINATAIRE=2000000000\r\n"), 2000000000), 5) << "a count no file holds";
    EXPECT_EQ(kvb::BeneficiaryCount(convertedFile("NDESTINATAIRE=2\r\n"), 2), 2);
    EXPECT_EQ(kvb::BeneficiaryCount(convertedFile("NDESTINATAIRE=-3\r\n"), -3), 0);
}

// A request whose count cannot be read is refused alone, answered as unreadable and removed; the
// requests after it are read and kept for the list.
TEST_F(RequestIntakeTest, ARequestWithABadCountIsRefusedAloneAndTheOthersAreRead)
{
    const QString conversion = exchange + QStringLiteral("DDV_TXT\\");
    const QByteArray whole = "[DEMANDE_VIREMENT]\r\nNDESTINATAIRE=1\r\nMONTANT=100,00\r\n[DESTINATAIRE1]\r\nMONTANT=100,00\r\n";
    const struct {
        const char* name;
        QByteArray converted;
    } requested[] = {
        {"ACTE_1_DDV.xml", whole},
        {"ACTE_2_DDV.xml", QByteArray(whole).replace("NDESTINATAIRE=1", "NDESTINATAIRE=21e308")},
        {"ACTE_3_DDV.xml", whole},
        {"ACTE_4_DDV.xml", QByteArray(whole).replace("NDESTINATAIRE=1", "NDESTINATAIRE=2")},
        {"ACTE_5_DDV.xml", whole},
    };
    QStringList names;
    for (const auto& r : requested) {
        addRequest(QString::fromLatin1(r.name));
        makeFile(QDir(path(QString())).relativeFilePath(platform::MapPath(kvb::ConvertedRequestPath(conversion, QString::fromLatin1(r.name)))),
                 r.converted);
        names << QString::fromLatin1(r.name);
    }
    const QStringList refusals = kvb::RefuseUnreadableRequests(requests, conversion, names);
    EXPECT_EQ(names, (QStringList{"ACTE_1_DDV.xml", "ACTE_3_DDV.xml", "ACTE_5_DDV.xml"}));
    ASSERT_EQ(refusals.size(), 2);
    EXPECT_TRUE(refusals[0].startsWith(QStringLiteral("ACTE_2_DDV.xml : Le nombre « 21e308 » de la ligne 2 du fichier ")))
        << refusals[0].toStdString();
    EXPECT_TRUE(refusals[1].startsWith(QStringLiteral("ACTE_4_DDV.xml : La ligne 2 du fichier "))) << refusals[1].toStdString();
    for (const auto& r : requested)
        EXPECT_EQ(QFile::exists(platform::MapPath(requests + QLatin1String(r.name))), names.contains(QLatin1String(r.name))) << r.name;
    for (const QString& name : names)
        EXPECT_EQ(kvb::RequestListRow(kvb::ConvertedRequestPath(conversion, name), name, QDateTime()).value(kvb::RequestBeneficiaries),
                  QStringLiteral("1"));
    // The component's count of unreadable requests is read as a count too.
    EXPECT_EQ(kvb::ReadConversionErrors(answerFile("[ERR]\r\nNERR=21e308\r\nFILENAME1=A_DDV.xml\r\n")), QStringList());
}

TEST_F(RequestIntakeTest, RowsOfTheConvertedRequests)
{
    const QString file = convertedFile("RESPONSABLE=AB/CD\r\nDATE=15/03/2026\r\nNOM_AFFAIRE=VENTE\r\nLIBELLE=frais\r\nMONTANT=1234.5\r\n"
                                       "NUMERO_COMPTE=4110-45\r\nNDESTINATAIRE=2\r\nMEMO=voir\r\n",
                                       "TYPE_TRANSACTION=ACTE\r\nSTRUCTURE_DESTINATAIRE=SPF\r\nIDENTIFIANT_DESTINATAIRE=7504P01\r\n");
    const QStringList row =
        kvb::RequestListRow(file, QStringLiteral("ACTE_1_DDV.xml"), QDateTime(QDate(2026, 3, 16), QTime(9, 5, 7)));
    EXPECT_EQ(row, (QStringList{"AB/CD", "16/03/2026 - 09:05:07", "ACTE_1_DDV.xml", "15/03/2026", "", "VENTE", "FRAIS",
                                "VENTE\r\nFRAIS", "1 234,50", "4110-000045", "2", "ACTE", "SPF", "7504P01", "voir", "0"}));

    const struct {
        const char* head;
        const char* name;
        int column;
        const char* cell;
    } cases[] = {
        {"NUMERO_COMPTE=45\r\n", "ACTE_1_DDV.xml", kvb::RequestAccount, "4110-000045"},
        {"NUMERO_COMPTE=41100000\r\n", "ACTE_1_DDV.xml", kvb::RequestAccount, "41100000"},
        {"NUMERO_COMPTE=0\r\n", "ACTE_1_DDV.xml", kvb::RequestAccount, ""},
        {"NUMERO_COMPTE=4110-0\r\n", "ACTE_1_DDV.xml", kvb::RequestAccount, ""},
        {"DATE=31/02/2026\r\n", "ACTE_1_DDV.xml", kvb::RequestDate, ""},
        {"DATE=n'importe\r\n", "ACTE_1_DDV.xml", kvb::RequestDate, ""},
        {"CD_SAGES=\r\n", "TELEACTES_1_DDV.xml", kvb::RequestOffice, "7504P01"},
        {"CD_SAGES=\r\n", "ACTE_1_DDV.xml", kvb::RequestOffice, ""},
        {"CD_SAGES=6901P02\r\n", "TELEACTES_1_DDV.xml", kvb::RequestOffice, "6901P02"},
        {"", "ACTE_1_DDV.xml", kvb::RequestBeneficiaries, "1"},
    };
    for (const auto& c : cases) {
        const QString converted = convertedFile(c.head, "IDENTIFIANT_DESTINATAIRE=7504P01\r\n");
        EXPECT_EQ(kvb::RequestListRow(converted, c.name, QDateTime()).value(c.column), QString::fromUtf8(c.cell)) << c.head;
    }
}

TEST_F(RequestIntakeTest, SalaryRowsHiddenFromProfileFive)
{
    QStringList row(kvb::RequestColumns);
    for (const auto& [transaction, profile, hidden] :
         {std::tuple{"SALAIRES", 5, true}, std::tuple{"salaires ", 5, true}, std::tuple{"SALAIRES", 1, false}, std::tuple{"ACTE", 5, false}}) {
        row[kvb::RequestTransaction] = QString::fromLatin1(transaction);
        EXPECT_EQ(kvb::RequestRowHidden(row, profile), hidden) << transaction << " " << profile;
    }
}

TEST_F(RequestIntakeTest, SummariesOfTheAnsweredRequests)
{
    EXPECT_EQ(kvb::AnsweredRequestsSummary(QStringLiteral("illisible(s)"), {"A.xml", "B.xml"}, false),
              QStringLiteral("La (les) demande(s) de virement ci-dessous est (sont) illisible(s) : \r\n\r\nA.xml\r\nB.xml\r\n\r\n"
                             "Un message a été envoyé au logiciel ayant généré cette (ces) demande(s) pour l'informer de l'erreur\r\n"
                             "et de la non-prise en charge en comptabilité de cette (ces) demandes."));
    EXPECT_TRUE(kvb::AnsweredRequestsSummary(QStringLiteral("de type inconnu"), {"A.xml"}, true)
                    .endsWith(QStringLiteral("de cette (ces) demande(s).")));
}

} // namespace
