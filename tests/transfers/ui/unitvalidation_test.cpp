#include "transfers/ui/dvalidvirt.h"

#include "core/users/currentuser.h"
#include "core/settings/knownfolders.h"
#include "tests/transfers/transfersdbfixture.h"

namespace {

using kvbtest::TransferRow;

// "Validation unitaire" on the current row, the EDI stand-in answering as the bank would.
class UnitValidationTest : public kvbtest::TransfersDbTest {
protected:
    void SetUp() override
    {
        TransfersDbTest::SetUp();
        kvb::CurrentUser().EDIVALID = 1;
        scriptAnswer("HAB", "HAB", {{"IDVAL", "C12345 MARTIN"}, {"ROLE", "VALIDEUR"}, {"NOMVAL", "MARTIN"}, {"PREVAL", "Paul"},
                                    {"DTTC", "2026-03-16"}});
        last = qint32(number("SELECT MAX(NOECR) FROM ECR WHERE NOECR<800000"));
        for (const qint32 noEdi : {1, 2}) {
            db.Execute("INSERT INTO ECR (NOECR, NUMJRL, NUMCPT, DATE, PIECE, LIBELLE, MT, AVANCE, CENTRALISE, CODELF) "
                       "VALUES (?, 12, ?, ?, 'E', 'VIREMENT DUPONT', -100, 2, 0, '')",
                       {800000 + noEdi, client, QDate(2026, 3, 12)});
            addTransfer(TransferRow{.noEcr = 800000 + noEdi, .noEdi = noEdi});
        }
        makeFile(QDir(path(QString())).relativeFilePath(exchange) + "/AO.XML",
                 "<AVOPERE><CPTDEST><CBQ>30002</CBQ><CGU>00550</CGU><CPT>0000157841Z</CPT><CLERIB>25</CLERIB></CPTDEST>"
                 "<MNTDEST>100,00</MNTDEST></AVOPERE>");
        window = std::make_unique<kvb::DValidVirt>();
        window->Load();
        window->doLoad(1);
    }

    void TearDown() override
    {
        window.reset();
        TransfersDbTest::TearDown();
    }

    // The bank's answer to the n-th "VRT" sending.
    void bankAnswers(int n, const char* idMsg)
    {
        const QString file = inExchange(QStringLiteral("FAKE-VRT-%1.INI").arg(n));
        platform::WritePrivateProfileString("MSG", "TYPEMSG", "INF", file);
        platform::WritePrivateProfileString("MSG", "IDMSG", idMsg, file);
        platform::WritePrivateProfileString("FAKEFILES", "1", "AO.XML|VRT-AO.XML", file);
    }

    void validateRow(int row)
    {
        window->SSDBGrid2->setCurrentCell(row, kvb::DValidVirt::ColNoEdi);
        window->MaintainDetail();
        ASSERT_TRUE(window->Command2[0].isEnabled());
        window->Command2[0].click();
    }

    QString cell(int row, int column) { return window->SSDBGrid2->item(row, column)->text(); }

    qint32 last = 0;
    std::unique_ptr<kvb::DValidVirt> window;
};

TEST_F(UnitValidationTest, OneTransferOkThenOneKo)
{
    bankAnswers(1, "1500");
    bankAnswers(2, "1510");
    validateRow(0);
    EXPECT_EQ(cell(0, kvb::DValidVirt::ColState), "OK");
    EXPECT_EQ(cell(0, kvb::VcEntry), QStringLiteral("%1").arg(last + 1, 5, 10, QLatin1Char('0')));
    EXPECT_EQ(rows("ECR", QStringLiteral("NOECR=%1 AND PIECE='E0000001' AND AVANCE=0").arg(last + 1)), 1);
    EXPECT_EQ(rows("VRTVALID", "NOEDI=1 AND ETAT=1"), 1);
    EXPECT_EQ(window->List2->count(), 1); // the validator authenticated once for the window
    // What the component received: the transfer file with its validator.
    const QString sent = QString::fromLatin1(bytes(inExchange("FAKEEDI-2-VRT.TXT")));
    EXPECT_TRUE(sent.contains("[VALID1]\r\nIDVAL=C12345 MARTIN\r\n"));
    EXPECT_TRUE(sent.contains("UNIQUEID=1\r\n"));
    EXPECT_FALSE(platform::GetPrivateProfileString("LOG", "1", "", platform::MapPath(kvb::GetDataFolder() + "EDI-LOG\\LOG.TXT")).isEmpty());

    validateRow(1);
    EXPECT_EQ(cell(1, kvb::DValidVirt::ColState), "KO");
    EXPECT_EQ(rows("ECR", QStringLiteral("NOECR=%1 AND PIECE='E0000002' AND MT=-100").arg(last + 2)), 1);
    EXPECT_EQ(rows("ECR", "LIBELLE LIKE 'ANNUL. ECR.*' AND MT=100"), 1);
    EXPECT_EQ(rows("VRTVALID", "NOEDI=2 AND ETAT=2"), 1);
    EXPECT_EQ(rows("VIREMENTS"), 0);
}

TEST_F(UnitValidationTest, ATechnicalFailurePostsNothing)
{
    const QString file = inExchange("FAKE-VRT.INI");
    platform::WritePrivateProfileString("FAKEEDI", "ACTION", "ERR", file);
    platform::WritePrivateProfileString("FAKEEDI", "EXEERR", "Connexion impossible", file);
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Connexion impossible");
    validateRow(0);
    EXPECT_EQ(cell(0, kvb::DValidVirt::ColState), "ERR_TECH");
    EXPECT_EQ(rows("ECR", "NOECR=800001 AND AVANCE=2"), 1);
    EXPECT_EQ(rows("VIREMENTS", "NOEDI=1 AND ETAT=98"), 1);
    EXPECT_TRUE(window->NotValidated());
}

TEST_F(UnitValidationTest, ALoneSemiValidatorSignsBelowNoThreshold)
{
    scriptAnswer("HAB", "HAB", {{"ROLE", "SEMI-VALIDEUR"}});
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Un virement ne peut pas être validé par un seul semi-valideur.");
    validateRow(0);
    EXPECT_EQ(cell(0, kvb::DValidVirt::ColSemi), "SEMI");
    EXPECT_EQ(rows("VIREMENTS", "NOEDI=1 AND SEMIVALID LIKE '*C12345 MARTIN*'"), 1);
    EXPECT_EQ(rows("VRTVALID"), 0);
    EXPECT_FALSE(QFile::exists(inExchange("FAKEEDI-2-VRT.TXT"))); // nothing sent
}

} // namespace
