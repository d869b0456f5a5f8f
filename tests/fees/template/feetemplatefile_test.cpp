// The reader of template and project files, and the conversion of their stored numbers.
#include "fees/template/feetemplatefile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {

using kvb::FeeTemplateFile;
using kvb::ReadFeeTemplateFile;

class FeeTemplateFileTest : public ::testing::Test {
protected:
    QString Write(const char* name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    QTemporaryDir dir;
};

const QByteArray kProject = "REF=AB/CD\r\nDATE=15/03/2005\r\nNOTES=un\tdeux\r\nsans egal\r\nPROV=1.234,50\r\n***\r\n"
                            "DEC=,\r\nSEP=.\r\n'DUPONT.pro\r\n'\r\nEXIT=  GOTO445 \r\n"
                            "70620000.Vente ; 1.234,5 ;NEGO;40; 1 ;12;;;;\r\n"
                            "4423000.court;1\r\n"
                            "44230000.Timbres;12+3\r\n";

TEST_F(FeeTemplateFileTest, ProjectHeaderMarksExitAndLines)
{
    const FeeTemplateFile file = ReadFeeTemplateFile(Write("DUPONT.pro", kProject), true);
    ASSERT_TRUE(file.error.isEmpty()) << file.error.toStdString();
    EXPECT_TRUE(file.warning.isEmpty());
    EXPECT_TRUE(file.headerEnded);
    EXPECT_EQ(file.HeaderValue("REF"), "AB/CD");
    EXPECT_EQ(file.HeaderValue("NOTES"), "un\tdeux");
    EXPECT_FALSE(file.HasHeader("sans egal"));
    EXPECT_EQ(file.storedDecimal, u',');
    EXPECT_EQ(file.storedThousands, u'.');
    EXPECT_TRUE(file.hasExit);
    EXPECT_EQ(file.exitRule, "GOTO445");
    ASSERT_EQ(file.lines.size(), 2); // the 7-character account is not a fee line
    EXPECT_EQ(file.lines[0].account, "70620000");
    EXPECT_EQ(file.lines[1].rest, "Timbres;12+3");
    const QStringList fields = kvb::SplitFeeFields(file.lines[0].rest, 10);
    EXPECT_EQ(fields, QStringList({"Vente", "1.234,5", "NEGO", "40", "1", "12", "", "", "", ""}));
}

TEST_F(FeeTemplateFileTest, TemplateHasNoHeaderAndKeepsItsMinimumTail)
{
    const FeeTemplateFile file =
        ReadFeeTemplateFile(Write("TAXE.can", "DEC=,\r\nSEP= \r\n'TAXE.can\r\n'\r\nEXIT=GOTO445\r\n"
                                              "70640000.Frais;1;;;26,92; 2 ; x\r\n"),
                            false);
    ASSERT_TRUE(file.error.isEmpty());
    EXPECT_TRUE(file.header.isEmpty());
    EXPECT_EQ(file.storedThousands, u' ');
    ASSERT_EQ(file.lines.size(), 1);
    EXPECT_EQ(kvb::SplitFeeFields(file.lines[0].rest, 6, true).last(), " 2 ; x");
    EXPECT_EQ(kvb::SplitFeeFields(QStringLiteral("a;b"), 4), QStringList({"a", "b", "", ""}));
}

TEST_F(FeeTemplateFileTest, AccentsAreWindows1252)
{
    const FeeTemplateFile file = ReadFeeTemplateFile(Write("A.pro", "OBJET=Cr\xe9\x61nce\r\n***\r\n"), true);
    EXPECT_EQ(file.HeaderValue("OBJET"), QString::fromUtf8("Créance"));
}

TEST_F(FeeTemplateFileTest, ProjectWithoutHeaderEndReadsNoLineAndWarns)
{
    const FeeTemplateFile file = ReadFeeTemplateFile(Write("B.pro", "REF=1\r\nDEC=,\r\n70620000.x;1\r\n"), true);
    EXPECT_TRUE(file.error.isEmpty());
    EXPECT_FALSE(file.headerEnded);
    EXPECT_TRUE(file.lines.isEmpty());
    EXPECT_TRUE(file.warning.contains("B.pro"));
}

TEST_F(FeeTemplateFileTest, MissingFileNamesIt)
{
    const FeeTemplateFile file = ReadFeeTemplateFile(dir.filePath("ABSENT.can"), false);
    EXPECT_TRUE(file.error.startsWith("Impossible d'ouvrir le fichier"));
    EXPECT_TRUE(file.error.contains("ABSENT.can"));
    EXPECT_TRUE(file.lines.isEmpty());
}

// Damaged files never crash the reader, never change the file, and either read as text or come
// back with a message naming the file and no line.
TEST_F(FeeTemplateFileTest, DamagedFilesGiveAMessageAndNothingElse)
{
    QRandomGenerator random(53);
    QList<std::pair<QByteArray, bool>> cases; // bytes, a message is due
    for (qsizetype cut = 1; cut < kProject.size(); cut += 7)
        if (kProject.at(cut - 1) != '\n' && kProject.at(cut - 1) != '\r')
            cases.append({kProject.left(cut), true}); // truncated inside a line
    cases.append({QByteArray(kProject).replace("***\r\n", ""), true});
    for (int n = 0; n < 40; ++n) {
        QByteArray bytes(1 + random.bounded(300), Qt::Uninitialized);
        for (char& c : bytes)
            c = static_cast<char>(random.bounded(256));
        bytes.append(char(1)); // random bytes hold a control byte
        cases.append({bytes, true});
    }
    for (const auto& [bytes, messageDue] : cases) {
        const QString path = Write("X.pro", bytes);
        const FeeTemplateFile file = ReadFeeTemplateFile(path, true);
        const QString message = file.error.isEmpty() ? file.warning : file.error;
        EXPECT_EQ(messageDue, !message.isEmpty()) << bytes.toHex().toStdString();
        EXPECT_TRUE(message.isEmpty() || message.contains(path));
        EXPECT_TRUE(file.lines.isEmpty());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), bytes);
    }
}

TEST(LocalizeStoredNumber, TurnsStoredMarksToFrenchOnesKeepingTheLength)
{
    const struct {
        const char* text;
        char thousands;
        char decimal;
        const char* expected;
    } cases[] = {
        {"1.234,5", '.', ',', "1 234,5"},
        {"1,234.5", ',', '.', "1 234,5"},
        {"2*3", '.', ',', "2*3"},
        {"1.5", ' ', '.', "1,5"},
        {"", '.', ',', ""},
    };
    for (const auto& c : cases) {
        const QString out = kvb::LocalizeStoredNumber(QString::fromLatin1(c.text), QChar::fromLatin1(c.thousands),
                                                      QChar::fromLatin1(c.decimal), true);
        EXPECT_EQ(out, QString::fromLatin1(c.expected)) << c.text;
        EXPECT_EQ(out.size(), qsizetype(strlen(c.text)));
    }
}

} // namespace
