#include "shell/startup/poste.h"

#include <gtest/gtest.h>

namespace {

TEST(Poste, ConsultationPostByTheProgramName)
{
    struct Case {
        const char* path;
        bool consultation;
    };
    const Case cases[] = {
        {"/opt/kvb/kvbc", true},
        {"/opt/kvb/KVBC", true},
        {"Kvbc.exe", true},
        {"./kvb", false},
        {"/opt/kvbc/kvb", false},
        {"kvbcx", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kvb::IsConsultationProgram(QString::fromUtf8(c.path)), c.consultation) << c.path;

    kvb::RecordProgramPath(QStringLiteral("/opt/kvb/kvbc"));
    EXPECT_TRUE(kvb::IsConsultationPost());
    kvb::RecordProgramPath(QStringLiteral("/opt/kvb/kvb"));
    EXPECT_FALSE(kvb::IsConsultationPost());
}

} // namespace
