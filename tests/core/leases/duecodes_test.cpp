/*
 * Checks how due codes, such as "L03" for a rent call, are sorted into families by
 * kvb::MatchCodeDU and kvb::IsCodeDUHorsFR. The first takes a string of group names and an
 * optional month; the second accepts the known families except reminder fees.
 */
#include "core/leases/duecodes.h"

#include <gtest/gtest.h>

namespace {

struct DueCodeCase {
    const char* code;
    const char* groups;
    const char* month;
    bool matches;
};

TEST(DueCodesTest, FamiliesWithMonthFilters)
{
    // "L03" passes month "03" and fails "04", while "DG" has no month and passes any filter tried
    // here. FR05 passes "06", so its digits are not filtered. "L13" is no month, yet "L00" is
    // accepted. Letter case counts, and a group needs its full name: "LO" finds nothing.
    const DueCodeCase cases[] = {
        {"L03", "DULO", "", true},
        {"L03", "DULO", "03", true},
        {"L03", "DULO", "04", false},
        {"L13", "DULO", "", false},
        {"L00", "DULO", "", true},
        {"TVA05", "DUDB", "", true},
        {"T05", "DUDB", "", true},
        {"DB05", "DUDB", "05", true},
        {"TA05", "DUDB", "", false},
        {"TA05", "DUTA", "", true},
        {"CL02", "DUCH", "", true},
        {"RL02", "DUCH", "02", true},
        {"RCXYZ", "DUCH", "", true},
        {"C05", "DUCH", "06", false},
        {"CP", "DUCH", "", false},
        {"DG", "DUDG", "07", true},
        {"FR05", "DUFR", "06", true},
        {"FB", "DUFB", "03", true},
        {"TL", "DUFB", "", true},
        {"TFL", "DUTF", "", true},
        {"TFL04", "DUTF", "04", true},
        {"OM", "DUOM", "", true},
        {"H11", "DUHO", "", true},
        {"OM", "DUALL_IMP", "", false},
        {"OM", "DUALL", "", true},
        {"L01", "DUALL_IMP", "", true},
        {"L01", "XXLO/DULO", "", true},
        {"L01", "LO", "", false},
        {"l01", "DULO", "", false},
    };
    for (const DueCodeCase& c : cases)
        EXPECT_EQ(kvb::MatchCodeDU(QString::fromLatin1(c.code), QString::fromLatin1(c.groups), QString::fromLatin1(c.month)),
                  c.matches)
            << c.code << " in " << c.groups << " month " << c.month;
}

TEST(DueCodesTest, EveryFamilyButReminderFees)
{
    EXPECT_FALSE(kvb::IsCodeDUHorsFR(QStringLiteral("FR01")));
    for (const char* code : {"L01", "DG", "OM", "H02", "FB", "TFL", "DB03", "C04", "TA05"})
        EXPECT_TRUE(kvb::IsCodeDUHorsFR(QString::fromLatin1(code))) << code;
    // "H02" is accepted with its digits, but an H followed by other letters is not.
    EXPECT_FALSE(kvb::IsCodeDUHorsFR(QStringLiteral("HON")));
}

} // namespace
