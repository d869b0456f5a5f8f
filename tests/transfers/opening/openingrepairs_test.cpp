/*
 * Plants pending requests in the states that an interrupted or faulty validation leaves behind,
 * runs RepairPendingTransfers() and checks the outcome. The results are spread over VIREMENTS
 * (requests), ECR (their entry lines), VRTVALID (archive), the message boxes and the folder of
 * database copies. held() creates a request together with its balancing line, so each test changes
 * only what it needs to break. Expected message boxes are queued before the repair, which asks its
 * questions while it runs.
 */
#include "transfers/opening/openingrepairs.h"

#include "schema/repair/opening/savcopy.h"
#include "tests/transfers/opening/openingfixture.h"

namespace {

using kvbtest::TransferRow;

// Needs the opening fixture for its held lines and for its preferences, among them marker 418 set
// to "1".
class OpeningRepairsTest : public kvbtest::OpeningDbTest {
protected:
    // Lists the database copies made before requests are set aside. A folder that was never
    // created gives an empty list as well, so "no copy" needs no special case.
    QStringList savCopies() { return QDir(platform::MapPath(kvb::SavCopyFolder())).entryList(QDir::Files); }
};

TEST_F(OpeningRepairsTest, AnOrderlyListIsLeftAsItIs)
{
    const qint32 num = held(TransferRow{.noEcr = 800001, .noEdi = 1});
    // Not quite orderly after all: an urgency of 3 and a Null state are both expected back as 0,
    // silently and without counting as an incident.
    db.Execute("UPDATE VIREMENTS SET URGENT=3, ETAT=NULL WHERE NUM=?", {num});
    const kvb::OpeningRepairs repairs = kvb::RepairPendingTransfers();
    EXPECT_FALSE(repairs.incident);
    EXPECT_TRUE(repairs.goOn);
    EXPECT_FALSE(repairs.setAside);
    // In Access SQL, & reads Null as an empty text, so a state left Null would show as nothing
    // between the bars, not as 0.
    EXPECT_EQ(field("URGENT & '|' & ETAT & '|' & TOT & '|' & NOECR", num), "0|0|100|800001");
    EXPECT_EQ(rows("ECR", "NOECR=800001"), 1);
    EXPECT_TRUE(dialogs.Asked().isEmpty());
}

TEST_F(OpeningRepairsTest, AnswersLeftInTechnicalErrorByTheOneTimeMarker)
{
    struct Case {
        const char* marker;
        const char* answer;
        const char* pending; // ETAT of the row left in VIREMENTS, "" when archived
        const char* archived; // ETAT|ISUPPOSEOK in VRTVALID, "" when none
    };
    // With the marker at "1" the rows stay pending: a KO or AT answer, or message 100, gives state
    // 4, while an unknown message or no answer leaves 98. "X;ETAT=AT;Y" shows that the state is
    // found among other parts. With "0" the rows move to the archive instead: AT as state 1,
    // message 1530 still as 98, both with ISUPPOSEOK at 1.
    const Case cases[] = {
        {"1", "IDMSG=1530;ETAT=KO", "4", ""},
        {"1", "X;ETAT=AT;Y", "4", ""},
        {"1", "IDMSG=100", "4", ""},
        {"1", "IDMSG=999", "98", ""},
        {"1", "", "98", ""},
        {"0", "ETAT=AT", "", "1|1"},
        {"0", "IDMSG=1530", "", "98|1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.marker) + " " + c.answer);
        // The three tables are emptied together, because held() writes to both VIREMENTS and ECR
        // and the repair may move rows to VRTVALID.
        db.Execute("DELETE FROM VIREMENTS");
        db.Execute("DELETE FROM VRTVALID");
        db.Execute("DELETE FROM ECR");
        // Has to be written anew for each case, as every run ends with the marker at "1".
        kvb::WritePref(kvb::Pref(418), c.marker);
        // Two lines of one request, both answered the same way.
        const qint32 head = held(TransferRow{.noEcr = 800001, .noEdi = 1, .etat = 98});
        held(TransferRow{.noEcr = 800001, .noEdi = 1, .mt = 50, .etat = 98, .indice = 2});
        // No WHERE clause: both lines of the request get the same answer.
        db.Execute("UPDATE VIREMENTS SET AOTXT=?", {QString::fromLatin1(c.answer)});
        // Archived as OK while its held entry is still there: the incident of a validation cut short.
        if (QString(c.archived).startsWith(u'1'))
            dialogs.AnswerMsgBox(platform::ui::vbYes, "a détecté qu'un incident s'est produit");
        kvb::RepairPendingTransfers();
        if (QString(c.archived).isEmpty()) {
            EXPECT_EQ(rows("VIREMENTS", QStringLiteral("ETAT=%1").arg(c.pending)), 2);
            EXPECT_EQ(rows("VRTVALID"), 0);
        } else {
            EXPECT_EQ(rows("VIREMENTS"), 0);
            EXPECT_EQ(rows("VRTVALID"), 2);
            // The archived row has a NUM of its own; NUMORI holds the one it had in VIREMENTS.
            EXPECT_EQ(value("SELECT ETAT & '|' & ISUPPOSEOK FROM VRTVALID WHERE NUMORI=?", {head}).text(), c.archived);
        }
        // Once the marker is "1", a later opening takes the other path, so the archiving happens a
        // single time.
        EXPECT_EQ(kvb::ReadPref(kvb::Pref(418)), "1");
    }
}

TEST_F(OpeningRepairsTest, TheHeadsReferencesRunDownTheLinesOfItsRequest)
{
    // The first two rows share entry number 800001 and so form one request; the third has its own
    // number and must keep "XYZ" and an empty REFNOT.
    const qint32 head = held(TransferRow{.noEcr = 800001, .noEdi = 1, .responsable = "ABC"});
    const qint32 line = held(TransferRow{.noEcr = 800001, .noEdi = 1, .indice = 2, .responsable = ""});
    const qint32 other = held(TransferRow{.noEcr = 800002, .noEdi = 2, .responsable = "XYZ"});
    // Set on the head only, so "N1" on the second line can only have come from the head.
    db.Execute("UPDATE VIREMENTS SET REFNOT='N1' WHERE NUM=?", {head});
    kvb::RepairPendingTransfers();
    EXPECT_EQ(field("RESPONSABLE & '/' & REFNOT", line), "ABC/N1");
    EXPECT_EQ(field("RESPONSABLE & '/' & REFNOT", other), "XYZ/");
}

TEST_F(OpeningRepairsTest, AnAcceptedRequestFoundWithItsHeldEntryGoesBackToTechnicalError)
{
    // Accepted, but its rows already carry a posted number: the held line is found once.
    const qint32 found = addTransfer(TransferRow{.noEcr = 0, .noEdi = 7, .etat = 1, .avance = 0});
    // This row was created without held(), so it has no line of its own; it gets the label that
    // addLine() writes, and the line added next carries the opposite of its amount.
    db.Execute("UPDATE VIREMENTS SET LIB='VIREMENT DUPONT' WHERE NUM=?", {found});
    addLine(800031, 2, client, -100);
    // The held line is there twice: nothing is changed, but the request is named too.
    const qint32 twice = held(TransferRow{.noEcr = 800040, .noEdi = 8, .mt = 70, .etat = 1, .num4119 = 1});
    // A second line with the same account and amount as the one held() made, under another entry
    // number: the match is no longer unique.
    addLine(800041, 2, client, -70);
    // One box names both requests, by their numbers 7 and 8 on seven digits, although only the
    // first is really put back.
    dialogs.AnswerMsgBox(platform::ui::vbOK, "pris en charge à la CDC, mais n'a (n'ont) pas été comptabilisé(s) correctement à la suite de la "
                                             "validation : \r\n- E0000007,E0000008\r\n\r\nCe(s) virement(s) a (ont) été placé(s) en ERR_TECH.");
    kvb::RepairPendingTransfers();
    // The request takes over the number and the AVANCE of the line found, 800031 and 2, and goes
    // from state 1 to 98.
    EXPECT_EQ(field("NOECR & '|' & AVANCE & '|' & ETAT", found), "800031|2|98");
    EXPECT_EQ(field("NOECR & '|' & AVANCE & '|' & ETAT", twice), "800040|2|1");
    EXPECT_EQ(rows("ECR", "NOECR=800041"), 0); // the orphan held line goes
    EXPECT_EQ(dialogs.Asked().size(), 1);
}

TEST_F(OpeningRepairsTest, RegistrationAnomaliesAreSetAsideAfterOneCopy)
{
    // One request and its entry line: their amounts should cancel out, except on a "5" account.
    struct Case {
        const char* name;
        double transfer;
        double entry;
        bool fifthClass; // the debited account is a "5" account
        bool anomaly;
    };
    // A difference of one cent is enough, in either direction: 100.00 against -99.99 and 40.00
    // against -40.01 are both anomalies. The same cent is accepted when the debited account is a
    // "5" account.
    const Case cases[] = {
        {"balanced", 100.00, -100.00, false, false},
        {"a cent off", 100.00, -99.99, false, true},
        {"a cent off on a 5 account", 100.00, -99.99, true, false},
        {"another cent off", 40.00, -40.01, false, true},
    };
    QList<qint32> heads;
    // Raised before its first use, so the cases get entries 800101 to 800104 and transfer numbers
    // 101 to 104; the two anomalies are therefore E0000102 and E0000104 in the messages.
    qint32 noEcr = 800100;
    for (const Case& c : cases) {
        ++noEcr;
        // An account of 0 makes held() fall back on the client account, so only the third case
        // debits the bank's.
        heads << held(TransferRow{.noEcr = noEcr, .noEdi = noEcr - 800000, .numCpt = c.fifthClass ? bank : 0, .mt = c.transfer},
                      QDate(2026, 3, 16), c.entry);
    }
    // The second line of the first anomaly becomes a head of its own.
    const qint32 line = held(TransferRow{.noEcr = 800102, .noEdi = 102, .mt = 0, .indice = 2}, QDate(2026, 3, 16), 0.0);
    // Both entry lines of request 102 must be listed, including the one of 0,00 that belongs to
    // its second row.
    dialogs.AnswerMsgBox(platform::ui::vbOK, "WEX Talvo a détecté une anomalie dans l'enregistrement du virement 'E0000102', se composant comme "
                                             "suit : \r\n\r\n- 4110-000123    -100,00    VIREMENT DUPONT\r\n- 4110-000123    0,00    VIREMENT DUPONT\r\n\r\n"
                                             "Afin d'éviter tout incident, WEX Talvo va supprimer ces opérations.");
    dialogs.AnswerMsgBox(platform::ui::vbOK, "virement 'E0000104'");
    const kvb::OpeningRepairs repairs = kvb::RepairPendingTransfers();
    EXPECT_TRUE(repairs.setAside);
    for (int i = 0; i < heads.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(field("ETAT & '|' & INDICE", heads[i]), cases[i].anomaly ? "-100|1" : "0|1");
    }
    // It started with INDICE 2; once set aside it stands alone, with INDICE 1.
    EXPECT_EQ(field("ETAT & '|' & INDICE", line), "-100|1");
    EXPECT_EQ(dialogs.Asked().first().title, "CDCNet-EDI");
    const QStringList copies = savCopies();
    // Two requests are set aside but a single copy is made, before the first of them.
    ASSERT_EQ(copies.size(), 1);
    EXPECT_TRUE(copies.first().endsWith(" - EDI.mdb")) << copies.first().toStdString();
}

TEST_F(OpeningRepairsTest, SetAsideRequestsComeBackAsAtOnceTheirEntryHolds)
{
    // Posted since: the set-aside request is waiting for its notice.
    const qint32 posted = held(TransferRow{.noEcr = 55, .noEdi = 1, .etat = -100, .avance = 0});
    // In balance and answered AT.
    const qint32 balanced = held(TransferRow{.noEcr = 800002, .noEdi = 2, .etat = -100});
    // The recorded answer is AT and the entry balances, so nothing keeps this request aside any
    // longer.
    db.Execute("UPDATE VIREMENTS SET AOTXT='ETAT=AT' WHERE NUM=?", {balanced});
    // Still out of balance, but on a client-funded transfer: never set aside, back to AT.
    const qint32 funded = held(TransferRow{.noEcr = 800003, .noEdi = 3, .etat = -100, .num4119 = 9}, QDate(2026, 3, 16), -1.0);
    const kvb::OpeningRepairs repairs = kvb::RepairPendingTransfers();
    EXPECT_FALSE(repairs.setAside);
    // Three different reasons, one result: state 4, from which the validation can go on.
    for (const qint32 num : {posted, balanced, funded})
        EXPECT_EQ(field("ETAT", num), "4");
    EXPECT_TRUE(savCopies().isEmpty());
}

TEST_F(OpeningRepairsTest, AnIncidentOfThePreviousValidationIsAskedAboutAndKeepsTheOrphans)
{
    // Both rows are archived as OK. The first still has the provisional voucher "E", the second
    // its final one; only the first can reveal an incident, once its entry line is found.
    db.Execute("INSERT INTO VRTVALID (NOEDI, NOECR, ETAT, PIECE, [DATE]) VALUES (5, 40, 1, 'E', ?)", {QDate(2026, 3, 12)});
    db.Execute("INSERT INTO VRTVALID (NOEDI, NOECR, ETAT, PIECE, [DATE]) VALUES (6, 41, 1, 'E0000006', ?)", {QDate(2026, 3, 12)});
    addLine(41, 0, client, -10, 12, QDate(2026, 3, 12)); // archived with its final piece: no incident
    // A second line whose head does not exist, hence an orphan.
    const qint32 orphan = held(TransferRow{.noEcr = 800009, .noEdi = 9, .indice = 2});

    kvb::OpeningRepairs repairs = kvb::RepairPendingTransfers();
    // Entry 40 has no line in ECR yet and 41 has its final voucher, so nothing is asked and the
    // orphan is deleted.
    EXPECT_FALSE(repairs.incident);
    EXPECT_EQ(rows("VIREMENTS", QStringLiteral("NUM=%1").arg(orphan)), 0);

    // The missing line of entry 40 turns the archived "E" row into an incident.
    addLine(40, 0, client, -10, 12, QDate(2026, 3, 12));
    const qint32 kept = held(TransferRow{.noEcr = 800010, .noEdi = 10, .indice = 2});
    // The incident is still there after the first pass, so the second one asks again and both
    // answers can be tried on the same data.
    for (const int answer : {platform::ui::vbNo, platform::ui::vbYes}) {
        dialogs.AnswerMsgBox(answer, "WEX Talvo a détecté qu'un incident s'est produit lors de la validation précédente !\r\n\r\nDans cette "
                                     "situation, il est recommandé de ne pas poursuivre la validation et de contacter WEX Talvo.\r\n\r\n"
                                     "Voulez-vous continuer sans contacter WEX Talvo ?");
        repairs = kvb::RepairPendingTransfers();
        EXPECT_TRUE(repairs.incident);
        EXPECT_EQ(repairs.goOn, answer == platform::ui::vbYes);
        EXPECT_EQ(dialogs.Asked().last().title, "Virements DAVODI-Doz");
        // The second button, No, is the default one: pressing Enter does not continue the
        // validation.
        EXPECT_EQ(dialogs.Asked().last().style, platform::ui::vbCritical | platform::ui::vbYesNo | platform::ui::vbDefaultButton2);
        // The orphan stays whatever the answer, even after Yes, in contrast to the run without an
        // incident above.
        EXPECT_EQ(rows("VIREMENTS", QStringLiteral("NUM=%1").arg(kept)), 1);
    }
}

} // namespace
