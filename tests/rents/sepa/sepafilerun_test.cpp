// The direct-debit runs of the rent menu: who is debited and how much, on which day; the SEPA
// run's list, request, files on the desktop and history; the confirmation of the previous run.
#include "platform/uiservices/msgbox.h"
#include "rents/sepa/debitrows.h"
#include "core/settings/programini.h"
#include "rents/sepa/sepafilerun.h"
#include "rents/ui/runs/rentrunscommands.h"
#include "tests/core/questionscript.h"
#include "tests/rents/sepa/debitrunfixture.h"
#include "tests/rents/sepa/pain008checker.h"
#include "tests/support/dialogscript.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

using namespace platform::ui;

class SepaFileRunTest : public kvbtest::DebitRunTest {
protected:
    QByteArray desktopFile(const QString& name)
    {
        QFile file(desktop + u'/' + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QStringList sepaFiles() const { return QDir(sepaFolder()).entryList(QDir::Files); }
};

TEST_F(SepaFileRunTest, AmountAndDebitDateOfEachTenant)
{
    const struct {
        kvbtest::DebitTenant tenant;
        bool listed;
        double amount;
        const char* date;
        bool marked;
    } cases[] = {
        {{"DUE NOTICE ONLY"}, true, 500, "05/06/2026", false},
        {{"ARREARS LESS CAF", 5, 500, 120, 300, 0}, true, 680, "05/06/2026", false},
        {{"CREDIT COVERS IT", 5, 500, 0, 0, 500}, false, 0, "", false},
        {{"CREDIT LOWERS IT", 5, 500, 0, 0, 200.5}, true, 299.5, "05/06/2026", false},
        {{"OWN AMOUNT", 5, 500, 0, 0, 900, 123.45}, true, 123.45, "05/06/2026", true},
        {{"DAY 31 OF JUNE", 5, 500, 0, 0, 0, 0, 31}, true, 500, "01/06/2026", false},
        {{"NO DUE DAY", 5, 500, 0, 0, 0, 0, 0}, true, 500, "01/06/2026", false},
        {{"PLAIN DEBIT", 3}, false, 0, "", false},
    };
    for (const auto& c : cases)
        debitTenant(c.tenant);
    const std::vector<kvb::DebitRow> rows = kvb::ReadDebitRows(db, kvb::DebitModeSepa, "06/2026");
    for (const auto& c : cases) {
        const auto found = std::find_if(rows.begin(), rows.end(), [&](const kvb::DebitRow& r) { return r.name == c.tenant.name; });
        ASSERT_EQ(found != rows.end(), c.listed) << c.tenant.name;
        if (!c.listed)
            continue;
        EXPECT_DOUBLE_EQ(found->amount, c.amount) << c.tenant.name;
        EXPECT_EQ(found->date.toString("dd/MM/yyyy"), c.date) << c.tenant.name;
        EXPECT_EQ(found->marked, c.marked) << c.tenant.name;
    }
    // Ordered by due day: day 0 first.
    EXPECT_EQ(rows.front().name, "NO DUE DAY");
}

// A cheque of 300 held for its cashing delay has paid the call down to 200 and stays in the
// balance of 400 until remitted: only the free 100 beside it lowers the debit.
TEST_F(SepaFileRunTest, AChequeHeldForItsDelayLowersTheDebitOnce)
{
    const qint32 num = debitTenant({"HELD CHEQUE", 5, 200, 0, 0, 400});
    db.Execute("INSERT INTO ECR (NOECR, NUMCPT, PIECE, MT, AVANCE) VALUES (1, ?, 'R', 300, 0)", {num});
    db.Execute("INSERT INTO RECUDELAI (PIECE, NUMLOC, TOT) VALUES ('R', ?, 300)", {num});
    const std::vector<kvb::DebitRow> rows = kvb::ReadDebitRows(db, kvb::DebitModeSepa, "06/2026");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_DOUBLE_EQ(rows[0].amount, 100);
}

TEST_F(SepaFileRunTest, RunPlacesTheFileOnTheDesktopAndWritesTheHistory)
{
    const qint32 first = debitTenant({"MARTIN ÉLODIE"});
    const qint32 recurrent = debitTenant({"DURAND & FILS", 5, 250, 0, 0, 0, 80, 10, "RCUR"});
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(vbOK, "Le fichier PRELEV-SEPA.XML a été placé sur le bureau.");
    dialogs.AnswerMsgBox(vbOK, "La liste imprimée en comporte 1.");
    kvb::GenereFichierSepa("06/2026");
    dialogs.VerifyAllUsed();
    const QByteArray xml = desktopFile("PRELEV-SEPA.XML");
    ASSERT_FALSE(xml.isEmpty());
    EXPECT_EQ(kvbtest::Pain008Faults(xml), QStringList());
    EXPECT_TRUE(xml.contains("<Nm>MARTIN ELODIE</Nm>"));
    EXPECT_TRUE(xml.contains("<InstdAmt Ccy=\"EUR\">80.00</InstdAmt>"));
    EXPECT_TRUE(xml.contains("<ReqdColltnDt>2026-06-10</ReqdColltnDt>"));
    EXPECT_TRUE(xml.contains("<MndtId>RUM0001</MndtId>"));
    EXPECT_TRUE(xml.contains("<Id>FR72ZZZ123456</Id>"));
    EXPECT_EQ(history("PARAM", "LAST_PERIODE"), "06/2026");
    EXPECT_EQ(history("PERIODE_06/2026", "FILES_XML"), "1");
    const QString archive = history("PERIODE_06/2026", "SEPA_XML_1");
    EXPECT_TRUE(archive.startsWith("06-2026 - PRELEV-SEPA - ")) << archive.toStdString();
    const QString firstDebits = history("PERIODE_06/2026", "SEQTP_TXT");
    EXPECT_TRUE(firstDebits.startsWith("06-2026 - PRELEV-SEPA-SEQTP - "));
    QFile list(sepaFolder() + u'/' + firstDebits);
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    EXPECT_EQ(list.readAll(), QStringLiteral("4111-%1\t%2\r\n").arg(first % 1000000, 6, 10, QLatin1Char('0')).arg(first).toUtf8());
    // The run's work files are gone; the archives and the history stay.
    for (const char* gone : {"PAIN_KVB.txt", "PAIN_KVB.XML", "RURUDA.TXT", "SEQTP.txt"})
        EXPECT_FALSE(sepaFiles().contains(gone)) << gone;
    EXPECT_TRUE(sepaFiles().contains(archive));
    EXPECT_EQ(seqTp(first), "FRST");
    EXPECT_EQ(seqTp(recurrent), "RCUR");
    const QStringList texts = jobTexts();
    for (const char* printed : {"LISTE DE PRELEVEMENTS", "(FRST)", "(RCUR)", "TOTAL PRELEVEMENT POUR LE 05/06/2026",
                                "TOTAL PRELEVEMENT POUR LE 10/06/2026", "TOTAL GENERAL ", "580,00", "!"})
        EXPECT_TRUE(texts.contains(printed)) << printed;
    EXPECT_TRUE(texts.contains("Code émetteur : AGENCE CENTRALE - ICS : FR72ZZZ123456"));
}

TEST_F(SepaFileRunTest, AHolderWithALineBreakStaysOnItsLine)
{
    debitTenant({"MARTIN\r\nPAUL"});
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(vbOK, "a été placé sur le bureau");
    kvb::GenereFichierSepa("06/2026");
    dialogs.VerifyAllUsed();
    const QByteArray xml = desktopFile("PRELEV-SEPA.XML");
    EXPECT_EQ(kvbtest::Pain008Faults(xml), QStringList());
    EXPECT_TRUE(xml.contains("<Nm>MARTIN PAUL</Nm>"));
}

TEST_F(SepaFileRunTest, FaultyTenantDataIsPrintedInBoldAndNoFileIsMade)
{
    debitTenant({"SANS MANDAT", 5, 500, 0, 0, 0, 0, 5, "FRST", "DE89 3704 0044 0532 0130 00", "", ""});
    debitTenant({"IBAN FAUX", 5, 500, 0, 0, 0, 0, 5, "FRST", "DE88 3704 0044 0532 0130 00"});
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(vbOK, "des fiches 4111 contiennent des données non-valides");
    kvb::GenereFichierSepa("06/2026");
    dialogs.VerifyAllUsed();
    EXPECT_TRUE(desktopFile("PRELEV-SEPA.XML").isEmpty());
    EXPECT_EQ(history("PARAM", "LAST_PERIODE"), "<none>");
    const QStringList texts = jobTexts();
    EXPECT_TRUE(texts.contains("la référence unique du mandat est invalide !"));
    EXPECT_TRUE(texts.contains("la date de signature du mandat est invalide !"));
}

TEST_F(SepaFileRunTest, AnIbanFailingItsCheckAloneGivesTheConverterReasonNamingTheTenant)
{
    debitTenant({"IBAN FAUX", 5, 500, 0, 0, 0, 0, 5, "FRST", "DE88 3704 0044 0532 0130 00"});
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(vbOK, "IBAN FAUX");
    kvb::GenereFichierSepa("06/2026");
    dialogs.VerifyAllUsed();
    ASSERT_EQ(dialogs.Asked().size(), 1);
    EXPECT_TRUE(dialogs.Asked().front().prompt.contains("l'IBAN est invalide"));
    EXPECT_TRUE(desktopFile("PRELEV-SEPA.XML").isEmpty());
}

TEST_F(SepaFileRunTest, BeforeTheIbanEraOnlyTheListIsPrinted)
{
    kvb::Settings().EdiVersion = QStringLiteral("8.3");
    debitTenant({"ANCIEN"});
    kvb::GenereFichierSepa("06/2026");
    EXPECT_TRUE(desktopFile("PRELEV-SEPA.XML").isEmpty());
    EXPECT_EQ(history("PARAM", "LAST_PERIODE"), "<none>");
    const QStringList texts = jobTexts();
    EXPECT_TRUE(texts.contains("BANQ."));
    EXPECT_FALSE(texts.contains("IBAN"));
}

TEST_F(SepaFileRunTest, TheNextMonthAsksOnceWhetherTheFirstDebitsWereTransmitted)
{
    const struct {
        std::vector<int> answers;
        const char* confirmation;
        const char* seqTp;
        bool runs;
    } cases[] = {
        {{vbCancel}, "<none>", "FRST", false},
        {{vbNo, vbNo}, "<none>", "FRST", false},
        {{vbNo, vbYes}, "NON_TRANSMIS", "FRST", true},
        {{vbYes, vbNo}, "<none>", "FRST", false},
        {{vbYes, vbYes}, "TRANSMIS", "RCUR", true},
    };
    const qint32 tenant = debitTenant({"MARTIN"});
    for (const auto& c : cases) {
        QDir(sepaFolder()).removeRecursively();
        db.Execute("UPDATE CPT SET LOC_SEPA_SEQTP='FRST' WHERE NUM=?", {tenant});
        {
            kvbtest::DialogScript dialogs;
            dialogs.AnswerMsgBox(vbOK, "a été placé sur le bureau");
            kvb::GenereFichierSepa("05/2026");
            dialogs.VerifyAllUsed();
        }
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(c.answers[0], "Ces(s) fichier(s) a-t-il (ont-ils) bien été transmis");
        if (c.answers.size() > 1)
            dialogs.AnswerMsgBox(c.answers[1], c.answers[0] == vbYes ? "bien ETE TRANSMIS" : "PAS ETE TRANSMIS");
        if (c.runs)
            dialogs.AnswerMsgBox(vbOK, "a été placé sur le bureau");
        kvb::GenereFichierSepa("06/2026");
        dialogs.VerifyAllUsed();
        const QString confirmation = history("PERIODE_05/2026", "CONFIRMATION");
        EXPECT_EQ(confirmation, c.confirmation) << c.answers[0];
        EXPECT_EQ(seqTp(tenant), c.seqTp) << c.answers[0];
        EXPECT_EQ(history("PARAM", "LAST_PERIODE"), c.runs ? "06/2026" : "05/2026");
        if (c.runs) {
            // The same month again asks nothing.
            kvbtest::DialogScript again;
            again.AnswerMsgBox(vbOK, "a été placé sur le bureau");
            kvb::GenereFichierSepa("06/2026");
            again.VerifyAllUsed();
        }
    }
}

TEST_F(SepaFileRunTest, DamagedHistoryOrFirstDebitListChangesNoAccount)
{
    const qint32 tenant = debitTenant({"MARTIN"});
    const QString folder = sepaFolder();
    QDir().mkpath(folder);
    QRandomGenerator random(20);
    const auto noise = [&random](int size) {
        QByteArray bytes(size, '\0');
        for (char& b : bytes)
            b = char(random.bounded(256));
        return bytes;
    };
    const auto write = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    };
    const QByteArray sound = "[PARAM]\r\nLAST_PERIODE=05/2026\r\n[PERIODE_05/2026]\r\nSEQTP_TXT=LISTE.TXT\r\n";
    for (int round = 0; round < 30; ++round) {
        // A damaged history: no question unless it still names a list that exists.
        write(folder + "/HISTO_SEPA.TXT", round % 2 ? noise(int(random.bounded(3000))) : sound.left(int(random.bounded(sound.size()))));
        EXPECT_EQ(kvb::ConfirmPreviousSepaRun(db, kvb::SepaFolder(), "06/2026"), kvb::SepaConfirmation::Proceed);
    }
    const struct {
        const char* name;
        QByteArray list;
    } lists[] = {
        {"LISTE.TXT", noise(5000)},
        {"LISTE.TXT", "4111-1\t99999999999999999999\r\n4111-2\t-5\r\n\t\t\t\r\n4111-3\r\n"},
        {"..\\..\\KVB.MDB", "4111\t1\r\n"},
        {"C:\\Windows\\LISTE.TXT", "4111\t1\r\n"},
    };
    for (const auto& l : lists) {
        write(folder + "/HISTO_SEPA.TXT", "[PARAM]\r\nLAST_PERIODE=05/2026\r\n[PERIODE_05/2026]\r\nSEQTP_TXT=" + QByteArray(l.name) + "\r\n");
        write(folder + "/LISTE.TXT", l.list);
        kvbtest::DialogScript dialogs;
        if (QByteArray(l.name) == "LISTE.TXT") {
            dialogs.AnswerMsgBox(vbYes, "transmis à la banque");
            dialogs.AnswerMsgBox(vbYes, "bien ETE TRANSMIS");
        }
        EXPECT_EQ(kvb::ConfirmPreviousSepaRun(db, kvb::SepaFolder(), "06/2026"), kvb::SepaConfirmation::Proceed);
        dialogs.VerifyAllUsed();
        EXPECT_EQ(seqTp(tenant), "FRST") << l.name;
    }
}

TEST_F(SepaFileRunTest, PlainListShowsTheIbanFormOnlyForTenantsWithAnIban)
{
    debitTenant({"AVEC IBAN", 3});
    debitTenant({"SANS IBAN", 3, 300, 0, 0, 0, 0, 5, "FRST", ""});
    debitTenant({"PAR SEPA", 5});
    kvb::PrintListePrelev("06/2026");
    const QStringList texts = jobTexts();
    EXPECT_TRUE(texts.contains("DE89 3704 0044 0532 0130 00"));
    EXPECT_TRUE(texts.contains("Code émetteur : AGENCE CENTRALE"));
    EXPECT_FALSE(texts.contains("(FRST)"));
    EXPECT_FALSE(texts.join('|').contains("PAR SEPA"));
    EXPECT_TRUE(texts.contains("800,00"));
    EXPECT_TRUE(desktopFile("PRELEV-SEPA.XML").isEmpty());
}

TEST_F(SepaFileRunTest, TheMenuAsksThePeriodAndRunsTheSepaFileWhenTheBoxIsTicked)
{
    debitTenant({"MARTIN"});
    kvb::MenuCommands commands;
    kvb::rents::RegisterRentRunCommands(commands);
    {
        kvbtest::QuestionScript questions;
        questions.Answer(26, 1, {{"Text1(37)", "15/06/2026"}}, {{"Check8", true}});
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(vbOK, "a été placé sur le bureau");
        commands.Run("MenuLoyer", int(kvb::rents::MenuLoyerRunItem::ListeDesPrelevements));
        dialogs.VerifyAllUsed();
        EXPECT_EQ(questions.LastShown().texts.value("Label1(103)"), "Echéance à prélever (MM/AAAA)");
        EXPECT_EQ(questions.LastShown().texts.value("Text1(37)"), "06/2026");
    }
    EXPECT_FALSE(desktopFile("PRELEV-SEPA.XML").isEmpty());
    EXPECT_EQ(history("PARAM", "LAST_PERIODE"), "06/2026");
    // Without the box: the plain list, no file.
    QFile::remove(desktop + "/PRELEV-SEPA.XML");
    kvbtest::QuestionScript questions;
    questions.Answer(26, 1, {{"Text1(37)", "07/2026"}}, {{"Check8", false}});
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(vbOK, "Il n'y a rien à imprimer.");
    commands.Run("MenuLoyer", int(kvb::rents::MenuLoyerRunItem::ListeDesPrelevements));
    EXPECT_TRUE(desktopFile("PRELEV-SEPA.XML").isEmpty());
    EXPECT_EQ(output.titles.last(), "Liste des prélèvements");
}

TEST_F(SepaFileRunTest, RequestSectionsOfEachDebitAndTheGroupHeader)
{
    debitTenant({"martin élodie", 5, 1234.56, 0, 0, 0, 0, 5, "RCUR", "DE89 3704 0044 0532 0130 00", "RUM 0001 A"});
    debitTenant({"DURAND", 5, 80, 0, 0, 0, 0, 6, "", "FR76 3000 6000 0112 3456 7890 189", "RUM2", ""});
    const QString request = kvb::SepaFolder() + "PAIN_KVB.txt";
    QDir().mkpath(sepaFolder());
    // A section left by a run that never reached the conversion stays.
    kvb::WriteIniKey("TRANSACTION3", "MT", "1,00", request);
    kvb::WriteProgramParam("GRPMAX", "4");
    kvb::WritePainRequest(request, kvb::ReadDebitRows(db, kvb::DebitModeSepa, "06/2026"), "06/2026", kvb::ReadDebitCreditor(db));
    const auto key = [&request](const QString& section, const QString& name) {
        return kvb::ReadIniKey(section, name, "<none>", request);
    };
    const struct {
        const char* section;
        const char* key;
        const char* value;
    } expected[] = {
        {"TRANSACTION1", "SEQTP", "RCUR"},
        {"TRANSACTION1", "PMTINFID", "PRLVT L00051/000001 - LOYER 06/2026"},
        {"TRANSACTION1", "MT", "1 234,56"},
        {"TRANSACTION1", "DATE", "05/06/2026"},
        {"TRANSACTION1", "MANDAT_ID", "RUM0001A"},
        {"TRANSACTION1", "MANDAT_DATE", "15/01/2024"},
        {"TRANSACTION1", "TITULAIRE", "MARTIN ÉLODIE"},
        {"TRANSACTION1", "IBAN", "DE89 3704 0044 0532 0130 00"},
        {"TRANSACTION1", "BIC", "COBADEFFXXX"},
        {"TRANSACTION2", "SEQTP", "FRST"},
        {"TRANSACTION2", "DATE", "06/06/2026"},
        {"TRANSACTION2", "MANDAT_DATE", "<none>"},
        {"TRANSACTION3", "MT", "1,00"},
        {"GRPHDR", "GRPMAX", "4"},
        {"GRPHDR", "NTRANSACTION", "2"},
        {"GRPHDR", "INITIATING_NAME", "ETUDE DE MAITRE LEFÈVRE"},
        {"GRPHDR", "INITIATING_IBAN", "FR76 3000 6000 0112 3456 7890 189"},
        {"GRPHDR", "INITIATING_BIC", "CDCGFRPPXXX"},
        {"GRPHDR", "INITIATING_ICS", "FR72ZZZ123456"},
    };
    for (const auto& e : expected)
        EXPECT_EQ(key(e.section, e.key), QString::fromUtf8(e.value)) << e.section << " " << e.key;
    EXPECT_TRUE(key("GRPHDR", "MSGID").startsWith("123456/")) << key("GRPHDR", "MSGID").toStdString();
}

TEST(DebitPeriodOfEntry, AFullDateGivesItsMonth)
{
    EXPECT_EQ(kvb::DebitPeriodOfEntry("15/06/2026"), "06/2026");
    EXPECT_EQ(kvb::DebitPeriodOfEntry("06/2026"), "06/2026");
    EXPECT_EQ(kvb::DebitPeriodOfEntry(""), "");
}

} // namespace
