// A closing cut short after the reopening, as the next opening finds it after the login: offered
// to the user who may finish it, finished once the other posts have left, the program ended
// otherwise; the year's journal stays until it is finished.
#include "closing/annual/closingjournal.h"
#include "closing/annual/closingmarker.h"
#include "closing/annual/closingresume.h"
#include "tests/closing/annual/annualclosingfixture.h"

#include <QFileInfo>

namespace {

using namespace platform::ui;

class ClosingResume : public kvbtest::AnnualClosingTest {
protected:
    // A closing stopped by a failure once the file was compacted: the accounts are reopened,
    // the rest is to do.
    void closeCutShort()
    {
        bool fail = true;
        const auto reopen = host.reopenDatabase;
        host.reopenDatabase = [&fail, reopen](const QString& path) {
            reopen(path);
            if (std::exchange(fail, false))
                throw platform::Error(3043, QStringLiteral("Erreur de disque ou de réseau."));
        };
        dialogs.AnswerMsgBox(vbOK, "La clôture d'exercice n'a pas pu être terminée :\rErreur de disque ou de réseau.\r"
                                   "Les comptes sont rouverts au 01/01/2026 ; la clôture reprendra");
        EXPECT_TRUE(kvb::ClotureA("01/01/2026", host)) << "the year is reopened";
        host.reopenDatabase = reopen;
        ASSERT_EQ(kvb::ReadClosingJournal().stage, kvb::ClosingStage::CarriedForward);
        ASSERT_EQ(quits, 1);
        quits = 0;
    }
};

TEST_F(ClosingResume, ACutShortClosingIsFinishedOnlyByAUserWhoMayAndWithTheOtherPostsGone)
{
    const QString cutShort = "La clôture d'exercice au 31/12/2025 a été interrompue après la réouverture des comptes "
                             "au 01/01/2026.\rElle doit être terminée avant tout travail dans l'exercice.";
    struct Case {
        const char* name;
        bool mayClose;
        int answer; // 0: not asked
        bool othersRunning;
        const char* told;
        kvb::InterruptedClosing outcome;
    } cases[] = {
        {"not allowed", false, 0, false, "Seul un utilisateur autorisé à la clôture d'exercice peut la terminer",
         kvb::InterruptedClosing::Refused},
        {"declined", true, vbNo, false, nullptr, kvb::InterruptedClosing::Refused},
        {"other posts", true, vbYes, true, "Les autres postes de SAISIE", kvb::InterruptedClosing::Refused},
        {"finished", true, vbYes, false, "La réouverture d'exercice est terminée.", kvb::InterruptedClosing::Finished},
    };
    closeCutShort();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        othersRunning = c.othersRunning;
        if (c.answer != 0)
            dialogs.AnswerMsgBox(c.answer, cutShort + "\r\rVoulez-vous la terminer maintenant ?");
        if (c.told != nullptr)
            dialogs.AnswerMsgBox(vbOK, QString::fromUtf8(c.told));
        EXPECT_EQ(kvb::ResumeInterruptedClosing(host, [&c] { return c.mayClose; }), c.outcome);
        const bool finished = c.outcome == kvb::InterruptedClosing::Finished;
        EXPECT_EQ(kvb::ReadClosingJournal().stage,
                  finished ? kvb::ClosingStage::None : kvb::ClosingStage::CarriedForward);
        EXPECT_EQ(quits, finished ? 1 : 0);
    }
    // Finished as a closing run whole finishes.
    EXPECT_EQ(kvb::ReadPref(kvb::Pref::DateComptable), "01/01/2026");
    EXPECT_EQ(count("SELECT NUM FROM CPT WHERE NCPT='000000'", {}), 0) << "the placeholder account went";
    EXPECT_FALSE(QFileInfo::exists(marker()));
    EXPECT_EQ(kvb::ResumeInterruptedClosing(host, [] { return true; }), kvb::InterruptedClosing::None);
}

} // namespace
