// The start-of-day reminder of the previous month's levies: the paper-form questions, the online
// declaration confirmed once, the payment asked and its answers kept.
#include "core/files/operations/dirpath.h"
#include "core/ini/inikeys.h"
#include "core/settings/officefolders.h"
#include "entry/levies/ifuhistorylink.h"
#include "entry/reminders/ifulevyreminder.h"
#include "tests/entry/postingdbfixture.h"

#include <gtest/gtest.h>

namespace {

// Each test scripts the message boxes it expects, runs verif() and reads calls to see which way
// the reminder went. The fixture leaves exactly one levy owed for 02/2026, so a silent run has to
// come from what the test itself changed.
class IfuLevyReminderTest : public kvbtest::PostingDbTest {
protected:
    void SetUp() override
    {
        PostingDbTest::SetUp();
        kvb::InitOfficeFolders();
        // The aid needs the fiscal data's right, which the administrator's profile holds.
        kvb::CurrentUser().PROFIL = 99;
        // MAJIFU set to 1 switches the reminder on; the last test writes 0 here and expects
        // silence although a levy is owed.
        kvb::WriteIniKey("PARAM", "MAJIFU", "1", path("windows/KVB.INI"));
        addAccount("", "44260000", "ETAT PRELEVEMENTS");
        kvb::WritePref(kvb::Pref::IfuComptePrelevementObligatoire, "44260000");
        // The levy below finds its beneficiary through MAX(NUM), so this row has to be inserted
        // first.
        db.Execute("INSERT INTO INTERV (ADR1, IFU_BENEF, DELETED) VALUES ('MARTIN', 1, 0)");
        // February's levies, owed by 15 March (the accounting date is 16/03/2026).
        db.Execute("INSERT INTO IFU_IMPOT (DATE, NUMINTERV, NUMCPT41, ASSIETTE, PREL1, PREL2, PREL2_1, PREL2_2, PREL2_3, CONTREPASSE, "
                   "SIMULATION) VALUES (?, ?, ?, 100, 12.8, 17.2, 9.2, 0.5, 7.5, 0, 0)",
                   {QDate(2026, 2, 10), qint32(number("SELECT MAX(NUM) FROM INTERV")), client});
        // These callbacks capture the fixture and are installed outside it, which is why TearDown
        // must replace them. selectMonth and print2777 leave different words in calls, so a test
        // can tell the paper-form aid from the online one.
        kvb::InstallIfuHistoryLink({.selectMonth = [this](const QString& month) { calls << "select " + month; return true; },
                                    .print2777 = [this](const QString& month) { calls << "aid " + month; }});
        hooks.openPayment = [this] { calls << "payment"; };
        // The flag is written as 0 or 1, as in "ask 02/2026 16/03/2026 1": the month owed, the
        // accounting date, then whether the transfer is preselected.
        hooks.askPayment = [this](const QString& period, const QString& date, bool preselected) {
            calls << QString("ask %1 %2 %3").arg(period, date).arg(preselected);
            return choice;
        };
    }

    void TearDown() override
    {
        // The link is emptied before the base class clears up, since its lambdas point to a
        // fixture that is about to be destroyed.
        kvb::InstallIfuHistoryLink({});
        PostingDbTest::TearDown();
    }

    // This file turns the reminder to the online declaration; a test that does not call it gets
    // the paper-form questions.
    void online() { makeFile("data/ANX/IFU/IFU.TXT", "[2777]\r\nMILLESIME=2018\r\n"); }

    // The answers of a month are kept in a section named after its first day, 01/02/2026 for
    // February. The default "-" tells a key that was never written from one that holds 0.
    QString monthKey(const QString& key)
    {
        return kvb::ReadIniKey("01/02/2026", key, "-", kvb::OfficeFolders().Ifu + "IFU_DATA.TXT");
    }

    void setMonthKey(const QString& key, const QString& value)
    {
        // The folder is made first so that the write does not depend on what the test did before.
        kvb::MakeDirPath(kvb::OfficeFolders().Ifu);
        kvb::WriteIniKey("01/02/2026", key, value, kvb::OfficeFolders().Ifu + "IFU_DATA.TXT");
    }

    // True lets the entry window go on. In these tests false comes back only when the paper-form
    // aid is accepted.
    bool verif() { return kvb::VerifIFU(false, "Saisie", hooks); }

    QStringList calls;
    kvb::IfuReminderHooks hooks;
    // What askPayment gives back, to be set before verif(). The first number is 0 for a validated
    // answer, 1 for cancelled and -1 for closed; the second is 0 for online payment, 1 for a
    // transfer now and 2 for a transfer later.
    kvb::IfuPaymentChoice choice;
};

// The period is the month before the date, across the year's end too: 03/01/2024 gives 12/2023.
// The deadline is the 15th of the date's own month, even once it has passed: 30/04/2024 still
// gives 15/04/2024.
TEST_F(IfuLevyReminderTest, TheDeadlineAndThePeriod)
{
    EXPECT_EQ(kvb::IfuReminderPeriod(QDate(2024, 4, 30)), "03/2024");
    EXPECT_EQ(kvb::IfuReminderPeriod(QDate(2024, 1, 3)), "12/2023");
    EXPECT_EQ(kvb::IfuReminderDeadline(QDate(2024, 4, 30)), "avant le 15/04/2024");
}

TEST_F(IfuLevyReminderTest, PaperFormWithoutPaymentKindOffersTheAid)
{
    dialogs.AnswerMsgBox(platform::ui::vbNo,
                         "Vous devez régler au service des impôts des entreprises (SIE) dont vous dépendez, les prélèvements sur "
                         "intérêts du mois de 02/2026 avant le 15/03/2026.\r\n\r\nPréalablement, vous devez en avoir saisi la "
                         "déclaration du mois concerné sur le site des impôts ‘www.impots.gouv.fr’, en vous servant du document "
                         "'Aide à la déclaration 2777'.\r\n\r\nVoulez-vous imprimer ce document d'aide maintenant ?");
    EXPECT_TRUE(verif());
    // A refusal is not remembered, so the same question returns on the next run. The end of the
    // message is enough to match it.
    dialogs.AnswerMsgBox(platform::ui::vbYes, "Voulez-vous imprimer ce document d'aide maintenant ?");
    EXPECT_FALSE(verif()) << "the entry window closes for the aid";
    EXPECT_EQ(calls, QStringList({"select 02/2026"}));
}

TEST_F(IfuLevyReminderTest, PaperFormWithAPaymentKindOffersThePayment)
{
    // A payment kind kept for the month moves the paper-form question from the aid to the payment.
    // It must be in the file before verif() reads it.
    setMonthKey("TYPEPAIEMENT", "100");
    dialogs.AnswerMsgBox(platform::ui::vbYes,
                         "Après avoir saisi sur le site des impôts ‘www.impots.gouv.fr’ la déclaration 2777, vous devez régler au "
                         "service des impôts des entreprises (SIE) dont vous dépendez, les prélèvements sur intérêts du mois de "
                         "02/2026 avant le 15/03/2026.\r\n\r\nVoulez-vous effectuer le réglement maintenant ?");
    EXPECT_TRUE(verif());
    EXPECT_EQ(calls, QStringList({"payment"}));
}

TEST_F(IfuLevyReminderTest, OnlineDeclarationConfirmedThenPaidOnline)
{
    online();
    dialogs.AnswerMsgBox(platform::ui::vbYes,
                         "Vous devez effectuer sur le site des impôts ‘www.impots.gouv.fr’ la télédéclaration 2777 du mois 02/2026 "
                         "avant le 15/03/2026.\r\n\r\nCette opération a-t-elle été faite ?");
    choice = {0, 0};
    EXPECT_TRUE(verif());
    // Preference 427 keeps the month whose declaration was confirmed, which is what spares the
    // user the same question later.
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(427)), "02/2026");
    EXPECT_EQ(calls, QStringList({"ask 02/2026 16/03/2026 0"}));
    // This mark closes the month: the second run below finds it and asks neither about the
    // declaration nor about the payment.
    EXPECT_EQ(monthKey("PAYE_EN_LIGNE"), "1");
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(437)), "0");
    calls.clear();
    EXPECT_TRUE(verif()) << "nothing more is asked for the month";
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(IfuLevyReminderTest, PaymentAnswers)
{
    online();
    // With the month already confirmed, the run goes straight to the payment, so no message box is
    // scripted here.
    kvb::WritePref(kvb::Pref(427), "02/2026");
    struct Case {
        const char* name;
        kvb::IfuPaymentChoice choice;
        const char* lastMode;
        QStringList calls;
    };
    const Case cases[] = {
        {"transfer now", {0, 1}, "1", {"ask 02/2026 16/03/2026 1", "payment"}},
        {"transfer later", {0, 2}, "0", {"ask 02/2026 16/03/2026 1"}},
        {"cancelled", {1, 1}, "1", {"ask 02/2026 16/03/2026 1"}},
        {"closed", {-1, -1}, "1", {"ask 02/2026 16/03/2026 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Preference 437 is the last mode used and gives the preselection, hence the final 1 in
        // each expected "ask". It is written again for each case because "transfer later" leaves
        // it at 0, while cancelling or closing leaves it alone.
        kvb::WritePref(kvb::Pref(437), "1");
        calls.clear();
        choice = c.choice;
        EXPECT_TRUE(verif());
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(kvb::ReadPref(kvb::Pref(437)), c.lastMode);
        // None of these answers is an online payment, so the month stays open and the next case is
        // asked again.
        EXPECT_EQ(monthKey("PAYE_EN_LIGNE"), "-");
    }
}

TEST_F(IfuLevyReminderTest, DeclarationNotMadeOffersTheAid)
{
    online();
    dialogs.AnswerMsgBox(platform::ui::vbNo, "Cette opération a-t-elle été faite ?");
    dialogs.AnswerMsgBox(platform::ui::vbYes,
                         "Voulez-vous imprimer le document 'Aide à la déclaration 2777' afin de saisir votre déclaration sur le "
                         "site des impôts ‘www.impots.gouv.fr’ ?");
    EXPECT_TRUE(verif());
    EXPECT_EQ(calls, QStringList({"aid 02/2026"})) << "no payment question before the declaration";
    // With a reopening date of 01/03/2026, February falls before it. The same No then brings a
    // notice that sends the user to the earlier year, in place of the offer to print.
    kvb::WritePref(kvb::Pref::DateReouvertureExercice, "01/03/2026");
    dialogs.AnswerMsgBox(platform::ui::vbNo, "Cette opération a-t-elle été faite ?");
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Veuillez imprimer l'aide à la télédéclaration 2777 depuis l'exercice antérieur.");
    EXPECT_TRUE(verif());
}

TEST_F(IfuLevyReminderTest, SilentWhenNothingIsOwedOrWithoutTheModule)
{
    db.Execute("DELETE FROM IFU_IMPOT");
    EXPECT_TRUE(verif());
    // A levy is owed again, so the silence that follows can only come from the module being
    // switched off.
    db.Execute("INSERT INTO IFU_IMPOT (DATE, NUMINTERV, ASSIETTE, PREL1, CONTREPASSE, SIMULATION) VALUES (?, ?, 100, 12.8, 0, 0)",
               {QDate(2026, 2, 10), qint32(number("SELECT MAX(NUM) FROM INTERV"))});
    kvb::WriteIniKey("PARAM", "MAJIFU", "0", path("windows/KVB.INI"));
    EXPECT_TRUE(verif());
    EXPECT_TRUE(calls.isEmpty());
}

} // namespace
