// The SIRET verification: the answer file read into the report's text, a scripted checker that
// answers, stays silent or is stopped, and the printed report with its bold lines and footnote.
#include "declarations/das2/siretcheck.h"
#include "print/job/format/printjobplayer.h"
#include "print/job/printjobstate.h"
#include "print/layout/reportheaderentryno.h"
#include "tests/declarations/das2/das2fixture.h"
#include "tests/print/printjobfixture.h"

#include <QFile>
#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

TEST(SiretAnswerFile, ReadAsTheReportShowsIt)
{
    struct Case {
        QString content;
        QString text;
        bool refused;
    };
    const std::vector<Case> cases{
        {"75001\tCABINET CONSEIL\tPARIS\r\nsuite\tautre", "CABINET CONSEIL", false},
        {"SIRET non trouvé", "Numéro de SIRET non trouvé", true},
        {"SIRET non trouvé entreprise=123456789", "Numéro de SIRET non trouvé, mais le numéro 123456789 existe.", true},
        {"x\tVIEUX CABINET\tEtablissement fermé", "Etablissement fermé - VIEUX CABINET", true},
        {"une seule zone", "", false},
        {"", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content.toStdString());
        const kvb::SiretAnswer answer = kvb::ReadSiretAnswer(c.content);
        EXPECT_EQ(answer.text, c.text);
        EXPECT_EQ(answer.refused, c.refused);
    }
    // Truncated answers and noise give a text, never a crash.
    QRandomGenerator random(132);
    const QString sample = "SIRET non trouvé entreprise=123456789\tx\r\n";
    for (int cut = 0; cut <= sample.size(); ++cut)
        kvb::ReadSiretAnswer(sample.left(cut));
    for (int round = 0; round < 50; ++round) {
        QString noise;
        for (int i = 0; i < 80; ++i)
            noise += QChar(ushort(random.bounded(1, 0x2FF)));
        kvb::ReadSiretAnswer(noise);
    }
}

class SiretCheckTest : public kvbtest::Das2Test {
protected:
    void SetUp() override
    {
        Das2Test::SetUp();
        // The checker as the office would name it: answers by number, silent for one of them.
        makeFile("data/ANX/controle.sh",
                 "#!/bin/sh\n"
                 "answer=\"$(dirname \"$0\")/wexValidSiret - result.txt\"\n"
                 "case \"$1 $2\" in\n"
                 "\"SIRET=44455566600011 MODE=2\") printf '75001\\tCABINET CONSEIL\\tPARIS' > \"$answer\" ;;\n"
                 "\"SIRET=11111111111111 MODE=2\") printf 'x\\tVIEUX\\tEtablissement ferm\\351' > \"$answer\" ;;\n"
                 "\"SIRET=33333333333333 MODE=2\") printf 'non trouv\\351 entreprise=333333333' > \"$answer\" ;;\n"
                 "esac\n");
        QFile::setPermissions(path("data/ANX/controle.sh"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    QString checker() { return path("data/ANX/controle.sh"); }
    QString answerFile() { return path("data/ANX/wexValidSiret - result.txt"); }
};

TEST_F(SiretCheckTest, EachThirdPartyCheckedThenReported)
{
    QStringList shown;
    bool cancelled = false;
    const QList<kvb::SiretReportLine> lines = kvb::VerifySirets(
        checker(),
        {{"CAB", "44455566600011"}, {"OLD", "11111111111111"}, {"NEW", "33333333333333"}, {"SILENT", "22222222222222"}, {"SHORT", "123"}}, 5,
        {.show = [&shown](const QString& text) { shown << text; }, .cancelled = {}}, cancelled, 400);
    EXPECT_FALSE(cancelled);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines.at(0).text, "CABINET CONSEIL");
    EXPECT_FALSE(lines.at(0).refused);
    EXPECT_EQ(lines.at(1).text, "Etablissement fermé - VIEUX");
    EXPECT_TRUE(lines.at(1).refused);
    EXPECT_EQ(lines.at(2).text, "Numéro de SIRET non trouvé, mais le numéro 333333333 existe.");
    EXPECT_EQ(lines.at(3).code, "SHORT");
    EXPECT_EQ(lines.at(3).text, "Le SIRET doit comporter 14 chiffres");
    EXPECT_TRUE(shown.contains("Verification en cours... 4/5\r\n22222222222222 - 5ème essai")) << shown.join(" | ").toStdString();
    EXPECT_FALSE(shown.contains("Verification en cours... 4/5\r\n22222222222222 - 6ème essai"));

    kvbtest::StartPrintEngine(path(QStringLiteral("work")));
    kvb::InstallReportLastEntryNo([](const QString&, platform::db::Database) { return qint32(1); });
    kvb::PrintSiretReport("Déclaration DAS2", lines);
    kvbtest::RecordingSink sink;
    kvb::PlayPrintJob(kvb::PrintJobEngine().JobPath, sink);
    kvb::InstallReportLastEntryNo(nullptr);
    kvbtest::StopPrintEngine();
    const QString all = sink.calls.join(u'\n');
    for (const char* text : {"CODE TIERS", "CABINET CONSEIL", "Etablissement fermé - VIEUX", "*",
                             "Les lignes en gras précédées d'une * indiquent les tiers dont le numéro de SIRET n'est pas ou plus valide."})
        EXPECT_TRUE(all.contains(QString::fromUtf8(text))) << text;
}

TEST_F(SiretCheckTest, StoppedByTheUserLeavesNoAnswer)
{
    bool cancelled = false;
    const QList<kvb::SiretReportLine> lines =
        kvb::VerifySirets(checker(), {{"SILENT", "22222222222222"}, {"CAB", "44455566600011"}}, 2, {.show = {}, .cancelled = [] { return true; }},
                          cancelled, 400);
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_FALSE(QFile::exists(answerFile()));
}

TEST_F(SiretCheckTest, AMissingCheckerIsSilent)
{
    QString content;
    EXPECT_EQ(kvb::RunSiretChecker(path("data/ANX/absent.sh"), "44455566600011", content, {}, 200), kvb::SiretRunOutcome::Silent);
}

} // namespace
