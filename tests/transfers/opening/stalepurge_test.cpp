/*
 * Exercises the purge of stale transfer requests against a test database, with message boxes
 * answered by a scripted dialog object. The fixture adds a client account and an old DO journal,
 * then the tests insert requests of chosen age and state and call PurgeStaleRequests. The outcome
 * is read back from three tables: VIREMENTS loses the request, ECR loses its entry, and VRTVALID
 * receives the archived rows. A dialog answer has to be queued before the call when a message is
 * expected, and the notice file on disk shows whether the request was answered.
 */
#include "transfers/opening/stalepurge.h"

#include "core/workstation/posts/lockfile.h"
#include "tests/transfers/opening/openingfixture.h"

namespace {

using kvbtest::TransferRow;

class StalePurgeTest : public kvbtest::OpeningDbTest {
protected:
    void SetUp() override
    {
        // The base fixture comes first, because the account, journal and preferences below are
        // added on top of it.
        OpeningDbTest::SetUp();
        case4119 = addAccount("4119", "000777", "AFFAIRE DUPONT");
        // The old DO journal: a transfer from the DCN journal (12) towards it is a DCN/DO transfer.
        const qint32 oldDo = addJournal("64", "54200000", "CDC ANCIEN DO");
        // The same four bank values are written to the DCN/DO case further down; sharing them is
        // what makes that transfer one towards this journal.
        db.Execute("UPDATE CPT SET BQ_CDBQ='40031', BQ_CDGUI='00001', BQ_CPT='0000999999B', BQ_CLE='34' WHERE NUM=?", {oldDo});
        kvb::WritePref(kvb::Pref::JlCdcDcn, "12");
        kvb::WritePref(kvb::Pref::JlCdcAncienDo, "64");
    }

    const QString notice = path("interop/ERR/ETUDE_7_ERR.xml");
    kvb::ErrorNotices notices{false};
    qint32 case4119 = 0;
};

TEST_F(StalePurgeTest, RequestsFiveDaysOldOrSetAsideGoButNeverADcnDoTransfer)
{
    struct Case {
        const char* name;
        int age;
        int etat;
        bool dcnDo;
        bool removed;
    };
    // The first two rows frame the limit: at five days a request goes, at exactly four days (96
    // hours) it stays. State -100 goes whatever its age, while states 4 and 98 stay even at nine
    // days.
    const Case cases[] = {
        {"five days old", 5, 0, false, true},
        {"four days old", 4, 0, false, false},
        {"set aside today", 0, -100, false, true},
        {"DCN/DO six days old", 6, 0, true, false},
        {"answered AT long ago", 9, 4, false, false},
        {"in technical error long ago", 9, 98, false, false},
    };
    QList<qint32> heads;
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case& c = cases[i];
        // Case i gets entry number 800001 + i and EDI number 1 + i, so the checks below find the
        // five-day-old request under NOEDI=1 and the set-aside one under NOEDI=3.
        heads << held(TransferRow{.noEcr = 800001 + i, .noEdi = 1 + i, .etat = c.etat}, now.date().addDays(-c.age));
        if (c.dcnDo)
            db.Execute("UPDATE VIREMENTS SET CDBQ='40031', CDGUI='00001', COMPTE='0000999999B', CLE='34' WHERE NUM=?", {heads.last()});
    }
    // Two requests are removed but the message counts 1: the set-aside request is not among those
    // announced as older than 96 hours.
    dialogs.AnswerMsgBox(platform::ui::vbOK, "1 virement(s) préparés(s) depuis plus de 96h00 vient (viennent) d'être supprimé(s) !\r\n\r\n"
                                             "Le(s) avis d'opéré 'virement supprimé' sera (seront) imprimé(s) à la clôture journalière et "
                                             "peuvent être consulté par le menu 'Consultation - Demande CDCNet-EDI', en sélectionnant "
                                             "'Supprimé' dans le champ 'Etat'.");
    EXPECT_TRUE(kvb::PurgeStaleRequests(notices));
    for (int i = 0; i < heads.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(rows("VIREMENTS", QStringLiteral("NUM=%1").arg(heads[i])), cases[i].removed ? 0 : 1);
        EXPECT_EQ(rows("ECR", QStringLiteral("NOECR=%1").arg(800001 + i)), cases[i].removed ? 0 : 1);
        // The archived row gets its own record, so it is traced through NUMORI, which keeps the
        // NUM the request had in VIREMENTS.
        EXPECT_EQ(rows("VRTVALID", QStringLiteral("NUMORI=%1").arg(heads[i])), cases[i].removed ? 1 : 0);
    }
    EXPECT_EQ(value("SELECT PIECE & '|' & ETAT & '|' & AOTXT & '|' & ISUPPOSEOK FROM VRTVALID WHERE NOEDI=1").text(),
              "E0000001|-1|LE LOGICIEL CAR PRÉPARÉ DEPUIS PLUS DE 96H00|0");
    EXPECT_EQ(value("SELECT AOTXT FROM VRTVALID WHERE NOEDI=3").text(), "LE LOGICIEL CAR ANOMALIE D'ENREGISTREMENT (FUSION)");
    EXPECT_EQ(dialogs.Asked().last().title, "CDCNet-EDI");
}

TEST_F(StalePurgeTest, ARemovedRequestIsReversedArchivedWholeAndAnswered)
{
    addLine(3, 0, case4119, 300, 12, QDate(2026, 3, 2));
    // Two rows share entry 800010 and EDI number 7, the second with indice 2, so they form one
    // request: the message says 1 while two rows reach the archive.
    held(TransferRow{.noEcr = 800010, .noEdi = 7, .mt = 300, .num4119 = case4119, .nomao = "ETUDE_7_DDV.xml"}, QDate(2026, 3, 2));
    held(TransferRow{.noEcr = 800010, .noEdi = 7, .mt = 100, .nomao = "ETUDE_7_DDV.xml", .indice = 2}, QDate(2026, 3, 2));
    dialogs.AnswerMsgBox(platform::ui::vbOK, "1 virement(s)");
    EXPECT_TRUE(kvb::PurgeStaleRequests(notices));
    EXPECT_EQ(rows("VIREMENTS"), 0);
    EXPECT_EQ(rows("ECR", "NOECR=800010"), 0);
    EXPECT_EQ(rows("VRTVALID", "ETAT=-1 AND PIECE='E0000007'"), 2);
    EXPECT_EQ(rows("ECR", QStringLiteral("NUMCPT=%1 AND MT=-300").arg(case4119)), 1); // the client account's entry reversed
    // The notice takes its name from the request: ETUDE_7_DDV.xml is answered by ETUDE_7_ERR.xml.
    EXPECT_EQ(bytes(notice), QByteArray("<ERREUR>202</ERREUR>"));
}

TEST_F(StalePurgeTest, AFailureLosesNothingAndNothingIsAnswered)
{
    addLine(3, 0, case4119, 100, 12, QDate(2026, 3, 2));
    held(TransferRow{.noEcr = 800010, .noEdi = 7, .num4119 = case4119, .nomao = "ETUDE_7_DDV.xml"}, QDate(2026, 3, 2));
    // Without the archive table the purge must fail partway, which shows whether the work already
    // done is undone.
    db.Execute("DROP TABLE VRTVALID");
    EXPECT_ANY_THROW(kvb::PurgeStaleRequests(notices));
    EXPECT_EQ(value("SELECT PIECE & '|' & ETAT & '|' & AOTXT FROM VIREMENTS").text(), "E|0|");
    EXPECT_EQ(rows("ECR", "NOECR=800010"), 1);
    // Still one entry on the client account: a reversal left behind would make it two.
    EXPECT_EQ(rows("ECR", QStringLiteral("NUMCPT=%1").arg(case4119)), 1);
    EXPECT_FALSE(QFileInfo::exists(notice));
    EXPECT_TRUE(kvb::WaitLockRec(kvb::lockrec::Posting)); // the lock was given back
    // The wait above took the lock for this test, so it has to be released here.
    kvb::UnlockRec(kvb::lockrec::Posting);
}

TEST_F(StalePurgeTest, NothingStaleNothingSaid)
{
    held(TransferRow{.noEcr = 800010, .noEdi = 7}, now.date());
    EXPECT_TRUE(kvb::PurgeStaleRequests(notices));
    EXPECT_EQ(rows("VIREMENTS"), 1);
    EXPECT_TRUE(dialogs.Asked().isEmpty());
}

} // namespace
