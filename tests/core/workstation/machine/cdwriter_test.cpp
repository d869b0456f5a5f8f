/*
 * Checks that a CD writer is recognised from the text of the kernel's drive report, passed in
 * directly so that no drive is needed.
 */
#include "core/workstation/machine/cdwriter.h"

#include <gtest/gtest.h>

namespace {

// The kernel's report on two drives, the second one's write flags given.
QString twoDrives(const QString& writeFlags)
{
    // Both %1 are replaced by the same flags, one column for each drive: "0\t1" means that sr1
    // cannot write and sr0 can.
    return QStringLiteral("CD-ROM information, Id: cdrom.c 3.20 2003/12/17\n\n"
                          "drive name:\t\tsr1\tsr0\n"
                          "Can read multisession:\t1\t1\n"
                          "Can write CD-R:\t\t%1\n"
                          "Can write CD-RW:\t\t%1\n"
                          "Can read DVD:\t\t1\t1\n")
        .arg(writeFlags);
}

TEST(CdWriterTest, AnyDriveThatWritesCdRCounts)
{
    struct Case {
        QString report;
        bool writer;
    };
    // One writing drive out of two is enough. A report without a line on writing, or an empty one,
    // means no writer.
    const Case cases[] = {
        {twoDrives(QStringLiteral("0\t1")), true},
        {twoDrives(QStringLiteral("0\t0")), false},
        {QStringLiteral("CD-ROM information, Id: cdrom.c 3.20 2003/12/17\n\ndrive name:\t\n"), false},
        {QString(), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kvb::CdWriterListed(c.report), c.writer) << c.report.toStdString();
}

} // namespace
