#include "shell/startup/externalprint.h"

#include "platform/os/paths/pathtext.h"
#include "platform/os/paths/paths.h"
#include "platform/os/files/textfile.h"
#include "platform/uiservices/msgbox.h"
#include "print/job/outputs/closingarchive.h"
#include "print/job/printjobstate.h"
#include "tests/support/dialogscript.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ExternalPrintTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        kvb::ArchiveCapture() = {};
        data_ = platform::ToWindowsPath(dir_.path()) + QLatin1Char('\\');
    }
    void TearDown() override
    {
        kvb::ArchiveCapture() = {};
        kvb::SetArchiveIndexEnabled(false);
    }

    void write(const QString& name, const QStringList& lines) { platform::WriteTextLines(dir_.filePath(name), lines); }
    QString windowsPath(const QString& name) const { return platform::ToWindowsPath(dir_.filePath(name)); }

    QTemporaryDir dir_;
    QString data_;
};

TEST_F(ExternalPrintTest, StaysOffWithoutTheMarker)
{
    EXPECT_TRUE(kvb::StartExternalPrint(data_, QStringLiteral("Comptabilité")));
    EXPECT_FALSE(kvb::ArchiveCapture().ArchiveCaptureMode);
    EXPECT_FALSE(kvb::ArchiveIndexEnabled());
}

TEST_F(ExternalPrintTest, ReadsTheFolderPrintersAndPaperFlag)
{
    struct Case {
        QStringList mode; // empty: no mode file
        bool paper;
    };
    const Case cases[] = {{{}, true}, {{QStringLiteral("IMPR=1")}, true}, {{QStringLiteral("IMPR=0")}, false}};
    QDir(dir_.path()).mkdir(QStringLiteral("sortie"));
    write(QStringLiteral("QWD.TXT"), {windowsPath(QStringLiteral("sortie")), QStringLiteral("pdf= Imprimante PDF "),
                                      QStringLiteral("Papier=Laser")});
    for (const Case& c : cases) {
        QFile::remove(dir_.filePath(QStringLiteral("QWD Mode.TXT")));
        if (!c.mode.isEmpty())
            write(QStringLiteral("QWD Mode.TXT"), c.mode);
        EXPECT_TRUE(kvb::StartExternalPrint(data_, QStringLiteral("Comptabilité")));
        const kvb::ArchiveCaptureState& capture = kvb::ArchiveCapture();
        EXPECT_TRUE(capture.ArchiveCaptureMode);
        EXPECT_TRUE(kvb::ArchiveIndexEnabled()) << "the closing prints are indexed when captured";
        EXPECT_EQ(capture.CapturePaper, c.paper) << c.mode.value(0).toStdString();
        EXPECT_EQ(capture.CaptureFolder, windowsPath(QStringLiteral("sortie")) + QLatin1Char('\\'));
        EXPECT_EQ(capture.PaperPrinter, QStringLiteral("Laser"));
        EXPECT_EQ(capture.PdfPrinter, QStringLiteral("Imprimante PDF"));
        EXPECT_TRUE(capture.CaptureStartTime.isValid());
    }
    EXPECT_FALSE(QFile::exists(dir_.filePath(QStringLiteral("sortie/test"))));
}

TEST_F(ExternalPrintTest, AnUnwritableFolderEndsTheProgram)
{
    const QString folder = windowsPath(QStringLiteral("absent"));
    write(QStringLiteral("QWD.TXT"), {folder});
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("Impossible d'écrire sur \"") + folder + QStringLiteral("\\\"\rVeuillez corriger le fichier ")
                                                 + data_ + QStringLiteral("QWD.TXT"));
    EXPECT_FALSE(kvb::StartExternalPrint(data_, QStringLiteral("Comptabilité")));
    ASSERT_EQ(dialogs.Asked().size(), 1);
    EXPECT_EQ(dialogs.Asked()[0].title, QStringLiteral("Comptabilité"));
    EXPECT_EQ(dialogs.Asked()[0].style, platform::ui::vbInformation);
}

} // namespace
