// The continuous run's pause and the answers after a paper jam.
#include "core/settings/programini.h"
#include "payments/printing/continuousrun.h"
#include "tests/accounts/accountsdbfixture.h"

namespace {

class ContinuousRunTest : public kvbtest::AccountsDbTest {};

TEST_F(ContinuousRunTest, ThePauseStaysWithinAMinute)
{
    const struct {
        const char* typed;
        int seconds;
    } cases[] = {{"", 5}, {"12", 12}, {"59", 59}, {"60", 59}, {"3600", 59}, {"-4", 0}, {"abc", 0}};
    for (const auto& c : cases) {
        if (*c.typed != '\0')
            kvb::WriteProgramParam(QStringLiteral("TEMPOLCR"), QString::fromLatin1(c.typed));
        EXPECT_EQ(kvb::ContinuousRunPause(), c.seconds) << c.typed;
    }
}

TEST_F(ContinuousRunTest, TheNumberTypedAfterAJamSaysWhatCameOutRight)
{
    const std::vector<kvb::RunPiece> run{{"R0000011", 1, 1, 101}, {"R0000012", 2, 2, 102}, {"R0000013", 3, 3, 103}};
    const struct {
        bool accepted;
        const char* typed;
        kvb::JamAnswerKind kind;
        size_t printed;
    } cases[] = {
        {false, "12", kvb::JamAnswerKind::Cancelled, 0}, {true, "", kvb::JamAnswerKind::Restart, 0},
        {true, "0", kvb::JamAnswerKind::Restart, 0},     {true, "14", kvb::JamAnswerKind::NotInRun, 0},
        {true, "11", kvb::JamAnswerKind::ResumeAfter, 1}, {true, "0000012", kvb::JamAnswerKind::ResumeAfter, 2},
        {true, "13", kvb::JamAnswerKind::LastPiece, 3},
    };
    for (const auto& c : cases) {
        const kvb::JamAnswer answer = kvb::ReadJamAnswer(run, c.accepted, QString::fromLatin1(c.typed));
        EXPECT_EQ(answer.kind, c.kind) << c.typed;
        EXPECT_EQ(answer.printed, c.printed) << c.typed;
    }
}

} // namespace
