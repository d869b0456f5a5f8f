#include "print/letters/rtf/wordletter.h"

#include "print/letters/merge/fusionvars.h"
#include "print/letters/merge/lettermerge.h"
#include "platform/os/paths/programfolders.h"
#include "platform/os/encodings/windows1252.h"
#include "tests/print/letters/lettersdbfixture.h"

#include <QDir>
#include <gtest/gtest.h>

namespace wordlettertest {

const QString wordHead = QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\info{\\title x}}");

class WordLetterTest : public kvbtest::LettersDbTest {
protected:
    void SetUp() override
    {
        LettersDbTest::SetUp();
        platform::ProgramFolders::setData(path(QStringLiteral("data")));
        write(QStringLiteral("Courriers Word/Lettres-types/Entête vierge.rtf"), wordHead + QStringLiteral("{\\pard ETUDE\\par }}"));
        write(QStringLiteral("Courriers Word/Lettres-types/His.rtf"),
              wordHead + QStringLiteral("{\\trowd \\cellx2000\\cellx4000\\pard\\intbl [ECR-DATE]\\cell [ECR-LIB]\\cell\\row }}"));
        model = write(QStringLiteral("Courriers Word/Lettres-types/Relance.rtf"),
                      wordHead + QStringLiteral("{\\pard [ADR1]|[SLD]|[ECR-SLDLIB]|[SLDDEB]|[HIS]\\par }}"));
        kvb::InstallEcrListText([this](const QString& sql, bool, int) {
            return sql.contains(QStringLiteral("NUMCPT=%1 ").arg(withLines))
                       ? QStringLiteral("2\t05/01/2026\t10\t\tR1\tProvision A\t\t\t-250\t\t\t0\r\n"
                                        "900001\t06/01/2026\t10\t\tR2\tArchive A\t\t\t10\t\t\t0\r\n")
                       : QString();
        });
    }

    void TearDown() override
    {
        kvb::InstallEcrListText({});
        platform::ProgramFolders::setData(QString());
        LettersDbTest::TearDown();
    }

    QString write(const QString& relative, const QString& text)
    {
        const QString file = path(QStringLiteral("data/") + relative);
        QDir().mkpath(QFileInfo(file).path());
        QFile out(file);
        out.open(QIODevice::WriteOnly);
        out.write(platform::EncodeWindows1252(text));
        return file;
    }

    std::string merged(int account)
    {
        const QString out = path(QStringLiteral("work/tmp.rtf"));
        QDir().mkpath(QFileInfo(out).path());
        EXPECT_TRUE(kvb::MergeCptWordLetter(account, out, model, QString()));
        QFile in(out);
        in.open(QIODevice::ReadOnly);
        const QString text = platform::DecodeWindows1252(in.readAll());
        return text.mid(text.lastIndexOf(QStringLiteral("{\\pard "))).toStdString();
    }

    QString model;
    int withLines = -1;
};

TEST_F(WordLetterTest, LettersForAThenBKeepEachAccountsRows)
{
    const int a = addAccount(QStringLiteral("M. A"), 250, 0);
    const int b = addAccount(QStringLiteral("M. B"), 0, 0);
    withLines = a;
    const std::string first = merged(a);
    EXPECT_NE(first.find("M. A|-250,00"), std::string::npos) << first;
    EXPECT_NE(first.find("SOLDE DÉBITEUR|250,00"), std::string::npos) << first;
    EXPECT_NE(first.find("05/01/2026\\cell Provision A"), std::string::npos) << first;
    EXPECT_EQ(first.find("Archive A"), std::string::npos) << first; // numbered 800000 or more

    const std::string second = merged(b);
    EXPECT_NE(second.find("M. B|0,00"), std::string::npos) << second;
    EXPECT_NE(second.find("COMPTE SOLDÉ|"), std::string::npos) << second; // zero balance, no SLDDEB
    EXPECT_NE(second.find("SOLDÉ||"), std::string::npos) << second;
    EXPECT_EQ(second.find("Provision A"), std::string::npos) << second;
}

} // namespace wordlettertest
