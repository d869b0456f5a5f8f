/*
 * Checks how accounts that carry a balance are compared with the annex formulas. The formula text
 * is reduced to account roots, a balance whose number starts with none of them becomes an anomaly,
 * and the full check reads the file, shows a box and returns a status. The tests take these stages
 * one by one and then together, ending with damaged files. The point kept throughout is that a bad
 * formula must not make an account look covered.
 */
#include "declarations/csn/annexaccountcheck.h"

#include "tests/declarations/csn/csnfixture.h"
#include "tests/support/dialogscript.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

class AnnexAccounts : public kvbtest::CsnOfficeTest {
protected:
    // Opening for writing truncates, so a second call replaces the earlier formulas. The file is
    // closed when the function returns, before any check reads it.
    void writeFile(const QString& name, const QByteArray& bytes)
    {
        QDir().mkpath(path(QStringLiteral("data/Anx")));
        QFile file(path(QStringLiteral("data/Anx/") + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

TEST(AnnexAccountRoots, TermsOfTheFormulas)
{
    // Roots come only from NUM and CCL terms: the suffixes SD and SC are cut off, spaces are
    // ignored ("NUM 47 SD" gives 47), and a reference such as N001 gives nothing. Text after an
    // apostrophe and lines without an equal sign are skipped. NUMSD and CCL have no digits and
    // must not yield an empty root.
    const QString formulas = QStringLiteral("' the balance sheet\r\n"
                                            "N001=NUM512+NUM514SD 'banks\r\n"
                                            "N002=-CCL4110SC-CCL4111SD*2\r\n"
                                            "N003=N001/NUM 47 SD\r\n"
                                            "NUM999 without an equal sign\r\n"
                                            "N004=NUMSD+CCL\n"
                                            "N005=X=NUM6\r");
    // A term after a second "=" is not one of the formula's own.
    EXPECT_EQ(kvb::AnnexAccountRoots(formulas), QStringList({"512", "514", "4110", "4111", "47"}));
}

TEST(AnnexAccountRoots, AtMostAThousand)
{
    QString formulas;
    // The 1 500 roots are all different and run from 100000, so the thousandth is 100999: the
    // limit keeps the first ones in order.
    for (int i = 0; i < 1500; ++i)
        formulas += QStringLiteral("N%1=NUM%2\r\n").arg(i).arg(100000 + i);
    const QStringList roots = kvb::AnnexAccountRoots(formulas);
    EXPECT_EQ(roots.size(), 1000);
    EXPECT_EQ(roots.last(), QStringLiteral("100999"));
}

TEST_F(AnnexAccounts, UncoveredBalancesAreReported)
{
    // Only 471 and 626 are expected. 512 is covered by the root and 46 has no balance; 475, 58 and
    // 80 have one and are still left out.
    account("51200000", 1000, 0);
    account("47100000", 0, 250.5, QStringLiteral("ATTENTE"));
    account("47500000", 10, 0);
    account("58000000", 10, 0);
    account("80000000", 10, 0);
    account("46000000", 0, 0);
    account("62600000", 30, 0, QStringLiteral("POSTE"));
    const QStringList roots{QStringLiteral("512")};
    const std::vector<kvb::AnnexAccountAnomaly> anomalies = kvb::FindAnnexAccountAnomalies(QStringLiteral("6677.ANX"), roots, db);
    ASSERT_EQ(anomalies.size(), 2u);
    EXPECT_EQ(anomalies[0].ncpt, QStringLiteral("47100000"));
    // The balance is the second amount less the first, so 0 and 250,5 give a positive 250,50.
    EXPECT_EQ(kvb::AnnexAccountAnomalyText(anomalies[0]),
              QStringLiteral("Le compte '47100000 - ATTENTE' présente un solde de 250,50 et n'est pas prévu au plan comptable A.D.S.N.\r\n"
                             "Soldez ce compte au profit d'un nouveau compte bien numéroté et veillez à le supprimer en fin d'année."));
    EXPECT_EQ(anomalies[1].ncpt, QStringLiteral("62600000"));
    // The income statement looks at classes 6 and 7 only.
    const auto result = kvb::FindAnnexAccountAnomalies(QStringLiteral("RESULTAT.ANX"), roots, db);
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(result[0].ncpt, QStringLiteral("62600000"));
}

TEST_F(AnnexAccounts, CheckShowsEachAnomalyOrTheMissingFile)
{
    account("47100000", 0, 250.5, QStringLiteral("ATTENTE"));
    account("51200000", 1000, 0);
    writeFile(QStringLiteral("6677.ANX"), "N001=NUM512\r\n");
    {
        // The scope ends this script before the next check, which is expected to come out clean
        // and has no answer prepared.
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("Le compte '47100000 - ATTENTE'"));
        EXPECT_EQ(kvb::CheckAnnexAccounts(QStringLiteral("6677.ANX"), db), kvb::AnnexAccountCheck::Anomalies);
        EXPECT_EQ(dialogs.Asked().front().title, QStringLiteral("Mauvais numéro de compte !"));
    }
    // Adding NUM471 covers the account by its prefix, so the same balance no longer counts as an
    // anomaly.
    writeFile(QStringLiteral("6677.ANX"), "N001=NUM512+NUM471\r\n");
    EXPECT_EQ(kvb::CheckAnnexAccounts(QStringLiteral("6677.ANX"), db), kvb::AnnexAccountCheck::Clean);
    kvbtest::DialogScript dialogs;
    // RESULTAT.ANX was not written by this test, so the check must report the missing file and not
    // treat it as one without formulas.
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("Le fichier de formules RESULTAT.ANX est introuvable !"));
    EXPECT_EQ(kvb::CheckAnnexAccounts(QStringLiteral("RESULTAT.ANX"), db), kvb::AnnexAccountCheck::MissingFile);
}

// An empty root would be a prefix of every number and would silently hide all anomalies. The
// expected status is worked out from the extracted roots, so random bytes that happen to cover 471
// are still judged correctly.
TEST_F(AnnexAccounts, DamagedFormulaFilesNeverCoverEverything)
{
    account("47100000", 0, 250.5, QStringLiteral("ATTENTE"));
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    QRandomGenerator random(1234);
    std::vector<QByteArray> files{QByteArray("N001=NUM"), QByteArray("N001=NUM5"), QByteArray("=\r\n=-\r\n=NUM-CCL*"), QByteArray()};
    QByteArray huge;
    // 200 000 lines naming the same two accounts test the volume; neither root covers 47100000.
    for (int i = 0; i < 200000; ++i)
        huge += "N" + QByteArray::number(i) + "=NUM512+CCL4110SD\r\n";
    files.push_back(huge);
    for (int n = 0; n < 20; ++n) {
        QByteArray bytes(int(random.bounded(1, 4000)), '\0');
        for (char& c : bytes)
            c = char(random.bounded(256));
        files.push_back(bytes);
    }
    for (const QByteArray& bytes : files) {
        writeFile(QStringLiteral("6677.ANX"), bytes);
        const QStringList roots = kvb::AnnexAccountRoots(QString::fromLatin1(bytes));
        EXPECT_FALSE(roots.contains(QString()));
        const bool covered = std::any_of(roots.cbegin(), roots.cend(), [](const QString& root) { return QStringLiteral("47100000").startsWith(root); });
        kvbtest::DialogScript dialogs;
        // An answer is prepared only when an anomaly is due.
        if (!covered)
            dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("Le compte '47100000 - ATTENTE'"));
        EXPECT_EQ(kvb::CheckAnnexAccounts(QStringLiteral("6677.ANX"), db),
                  covered ? kvb::AnnexAccountCheck::Clean : kvb::AnnexAccountCheck::Anomalies);
    }
}

} // namespace
