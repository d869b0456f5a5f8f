#include "core/files/progress/progresswindow.h"
#include "core/settings/officearea.h"
#include "declarations/statistics/analyticextraction.h"
#include "platform/vb/variant/conversions.h"
#include "tests/accounts/accountsdbfixture.h"
#include "tests/support/dialogscript.h"

#include <gtest/gtest.h>

namespace {

// A progress window the user stops at once.
class StoppedProgress : public kvb::ProgressWindow {
public:
    void Show(const QString&) override {}
    void SetText(const QString&) override {}
    void Unload() override {}
    bool StopRequested() const override { return true; }
};

class AnalyticExtraction : public kvbtest::AccountsDbTest {
protected:
    void SetUp() override
    {
        AccountsDbTest::SetUp();
        bank = addAccount("", "51200000", "BANQUE");
        levy = addAccount("", "44230000", "PRELEVEMENTS");
    }

    void TearDown() override
    {
        kvb::InstallProgressWindow(nullptr);
        kvb::SetEuroSwitchDate(QString());
        AccountsDbTest::TearDown();
    }

    void line(int noecr, const char* date, double mt, const char* label, const char* piece = "", qint32 account = 0,
              int journal = 1, int dev = 0)
    {
        db.Execute("INSERT INTO ECR (NOECR, [DATE], AVANCE, NUMCPT, MT, NUMJRL, LIBELLE, PIECE, DEV) VALUES (?, ?, 0, ?, ?, ?, ?, ?, ?)",
                   {noecr, platform::CDate(QString::fromLatin1(date)), account ? account : bank, mt, journal, QString::fromUtf8(label),
                    QString::fromLatin1(piece), dev});
    }

    kvb::AnalyticTotals totals(const char* from = "01/03/2026", const char* to = "31/03/2026")
    {
        kvb::AnalyticTotals values{};
        EXPECT_TRUE(kvb::CalcExtractionAnalytique(QString::fromLatin1(from), QString::fromLatin1(to), values, db));
        return values;
    }

    qint32 bank = 0, levy = 0;
};

TEST_F(AnalyticExtraction, EachCodeInItsTotal)
{
    line(2, "05/03/2026", -100, "HY/VENTE DUPONT");
    line(3, "06/03/2026", -20, "TM/VENTE");
    line(4, "07/03/2026", -3, "PL/INTERETS");
    line(5, "08/03/2026", -4, "EA/ACTE");
    line(6, "09/03/2026", -50, "DM/DONATION");
    line(7, "10/03/2026", -60, "DS/SUCCESSION");
    line(8, "11/03/2026", -7, "IP/PLUS-VALUE");
    line(9, "12/03/2026", -1000, "D2/TIERS");   // the DAS2 codes count nowhere
    line(10, "12/03/2026", -1000, "OM/REVENUS"); // summed, never given back
    line(11, "13/03/2026", 30, "ANNUL. ECR. 12 - HY/VENTE DUPONT");
    line(12, "14/03/2026", -1000, "SANS CODE");
    line(13, "15/04/2026", -500, "HY/AVRIL");    // after the period
    line(1, "01/03/2026", -900, "HY/REPRISE");   // the reopening entry
    line(14, "16/03/2026", -1, "X");
    db.Execute("UPDATE ECR SET PIECE=NULL, LIBELLE=NULL WHERE NOECR=14"); // read as empty
    const kvb::AnalyticTotals values = totals();
    EXPECT_EQ(values, (kvb::AnalyticTotals{7, 100 - 30 + 20 + 3 + 4 + 7, 0, 70, 20, 3, 4, 50, 60}));
}

TEST_F(AnalyticExtraction, EdiTransfersTakeTheirCode)
{
    db.Execute("INSERT INTO VRTVALID (PIECE, CDANA, ETAT, AOTXT) VALUES ('E00001', 'TM', 0, '')");
    db.Execute("INSERT INTO VRTVALID (PIECE, CDANA, ETAT, AOTXT) VALUES ('E00002', '', 1, 'X;NOMCLEEXT=DGI;Y')");
    db.Execute("INSERT INTO VRTVALID (PIECE, CDANA, ETAT, AOTXT) VALUES ('E00003', 'TM', 0, '')");
    line(2, "05/03/2026", -10, "VIREMENT NOTAIRE", "E00001");
    line(3, "05/03/2026", -200, "VIREMENT SIE", "E00002"); // to the tax office without code: land registry
    line(4, "05/03/2026", -5, "TM/DEJA CODE", "E00003");   // the code not put twice
    line(5, "05/03/2026", -1, "VIREMENT INCONNU", "E00099");
    const kvb::AnalyticTotals values = totals();
    EXPECT_EQ(values[3], 200);
    EXPECT_EQ(values[4], 15);
}

TEST_F(AnalyticExtraction, TheLevyAccountsOverTheWholeBooks)
{
    line(2, "05/01/2026", -100, "PRELEVEMENT", "", levy);
    line(3, "05/02/2026", 40, "PRELEVEMENT", "", levy);
    line(4, "05/02/2026", -1000, "JOURNAL 70", "", levy, 70);
    line(5, "05/02/2026", -10, "EN AUTRE MONNAIE", "", levy, 1, 1);
    db.Execute("UPDATE ECR SET DEV=NULL WHERE NOECR=3");
    kvb::SetEuroSwitchDate(QStringLiteral("01/01/2002"));
    const kvb::AnalyticTotals values = totals();
    EXPECT_NEAR(values[2], 60 + 65.6, 0.001) << "every line of the books, the other currency at the rate";
}

TEST_F(AnalyticExtraction, StoppedGivesNothing)
{
    line(2, "05/03/2026", -100, "HY/VENTE");
    StoppedProgress progress;
    kvb::InstallProgressWindow(&progress);
    kvb::AnalyticTotals values{};
    values.fill(9);
    EXPECT_FALSE(kvb::CalcExtractionAnalytique("01/03/2026", "31/03/2026", values, db));
    EXPECT_EQ(values, kvb::AnalyticTotals{});
}

// The period is typed or read from parameters that may be empty: the user is told, nothing is
// read, and no error escapes to end the program.
TEST_F(AnalyticExtraction, APeriodThatIsNoDateIsRefused)
{
    line(2, "05/03/2026", -100, "HY/VENTE");
    const std::pair<const char*, const char*> periods[] = {{"", ""}, {"01/03/2026", ""}, {"", "31/03/2026"}, {"premier mars", "31/03/2026"}};
    for (const auto& [from, to] : periods) {
        SCOPED_TRACE(std::string(from) + " - " + to);
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbOK, "La période de l'extraction analytique n'est pas valide");
        kvb::AnalyticTotals values{};
        values.fill(9);
        EXPECT_FALSE(kvb::CalcExtractionAnalytique(QString::fromLatin1(from), QString::fromLatin1(to), values, db));
        EXPECT_EQ(values, kvb::AnalyticTotals{});
    }
}

} // namespace
