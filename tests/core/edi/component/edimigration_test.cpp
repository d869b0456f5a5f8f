#include "core/edi/component/edimigration.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/globalsettings.h"
#include "core/workstation/posts/workstation.h"
#include "platform/os/paths/paths.h"

#include "tests/core/bankdetailsfixture.h"
#include "tests/support/dialogscript.h"

namespace {

using kvb::Pref;
using platform::ui::vbNo;
using platform::ui::vbOK;
using platform::ui::vbYes;

class EdiMigrationTest : public kvbtest::BankDetailsTest {
protected:
    void SetUp() override
    {
        BankDetailsTest::SetUp();
        db.Execute("ALTER TABLE CPT ADD COLUMN TYPE SHORT");
        db.Execute("ALTER TABLE CPT ADD COLUMN DEBIT DOUBLE");
        db.Execute("ALTER TABLE CPT ADD COLUMN CREDIT DOUBLE");
        db.Execute("ALTER TABLE VIREMENTS ADD COLUMN AVANCE LONG");
        db.Execute("ALTER TABLE VIREMENTS ADD COLUMN MT DOUBLE");
        db.Execute("ALTER TABLE VIREMENTS ADD COLUMN NUMCPT LONG");
        db.Execute("ALTER TABLE VIREMENTS ADD COLUMN NUMJL LONG");
        db.Execute("ALTER TABLE ECR ADD COLUMN NUMJRL LONG");
        db.Execute("ALTER TABLE ECR ADD COLUMN AVANCE LONG");
        setPref(Pref::VersionInteropActes, QStringLiteral("2008"));
        setPref(Pref::DateComptable, QStringLiteral("15/03/2024"));
        kvb::Settings().ProgramTitle = QStringLiteral("WEX Talvo");
    }

    void TearDown() override
    {
        kvb::ResetGlobalSettings();
        BankDetailsTest::TearDown();
    }

    void setPref(Pref num, const QString& value)
    {
        db.Execute(QStringLiteral("DELETE FROM PREF WHERE NUM=?"), {static_cast<qint32>(num)});
        PutPref(db, num, value);
    }

    // A CDC bank journal in the domestic (0) or IBAN (1) format.
    void cdcJournal(const char* code, int format)
    {
        const int num = AddAccount(QStringLiteral("5120") + QLatin1String(code) + QStringLiteral("00"), QString(), QStringLiteral("CDC"),
                                   QStringLiteral("40031-00001-00001234567-89"),
                                   format == 1 ? QStringLiteral("FR7640031000010000123456789") : QString(), QLatin1String(code));
        db.Execute("UPDATE CPT SET TYPE=2, BQ_FORMAT=?, BQ_BIC='CDCGFRPPXXX' WHERE NUM=?", {format, num});
    }

    void heldTransfer(int avance) { db.Execute("INSERT INTO VIREMENTS (AVANCE, ETAT, MT) VALUES (?, 0, 10)", {avance}); }

    // The migration with the box it shows; answers the result and the message.
    std::pair<bool, QString> migrate(const char* from, const char* to, const QString& expectedBox)
    {
        kvb::Settings().EdiVersion = QLatin1String(from);
        kvbtest::DialogScript dialogs;
        if (!expectedBox.isEmpty())
            dialogs.AnswerMsgBox(vbOK, expectedBox);
        QString message = QStringLiteral("(inchangé)");
        const bool done = kvb::MigrateCdcEdiVersion(QLatin1String(to), message);
        EXPECT_EQ(dialogs.Asked().size(), expectedBox.isEmpty() ? 0 : 1) << from << " -> " << to;
        return {done, message};
    }
};

TEST_F(EdiMigrationTest, RefusalsAndTheVersion11Exception)
{
    cdcJournal("01", 1);
    const QString pending = QStringLiteral(" n'est pas possible car il reste des virements à valider !");
    const QString bank = QStringLiteral(" n'est pas possible car les RIB des comptes CDC n'ont pas pu être convertis !");
    const struct {
        const char* from;
        const char* to;
        int held;
        bool done;
        QString message;
    } cases[] = {
        {"9.1", "9.1", 2, true, QStringLiteral("(inchangé)")},
        {"9.1", "9.2", 2, false, QStringLiteral("La migration en version 11.0 de CDCNet-EDI") + pending},
        {"9.1", "9.2", 9, false, QStringLiteral("La migration en version 11.0 de CDCNet-EDI") + pending},
        {"9.2", "9.25", 2, true, QString()},
        {"9.25", "9.2", 9, true, QString()},
        {"8.5", "8.3", 0, false, QStringLiteral("La migration en version 8.3 de CDCNet-EDI") + bank},
    };
    for (const auto& c : cases) {
        db.Execute("DELETE FROM VIREMENTS");
        if (c.held != 0)
            heldTransfer(c.held);
        setPref(Pref::VersionCdcnetEdi, QLatin1String(c.from));
        const bool same = QLatin1String(c.from) == QLatin1String(c.to);
        const QString box = same ? QString() : c.done ? QStringLiteral("est terminée ! \r\n\r\nWEX Talvo va maintenant être quitté") : c.message;
        const auto [done, message] = migrate(c.from, c.to, box);
        EXPECT_EQ(done, c.done) << c.from << " -> " << c.to;
        if (!c.message.isEmpty())
            EXPECT_EQ(message, c.message) << c.from << " -> " << c.to;
        EXPECT_EQ(kvb::ReadPref(Pref::VersionCdcnetEdi), QLatin1String(c.done ? c.to : c.from));
        EXPECT_EQ(kvb::Settings().EdiVersion, QLatin1String(c.done ? c.to : c.from));
    }
}

TEST_F(EdiMigrationTest, DomesticCdcJournalStopsTheMoveTo85)
{
    cdcJournal("01", 1);
    cdcJournal("02", 0);
    setPref(Pref::VersionCdcnetEdi, QStringLiteral("8.3"));
    EXPECT_FALSE(migrate("8.3", "8.5", QStringLiteral("les RIB des comptes CDC n'ont pas pu être convertis !")).first);
    EXPECT_EQ(kvb::ReadPref(Pref::VersionCdcnetEdi), QStringLiteral("8.3"));

    db.Execute("UPDATE CPT SET BQ_FORMAT=1, BQ_IBAN='FR7640031000010000123456789' WHERE JL='02'");
    EXPECT_TRUE(migrate("8.3", "8.5", QStringLiteral("La migration en version 8.5 de CDCNet-EDI est terminée !")).first);
    EXPECT_EQ(kvb::ReadPref(Pref::VersionCdcnetEdi), QStringLiteral("8.5"));
}

TEST_F(EdiMigrationTest, The2005InteropIsRefusedWhateverIsPending)
{
    setPref(Pref::VersionInteropActes, QStringLiteral("2005"));
    setPref(Pref::VersionCdcnetEdi, QStringLiteral("9.1"));
    const auto [done, message] = migrate("9.1", "9.2", QStringLiteral("La migration en version 11.0 de CDCNet-EDI n'est pas "
                                                                      "possible en Télé@ctes 2005 !\r\nContactez "));
    EXPECT_FALSE(done);
    EXPECT_TRUE(message.isEmpty());
    EXPECT_EQ(kvb::ReadPref(Pref::VersionCdcnetEdi), QStringLiteral("9.1"));
}

TEST_F(EdiMigrationTest, DepositJournalAgainst4119Accounts)
{
    setPref(Pref::VersionCdcnetEdi, QStringLiteral("9.1"));
    setPref(Pref::PeriodeNouveauDo, QStringLiteral("1"));
    setPref(Pref::ChambreOuCrn, QStringLiteral("0"));
    setPref(Pref::JlCdcNouveauDo, QStringLiteral("07"));
    const int journal = AddAccount(QStringLiteral("51270000"), QString(), QStringLiteral("NOUVEAU DO"), QStringLiteral("---"),
                                   QString(), QStringLiteral("07"));
    db.Execute("UPDATE CPT SET DEBIT=10000, CREDIT=0 WHERE NUM=?", {journal});
    const int client = AddAccount(QStringLiteral("DUPONT"), QStringLiteral("4119"), QStringLiteral("DUPONT"), QStringLiteral("---"));
    db.Execute("UPDATE CPT SET DEBIT=0, CREDIT=10000 WHERE NUM=?", {client});

    QString message;
    EXPECT_TRUE(kvb::CheckVirementsVs4119(message));
    db.Execute("INSERT INTO VIREMENTS (AVANCE, ETAT, MT, NUMJL) VALUES (2, 0, 250, 7)");
    EXPECT_FALSE(kvb::CheckVirementsVs4119(message));
    EXPECT_EQ(message, QStringLiteral("Différence = 250,00 (4119 = 10 000,00 - jl07 = -9 750,00)"));
    db.Execute("INSERT INTO ECR (NUMJRL, AVANCE, MT) VALUES (7, 9, 250)");
    EXPECT_TRUE(kvb::CheckVirementsVs4119(message)) << "an advance line of the journal evens it out";

    setPref(Pref::ChambreOuCrn, QStringLiteral("1"));
    db.Execute("UPDATE CPT SET CREDIT=0 WHERE NUM=?", {client});
    EXPECT_TRUE(kvb::CheckVirementsVs4119(message)) << "a chamber has no deposit scheme";
}

TEST_F(EdiMigrationTest, Version11IsOfferedOnTheMainPostOnly)
{
    setPref(Pref::VersionCdcnetEdi, QStringLiteral("9.1"));
    makeFile(QStringLiteral("data/ANX/MAJ.TXT"), "MAJ=EDI-V11\r\n");
    kvb::Workstation().WorkstationNo = 2;
    int opened = 0;
    const auto open = [&opened] { ++opened; };
    {
        kvbtest::DialogScript dialogs;
        kvb::ProposeMigrationEdiV11(true, open);
    }
    kvb::Workstation().WorkstationNo = 1;
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(vbNo, QStringLiteral("La version 11 de CDCNet-EDI  doit être activée."));
        dialogs.AnswerMsgBox(vbYes, QStringLiteral("Voulez-vous effectuer cette opération maintenant ?"));
        kvb::ProposeMigrationEdiV11(true, open);
        EXPECT_EQ(opened, 0);
        kvb::ProposeMigrationEdiV11(true, open);
        EXPECT_EQ(opened, 1);
    }
    heldTransfer(2);
    {
        kvbtest::DialogScript dialogs;
        kvb::ProposeMigrationEdiV11(false, open);
        dialogs.AnswerMsgBox(vbOK, QStringLiteral("recommencez ensuite la migration en relançant WEX Talvo."));
        kvb::ProposeMigrationEdiV11(true, open);
    }
    EXPECT_EQ(opened, 1);
    kvb::Workstation().WorkstationNo = 0;
}

} // namespace
