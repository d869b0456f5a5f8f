#include "transfers/validation/validrules.h"

#include "core/places/sidedatabases.h"
#include "tests/transfers/transfersdbfixture.h"

namespace {

using kvbtest::TransferRow;

class ValidRulesTest : public kvbtest::TransfersDbTest {
protected:
    void SetUp() override
    {
        TransfersDbTest::SetUp();
        kvb::SetAmountFormat("##,###,###,##0.00");
        kvb::Settings().BookCurrency = "EUR";
        reference = platform::db::Database::Create(path("data/KvbRem.MDB"));
        reference.Execute("CREATE TABLE SAGES (CODE TEXT(10), CDBQ TEXT(5), CDGUI TEXT(5), COMPTE2 TEXT(11), CLE2 TEXT(2), IBAN_ELEC TEXT(34))");
        reference.Execute("INSERT INTO SAGES (CODE, CDBQ, CDGUI, COMPTE2, CLE2) VALUES ('7504P01', '10071', '75000', '00001005012', '77')");
        kvb::SetReferenceDb(reference);
        dcn = addJournal("63", "54100000", "CDC DCN");
        db.Execute("UPDATE CPT SET BQ_CDBQ='40031', BQ_CDGUI='00001', BQ_CPT='0000999999X', BQ_CLE='44', BQ_IBAN='FR76X' WHERE NUM=?", {dcn});
        addJournal("64", "54200000", "CDC ANCIEN DO");
        db.Execute("UPDATE CPT SET BQ_CDBQ='40031', BQ_CDGUI='00001', BQ_CPT='0000888888Y', BQ_CLE='55', BQ_IBAN='FR76Y' WHERE JL='64'");
        kvb::WritePref(kvb::Pref::JlCdcDcn, "63");
        kvb::WritePref(kvb::Pref::JlCdcAncienDo, "64");
    }

    void TearDown() override
    {
        kvb::SetReferenceDb({});
        reference.Close();
        TransfersDbTest::TearDown();
    }

    void authenticate(const QList<QPair<QString, QString>>& keys)
    {
        const QString file = path("answer.ini");
        QFile::remove(file);
        platform::WritePrivateProfileString("EXE", "EXERESULT", "OK", file);
        platform::WritePrivateProfileString("HAB", "IDVAL", "C12345 MARTIN", file);
        platform::WritePrivateProfileString("HAB", "ROLE", "VALIDEUR", file);
        for (const auto& [k, v] : keys)
            platform::WritePrivateProfileString("HAB", k, v, file);
        // Through the key reader, so that his limits apply.
        QFile::copy(file, inExchange("FAKE-HAB.INI"));
        ASSERT_TRUE(validators.Authenticate());
    }

    platform::db::Database reference;
    qint32 dcn = 0;
    kvb::ValidatorList validators;
};

TEST_F(ValidRulesTest, CodesAndMessages)
{
    authenticate({{"limiteSEPA", "1000"}, {"clotureAff", "Non"}, {"limiteMontantMaxExt", "5000"}, {"limiteMontantMaxInt", "0"}});
    const qint32 plain = addTransfer(TransferRow{.noEcr = 800001, .noEdi = 1});
    const qint32 list = addTransfer(TransferRow{.noEcr = 800002, .noEdi = 2});
    db.Execute("UPDATE VIREMENTS SET MULTI=1 WHERE NOEDI=2");
    addTransfer(TransferRow{.noEcr = 800002, .noEdi = 2, .indice = 2});
    db.Execute("UPDATE VIREMENTS SET CDBQ='10071', CDGUI='75000', COMPTE='00001005012', CLE='77' WHERE NOEDI=2 AND INDICE=2");
    const qint32 noBank = addTransfer(TransferRow{.noEcr = 800003, .noEdi = 3, .numJl = 13});
    const qint32 same = addTransfer(TransferRow{.noEcr = 800004, .noEdi = 4});
    db.Execute("UPDATE VIREMENTS SET CDBQ='40031', CDGUI='00001', COMPTE='0000123456A', CLE='12' WHERE NOEDI=4");
    const struct {
        qint32 num;
        double amount;
        int type;
        int code;
        const char* message;
        const char* shownTitle;
    } cases[] = {
        {plain, 900, 8, 0, "", nullptr},
        {plain, 1500, 8, 64, "", "Limite SEPA"},
        {noBank, 100, 8, 5584, "", "Coordonnées absentes"},
        {list, 100, 12, 32, "Les coordonnées bancaires d'un des destinataires de ce virement-liste correspondent à celles d'un Service DGI", nullptr},
        {same, 100, 1, 11, "Les numéros des comptes 'origine' et 'destinataire' ne peuvent pas être identiques !", nullptr},
        {plain, 100, 3, 22, "Votre habilitation n'autorise pas la clôture d'affaire !", nullptr},
        {plain, 900, 10, 0, "", nullptr},
        {plain, 6000, 10, 22, "", "Limite d'un virement externe"},
        {plain, 99999, 1, 0, "", nullptr}, // an internal maximum of 0 checks nothing
    };
    for (const auto& c : cases) {
        if (c.shownTitle)
            dialogs.AnswerMsgBox(platform::ui::vbOK);
        QString message;
        EXPECT_EQ(kvb::ValidRegle(c.num, c.amount, c.type, validators, message), c.code) << c.amount << ' ' << c.type;
        if (*c.message)
            EXPECT_TRUE(message.startsWith(QString::fromUtf8(c.message))) << message.toStdString();
        else
            EXPECT_TRUE(message.isEmpty()) << message.toStdString();
        if (c.shownTitle)
            EXPECT_EQ(dialogs.Asked().last().title, QString::fromUtf8(c.shownTitle));
    }
    EXPECT_EQ(dialogs.Asked().at(dialogs.Asked().size() - 1).prompt,
              "Votre habilitation n'autorise pas la validation d'un virement externe dépassant 5 000,00 EUR !");
}

TEST_F(ValidRulesTest, AMoveTowardsADoMustLeaveTheDcn)
{
    authenticate({});
    const qint32 consignment = addTransfer(TransferRow{.noEcr = 800001, .noEdi = 1, .numJl = 63});
    db.Execute("UPDATE VIREMENTS SET CDBQ='40031', CDGUI='00001', COMPTE='0000888888Y', CLE='55'");
    EXPECT_TRUE(kvb::IsConsignment(63, "40031000010000888888Y55"));
    EXPECT_TRUE(kvb::IsDeconsignment(64, "40031000010000999999X44"));
    EXPECT_FALSE(kvb::IsDeconsignment(12, "40031000010000999999X44"));
    QString message;
    EXPECT_EQ(kvb::ValidRegle(consignment, 100, 3, validators, message), 0);
    kvb::WritePref(kvb::Pref::JlCdcDcn, "063");
    EXPECT_EQ(kvb::ValidRegle(consignment, 100, 3, validators, message), 10);
    EXPECT_EQ(message, "Quand le compte de destination est un 'DO', le compte d'origine doit être un 'DCN' !");
}

TEST_F(ValidRulesTest, AFailedReauthenticationRefusesFirst)
{
    kvb::Settings().EdiAppId = "KVB-WIN/EDI-V1.40";
    authenticate({{"forceReauthentification", "1"}, {"NOMVAL", "DURAND"}, {"PREVAL", "Anne"}});
    const qint32 plain = addTransfer(TransferRow{});
    platform::WritePrivateProfileString("FAKEEDI", "ACTION", "GARBLE", inExchange("FAKE-AUTHENTICATE.INI"));
    QString message;
    QStringList shown;
    EXPECT_EQ(kvb::ValidRegle(plain, 100, 8, validators, message, [&shown](const QString& text) { shown << text; }), -1);
    EXPECT_TRUE(message.startsWith("Impossible de lancer la procédure de ré-authentification !"));
    // The validator is told whose key the component waits for, and why; the panel goes once it has answered.
    EXPECT_EQ(shown, QStringList({"Demande de RÉ-AUTHENTIFICATION en cours ... \r\n\r\nClé : C12345 MARTIN - DURAND Anne\r\n"
                                  "Cas : ré-authentification systématique obligatoire.",
                                  QString()}));
}

} // namespace
