#include "accounts/parties/party/partysave.h"
#include "accounts/parties/party/partyvalidsave.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/globalsettings.h"
#include "platform/vb/variant/conversions.h"
#include "tests/accounts/accountsdbfixture.h"
#include "tests/support/dialogscript.h"

#include <gtest/gtest.h>

namespace {

class PartySave : public kvbtest::AccountsDbTest {
protected:
    void SetUp() override
    {
        AccountsDbTest::SetUp();
        kvb::WritePref(kvb::Pref::DateComptable, "15/03/2024");
        account = addAccount("4110", "1001", "ALPHA");
    }
    void TearDown() override
    {
        kvb::Settings().EdiSubscriber = false;
        AccountsDbTest::TearDown();
    }
    QString value(const QString& sql, const QList<platform::Variant>& parameters = {})
    {
        platform::db::Recordset rs = db.OpenRecordset(sql, 0, parameters);
        const QString text = rs.Eof() ? QString() : platform::CStr(rs.Value(0));
        rs.Close();
        return text;
    }
    QString tables()
    {
        QString all;
        for (const char* sql : {"SELECT NUM & '|' & ADR1 & '|' & IIF(IFU_BENEF IS NULL, 'NULL', IFU_BENEF) & '|' & BQ_IBAN & '|' & BQ_SAISIE FROM INTERV",
                                "SELECT NUMCPT & '|' & NUMINTERV & '|' & IFU_PART FROM CPTINTERV",
                                "SELECT NUMINTERV & '|' & NUMBENEF FROM INTERVBENEF",
                                "SELECT NUMCLE & '|' & BQ_IBAN & '|' & BQ_BENEF FROM RIBHISTO"}) {
            platform::db::Recordset rs = db.OpenRecordset(QString::fromLatin1(sql) + " ORDER BY 1");
            for (; !rs.Eof(); rs.MoveNext())
                all += platform::CStr(rs.Value(0)) + u'\n';
            rs.Close();
            all += "--\n";
        }
        return all;
    }
    static kvb::PartyForm plain(const QString& name)
    {
        kvb::PartyForm form;
        form["ADR1"] = name;
        form["LOC"] = "NANTES";
        return form;
    }
    static kvb::PartyForm heir()
    {
        kvb::PartyForm form;
        form.beneficiary = true;
        form.resident = kvb::ResidentOui;
        form.genre = 2;
        form.fields = {{"IFU_NOM", "MARTIN"},     {"IFU_PREN", "ANNE"},         {"IFU_PAYS", "FRANCE"},
                       {"IFU_NAISS_PAYS", "FRANCE"}, {"IFU_NAISS_DT", "01/02/1970"}, {"IFU_NAISS_DPT", "75"},
                       {"IFU_NAISS_COMMUNE", "PARIS"}, {"IFU_CP", "75001"},       {"IFU_LOC", "PARIS"},
                       {"IFU_ADR_NOMVOIE", "DE RIVOLI"}, {"IFU_ADR_TYPEVOIE", "rue"}, {"IFU_PART", "50"}};
        kvb::ApplyStatutRules(form);
        return form;
    }
    qint32 account = 0;
};

TEST_F(PartySave, ABeneficiaryOfAPartyIsLinkedOnceAndEmptyBeneficiaryFlagsBecomeZero)
{
    db.Execute("INSERT INTO INTERV (ADR1, DELETED) VALUES ('ANCIEN', 0)");
    db.Execute("UPDATE INTERV SET IFU_BENEF=NULL");
    const qint32 ancien = qint32(value("SELECT NUM FROM INTERV WHERE ADR1='ANCIEN'").toInt());
    kvb::PartyForm form = heir();
    kvb::ValidAllParty(form);
    const kvb::PartyLinks links{0, account, ancien};
    const kvb::PartySaveResult saved = kvb::SavePartyRecord(form, links, {});
    ASSERT_GT(saved.numInterv, 0);
    EXPECT_EQ(value("SELECT ADR1 & '|' & ADR2 & '|' & IFU_BENEF & '|' & IFU_GENRE FROM INTERV WHERE NUM=?", {saved.numInterv}),
              "MARTIN ANNE|rue DE RIVOLI|1|2");
    EXPECT_EQ(value("SELECT NUMCPT & '|' & NUMINTERV & '|' & IFU_PART FROM CPTINTERV WHERE NUM=?", {saved.numCptInterv}),
              QString("%1|%2|50%").arg(account).arg(saved.numInterv));
    EXPECT_EQ(value("SELECT IFU_BENEF FROM INTERV WHERE NUM=?", {ancien}), "0");

    kvb::SavePartyRecord(form, {saved.numCptInterv, account, ancien}, {});
    EXPECT_EQ(value("SELECT COUNT(*) FROM INTERVBENEF WHERE NUMBENEF=?", {saved.numInterv}), "1");
    EXPECT_EQ(value("SELECT COUNT(*) FROM CPTINTERV WHERE NUMINTERV=?", {saved.numInterv}), "1");
}

TEST_F(PartySave, APlainPartyLosesItsBeneficiaryDataAndKeepsItsTenantRoles)
{
    kvb::PartyForm form = plain("DUPONT");
    form["IFU_NOM"] = "RESTE";
    form.statut = 1;
    form.genre = 2;
    form.caution = form.deposit = true;
    const kvb::PartySaveResult saved = kvb::SavePartyRecord(form, {0, 0, 0}, {});
    EXPECT_EQ(value("SELECT IFU_NOM & '|' & IFU_STATUT & '|' & IFU_GENRE & '|' & IFONCTION & '|' & AARCHIVER FROM INTERV "
                    "WHERE NUM=?",
                    {saved.numInterv}),
              "|0|0|12|1");
    EXPECT_EQ(saved.numCptInterv, 0);
    EXPECT_EQ(value("SELECT COUNT(*) FROM CPTINTERV"), "0") << "no link to account 0 without a link and an account";
}

TEST_F(PartySave, ReplacedBankDetailsGoToTheHistoryOfASubscriberOnlyWhenTheyChange)
{
    kvb::Settings().EdiSubscriber = true;
    kvb::PartyForm form = plain("DUPONT");
    form.bankFormat = 1;
    form["BQ_IBAN"] = "FR14 2004 1010 0505 0001 3M02 606";
    form["BQ_BENEF"] = "DUPONT";
    const qint32 num = kvb::SavePartyRecord(form, {0, account, 0}, {}).numInterv;
    EXPECT_TRUE(form.value("BQ_SAISIE").contains(" - Le 15/03/2024 - ")) << form.value("BQ_SAISIE").toStdString();
    EXPECT_EQ(value("SELECT COUNT(*) FROM RIBHISTO"), "0") << "a new record replaces nothing";

    kvb::SavePartyRecord(form, {0, account, 0}, {});
    EXPECT_EQ(value("SELECT COUNT(*) FROM RIBHISTO"), "0") << "nothing changed";

    form["BQ_BENEF"] = "DUPONT JEAN";
    EXPECT_TRUE(kvb::SavePartyRecord(form, {0, account, 0}, {}).bankArchived);
    EXPECT_EQ(value("SELECT [TABLE] & '|' & NUMCLE & '|' & BQ_BENEF & '|' & BQ_IBAN & '|' & BQ_FORMAT FROM RIBHISTO"),
              QString("INTERV|%1|DUPONT|FR14 2004 1010 0505 0001 3M02 606|1").arg(num));

    kvb::Settings().EdiSubscriber = false;
    form["BQ_SAISIE"] = "";
    form["BQ_BENEF"] = "DUPONT J";
    EXPECT_FALSE(kvb::SavePartyRecord(form, {0, account, 0}, {}).bankArchived);
    EXPECT_EQ(value("SELECT COUNT(*) FROM RIBHISTO"), "1");
    EXPECT_FALSE(value("SELECT BQ_SAISIE FROM INTERV WHERE NUM=?", {num}).isEmpty()) << "the stamp is renewed anyway";
    EXPECT_EQ(value("SELECT Format(RIB_DATE, 'dd/mm/yyyy') FROM INTERV WHERE NUM=?", {num}), "15/03/2024");
}

TEST_F(PartySave, AFailureAtAnyWriteLeavesEveryTableAsItWas)
{
    kvb::Settings().EdiSubscriber = true;
    db.Execute("INSERT INTO INTERV (ADR1, DELETED, IFU_BENEF) VALUES ('PARENT', 0, 3)");
    const qint32 parent = qint32(value("SELECT NUM FROM INTERV WHERE ADR1='PARENT'").toInt());
    db.Execute("INSERT INTO INTERV (ADR1, DELETED, BQ_BENEF, IFU_BENEF) VALUES ('MARTIN ANNE', 0, 'MARTIN', 4)");
    const qint32 num = qint32(value("SELECT NUM FROM INTERV WHERE ADR1='MARTIN ANNE'").toInt());
    db.Execute("INSERT INTO INTERV (ADR1, DELETED) VALUES ('SANS DRAPEAU', 0)");
    db.Execute("UPDATE INTERV SET IFU_BENEF=NULL WHERE ADR1='SANS DRAPEAU'");
    // Each fault: a unique index the write at that step breaks.
    struct Fault {
        const char* step;
        const char* sql;
    } const faults[] = {
        {"RIBHISTO", "CREATE UNIQUE INDEX F1 ON RIBHISTO (NUMCLE)"},
        {"INTERV", "CREATE UNIQUE INDEX F2 ON INTERV (LOC)"},
        {"CPTINTERV", "CREATE UNIQUE INDEX F3 ON CPTINTERV (NUMCPT)"},
        {"INTERVBENEF", "CREATE UNIQUE INDEX F4 ON INTERVBENEF (NUMINTERV)"},
        {"IFU_BENEF", "CREATE UNIQUE INDEX F5 ON INTERV (IFU_BENEF)"},
    };
    db.Execute("INSERT INTO RIBHISTO ([TABLE], NUMCLE) VALUES ('INTERV', ?)", {num});
    db.Execute("INSERT INTO INTERV (ADR1, LOC, DELETED, IFU_BENEF) VALUES ('AUTRE', 'PARIS', 0, 0)");
    db.Execute("INSERT INTO CPTINTERV (NUMCPT, NUMINTERV) VALUES (?, ?)", {account, parent});
    db.Execute("INSERT INTO INTERVBENEF (NUMINTERV, NUMBENEF) VALUES (?, ?)", {parent, parent});
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.step);
        db.Execute(fault.sql);
        const QString before = tables();
        kvb::PartyForm form = heir();
        form.num = num;
        form["BQ_BENEF"] = "MARTIN A";
        kvb::ValidAllParty(form);
        EXPECT_ANY_THROW(kvb::SavePartyRecord(form, {0, account, parent}, {}));
        EXPECT_EQ(tables().toStdString(), before.toStdString());
        db.Execute(QStringLiteral("DROP INDEX F%1 ON %2").arg(&fault - faults + 1).arg(
            QString::fromLatin1(fault.step) == "IFU_BENEF" ? "INTERV" : fault.step));
    }
}

TEST_F(PartySave, TheSaveStopsAtTheFirstRefusalAndAsksAboutAnomalies)
{
    kvb::PartyForm form = heir();
    form["IFU_NOM"] = "";
    kvb::PartyValidSave outcome = kvb::ValidAndSaveParty(form, {0, account, 0}, false, false);
    EXPECT_FALSE(outcome.saved);
    EXPECT_EQ(outcome.field, "IFU_NOM");
    EXPECT_EQ(outcome.message, "Le nom est obligatoire !");
    EXPECT_TRUE(outcome.anomalies.closing.contains("- Le nom est obligatoire."));

    // A French IBAN gives its RIB parts; a wrong key in it sends the focus to the IBAN.
    form = heir();
    form.bankFormat = 1;
    form["BQ_IBAN"] = "FR14 2004 1010 0505 0001 3M02 606";
    form["BQ_BIC"] = "PSSTFRPPXXX";
    form["BQ_BENEF"] = "MARTIN";
    form["BQ_PAYSBENEF"] = "BELGIQUE [BE]";
    outcome = kvb::ValidAndSaveParty(form, {0, account, 0}, false, false);
    EXPECT_EQ(outcome.message, "Le pays et le code pays de l'IBAN sont discordants !");
    EXPECT_EQ(form.value("BQ_CDBQ") + form.value("BQ_CDGUI") + form.value("BQ_CPT") + form.value("BQ_CLE"),
              "20041010050500013M02606");

    // The declaration list appearing during the save stops it silently; then the question.
    form["BQ_PAYSBENEF"] = "";
    form["IFU_NAISS_COMMUNE"] = "";
    outcome = kvb::ValidAndSaveParty(form, {0, account, 0}, false, false);
    EXPECT_FALSE(outcome.saved);
    EXPECT_TRUE(outcome.message.isEmpty());
    EXPECT_EQ(form.value("BQ_PAYSBENEF"), "FRANCE [FR]");
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbNo, "Cette fiche contient des anomalies empêchant la déclaration annuelle !");
        EXPECT_FALSE(kvb::ValidAndSaveParty(form, {0, account, 0}, true, false).saved);
        dialogs.AnswerMsgBox(platform::ui::vbYes, "Cette fiche contient des anomalies empêchant la déclaration annuelle !");
        outcome = kvb::ValidAndSaveParty(form, {0, account, 0}, true, false);
    }
    ASSERT_TRUE(outcome.saved);
    EXPECT_EQ(value("SELECT IFU_ERRTXT FROM INTERV WHERE NUM=?", {outcome.result.numInterv}),
              "- La commune de naissance est obligatoire.");
}

} // namespace
