// The DAS2 amounts: which labels count for a code, the one reading of all labels against the
// query per third party, the effective amounts and the threshold, the yearly computation with its
// entry-number mark, the repair of transfer labels, and the count.
#include "core/files/progress/progresswindow.h"
#include "core/records/prefs/prefs.h"
#include "declarations/das2/das2amounts.h"
#include "tests/declarations/das2/das2fixture.h"

#include <gtest/gtest.h>

namespace {

using kvb::Das2Kind;

class Das2AmountsTest : public kvbtest::Das2Test {};

struct LabelCase {
    const char* label;
    double mt;
    QDate date;
    qint32 noEcr;
    // Expected raw sums for ABC: D2, DC, DH.
    std::array<double, 3> abc;
};

TEST_F(Das2AmountsTest, LabelsCountAsTheQueriesSay)
{
    const qint32 abc = party({"ABC", "CABINET ABC"});
    const qint32 abcd = party({"ABCD", "CABINET ABCD"});
    const qint32 star = party({"AB*", "ETOILE"});
    const QDate feb(2026, 2, 10);
    const std::vector<LabelCase> cases{
        {"D2/ABC", -100, feb, 10, {-100, 0, 0}},
        {"D2/ABC FACTURE 12", -200, feb, 11, {-200, 0, 0}},
        {"D2/ --- ABC NOTE", -50, feb, 12, {-50, 0, 0}},
        {"D2/ABCD", -1000, feb, 13, {0, 0, 0}},
        {"ANNUL D2/ABC X", 30, feb, 14, {30, 0, 0}},
        {"ANNUL ECR 12 DH/ --- ABC", 7, feb, 15, {0, 0, 7}},
        {"dc/abc divers", -40, feb, 16, {0, -40, 0}},
        {"DH/Abç FOLDED", -3, feb, 22, {0, 0, -3}},
        {"DH/ABC HONORAIRES", -300, QDate(2025, 12, 31), 17, {0, 0, 0}},
        {"DH/ABC JANVIER", -25, QDate(2027, 1, 5), 18, {0, 0, -25}},
        {"DH/ABC NUMERO UN", -999, feb, 1, {0, 0, 0}},
        {"XD2/ABC", -5, feb, 19, {0, 0, 0}},
        {"D2/ABZZ SANS ETOILE", -60, feb, 20, {0, 0, 0}},
        {"D2/AB* AVEC ETOILE", -70, feb, 21, {0, 0, 0}},
    };
    std::array<double, 3> expected{0, 0, 0};
    for (const LabelCase& c : cases) {
        labelled(c.noEcr, c.label, c.mt, c.date, c.noEcr == 18 ? 1 : 0);
        for (int k = 0; k < 3; ++k)
            expected[k] += c.abc[k];
    }
    const QHash<qint32, std::array<double, 3>> sums = kvb::SumDas2Labels({{"ABC", {abc}}, {"ABCD", {abcd}}, {"AB*", {star}}}, 2026);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(kvb::GetD2HonCom(abc, Das2Kind(k)), expected[k], 1e-9);
        EXPECT_NEAR(sums.value(abc)[k], expected[k], 1e-9);
    }
    EXPECT_NEAR(kvb::GetD2HonCom(abcd, Das2Kind::Undifferentiated), -1000, 1e-9);
    EXPECT_NEAR(sums.value(abcd)[0], -1000, 1e-9);
    // A wildcard in a code is a character, not a pattern.
    EXPECT_NEAR(kvb::GetD2HonCom(star, Das2Kind::Undifferentiated), -70, 1e-9);
    EXPECT_NEAR(sums.value(star)[0], -70, 1e-9);
    EXPECT_EQ(kvb::GetD2HonCom(999999, Das2Kind::Fees), 0);
}

TEST(Das2Effective, ForcedAmountsBreakdownAndThreshold)
{
    struct Case {
        const char* what;
        kvb::Das2Amounts amounts;
        double commissions, fees;
        bool declarable;
    };
    const std::vector<Case> cases{
        {"forced to zero wins over all", {.d2 = 500, .commissions = 900, .fees = 100, .forcedCommissions = -1}, 0, 100, false},
        {"D2 as fees", {.d2 = 500, .fees = 800, .feesBreakdown = true}, 0, 1300, true},
        {"D2 as commissions", {.d2 = 500, .fees = 800}, 500, 800, true},
        {"forced amounts", {.d2 = 10, .commissions = 10, .fees = 10, .forcedCommissions = 700, .forcedFees = 600}, 700, 600, true},
        {"1200.40 rounds to 1200", {.fees = 1200.40, .feesBreakdown = true}, 0, 1200.40, false},
        {"1200.50 rounds to 1201", {.fees = 1200.50, .feesBreakdown = true}, 0, 1200.50, true},
        {"each side rounded", {.commissions = 600.4, .fees = 600.4}, 600.4, 600.4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const kvb::Das2Effective effective = kvb::Das2EffectiveAmounts(c.amounts);
        EXPECT_DOUBLE_EQ(effective.commissions, c.commissions);
        EXPECT_DOUBLE_EQ(effective.fees, c.fees);
        EXPECT_EQ(kvb::IsDas2Declarable(effective), c.declarable);
    }
}

// A progress window whose "Annuler" is pressed from the start.
class StoppedProgress : public kvb::ProgressWindow {
public:
    void Show(const QString&) override {}
    void SetText(const QString&) override {}
    void Unload() override { unloaded = true; }
    bool StopRequested() const override { return true; }
    bool unloaded = false;
};

TEST_F(Das2AmountsTest, YearlyComputationRecomputesOnlyAfterNewEntries)
{
    const qint32 abc = party({"ABC", "CABINET ABC"});
    const qint32 xyz = party({"XYZ", "XYZ CONSEIL", {{"D2", 0}}});
    labelled(5, "D2/ABC NOTE", -1500);
    labelled(6, "DH/ABC NOTE", -200);
    labelled(7, "DC/XYZ", -80);
    ASSERT_EQ(kvb::InitDas2Totals("Déclaration DAS2"), kvb::Das2TotalsOutcome::Ready);
    EXPECT_DOUBLE_EQ(das2Field(abc, "MTD2"), 1500);
    EXPECT_DOUBLE_EQ(das2Field(abc, "MTHON"), 200);
    EXPECT_DOUBLE_EQ(das2Field(abc, "MTCOM"), 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM DAS2 WHERE NUMTIERS=?", {xyz}), 0) << "not subject to the DAS2";
    EXPECT_EQ(kvb::ReadPref(kvb::Pref::DernierNoEcrDas2), "7");

    // Nothing posted since: a second opening recomputes nothing, a forced amount stays.
    db.Execute("UPDATE DAS2 SET MTD2=1, MTHONAJUST=-1 WHERE NUMTIERS=?", {abc});
    ASSERT_EQ(kvb::InitDas2Totals("Déclaration DAS2"), kvb::Das2TotalsOutcome::Ready);
    EXPECT_DOUBLE_EQ(das2Field(abc, "MTD2"), 1);

    // A new entry moves the mark: every third party is computed again, forced amounts kept.
    labelled(8, "D2/ABC SUITE", -10);
    ASSERT_EQ(kvb::InitDas2Totals("Déclaration DAS2"), kvb::Das2TotalsOutcome::Ready);
    EXPECT_DOUBLE_EQ(das2Field(abc, "MTD2"), 1510);
    EXPECT_DOUBLE_EQ(das2Field(abc, "MTHONAJUST"), -1);
    EXPECT_EQ(kvb::ReadPref(kvb::Pref::DernierNoEcrDas2), "8");
}

TEST_F(Das2AmountsTest, CancelledComputationKeepsTheMark)
{
    party({"ABC", "CABINET ABC"});
    labelled(5, "D2/ABC NOTE", -1500);
    kvb::WritePref(kvb::Pref::DernierNoEcrDas2, "2");
    StoppedProgress progress;
    kvb::InstallProgressWindow(&progress);
    const kvb::Das2TotalsOutcome outcome = kvb::InitDas2Totals("Déclaration DAS2");
    kvb::InstallProgressWindow(nullptr);
    EXPECT_EQ(outcome, kvb::Das2TotalsOutcome::Cancelled);
    EXPECT_TRUE(progress.unloaded);
    EXPECT_EQ(kvb::ReadPref(kvb::Pref::DernierNoEcrDas2), "2");
}

TEST_F(Das2AmountsTest, NoThirdPartySubjectToTheDeclaration)
{
    party({"ABC", "CABINET ABC", {{"D2", 0}}});
    EXPECT_EQ(kvb::InitDas2Totals("Déclaration DAS2"), kvb::Das2TotalsOutcome::NoThirdParty);
}

TEST_F(Das2AmountsTest, TransferLabelsGetTheirPrefix)
{
    struct Case {
        const char* cdana;
        double transfer, line;
        int avance;
        const char* label;
        const char* expected;
    };
    const std::vector<Case> cases{
        {"DH", 100, -100, 0, "ABC HONORAIRES", "DH/ABC HONORAIRES"},
        {"DC", 100, -100, 0, "DC/ABC DEJA", "DC/ABC DEJA"},
        {"D2", 100, -90, 0, "ABC ECART", "ABC ECART"},
        {"D2", 100, -100, 1, "ABC AVANCE", "ABC AVANCE"},
    };
    kvb::WritePref(kvb::Pref::DernierNoEcrDas2, "50");
    qint32 noEcr = 20;
    for (const Case& c : cases) {
        labelled(noEcr, c.label, c.line, QDate(2026, 2, 10), c.avance);
        db.Execute("INSERT INTO VRTVALID (NOECR, MT, CDANA) VALUES (?, ?, ?)", {noEcr, c.transfer, c.cdana});
        ++noEcr;
    }
    kvb::RepairDas2TransferLabels();
    noEcr = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(value("SELECT LIBELLE FROM ECR WHERE NOECR=?", {noEcr++}).text(), c.expected);
    }
    EXPECT_EQ(kvb::ReadPref(kvb::Pref::DernierNoEcrDas2), "0");
}

TEST_F(Das2AmountsTest, CountOverEveryRowWhateverTheFlag)
{
    das2Row(party({"A", "A"}), 0, 0, 1200.40);
    das2Row(party({"B", "B", {{"D2", 0}}}), 0, 0, 1300);
    das2Row(party({"C", "C", {{"IVENTIL", 1}}}), 500, 0, 800);
    das2Row(party({"D", "D"}), 0, 5000, 0, -1);
    const kvb::Das2Count count = kvb::CountDas2Tiers();
    EXPECT_EQ(count.declarable, 2);
    EXPECT_EQ(count.positive, 3);
    EXPECT_EQ(kvb::Das2CountCaption(count), "Nbre de tiers soumis à déclaration : 2");
}

} // namespace
