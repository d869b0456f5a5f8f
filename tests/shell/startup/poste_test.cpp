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
    for (const Case& c : cases) {
        kvb::RecordProgramPath(QString::fromUtf8(c.path));
        EXPECT_EQ(kvb::IsConsultationPost(), c.consultation) << c.path;
    }
    kvb::RecordProgramPath(QStringLiteral("/opt/kvb/kvb"));
}

} // namespace
