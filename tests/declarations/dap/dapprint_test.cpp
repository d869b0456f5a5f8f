// The declaration window's prints: the 'projet' question first, the pages the component draws,
// the incoherences word-wrapped, and the renumbering state in its two passes.
#include "declarations/dap/dapprint.h"
#include "platform/os/paths/paths.h"
#include "print/job/printjobstate.h"
#include "tests/declarations/dap/dapfixture.h"
#include "tests/support/dialogscript.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

class DapPrint : public kvbtest::DapTest {
protected:
    void SetUp() override
    {
        DapTest::SetUp();
        made = kvb::CreateDapComponent(kvb::DapComponentKind::Current);
        QDir().mkpath(path("work/DAP"));
    }

    QStringList played()
    {
        kvbtest::RecordingSink sink;
        kvb::PlayPrintJob(kvb::PrintJobEngine().JobPath, sink);
        return sink.calls;
    }

    static int pages(const QStringList& calls) { return calls.filter(QRegularExpression(QStringLiteral("^page "))).size(); }

    QString workFolder() const { return platform::ToWindowsPath(path("work")) + "\\"; }

    std::unique_ptr<kvb::DapComponent> made;
    const QString caption = QStringLiteral("Déclaration d'activité professionnelle");
};

TEST_F(DapPrint, ProjectPrintAskedFirstAndNoPrintsNothing)
{
    component.script->pages = 2;
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbNo, "La DAP que vous allez imprimer est une édition en mode 'projet'");
    kvb::PrintDap(*made, caption, workFolder());
    EXPECT_TRUE(component.script->log.filter("PrintPageImage").isEmpty());
    EXPECT_EQ(dialogs.Asked().at(0).title, "Impression en mode 'projet'");
}

TEST_F(DapPrint, PagesOfTheComponentSkippingThoseWithoutImage)
{
    component.script->pages = 3;
    component.script->pagesWithoutImage = {2};
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbYes, "Voulez-vous continuer ?");
    kvb::PrintDap(*made, caption, workFolder());
    const QStringList calls = played();
    EXPECT_EQ(pages(calls), 2);
    EXPECT_EQ(calls.filter("pictureFit 10,0,750,1047").size(), 2) << calls.join('\n').toStdString();
}

TEST_F(DapPrint, SentDeclarationPrintedByTheComponent)
{
    component.script->status = 2;
    kvb::PrintDap(*made, caption, workFolder());
    EXPECT_EQ(component.script->log.filter("PrintLastSent").size(), 1);
}

TEST_F(DapPrint, IncoherencesMoveDownByTheirTallerText)
{
    const QString longText = QString("Le total des honoraires déclarés ne correspond pas au total des comptes 706\r\n").repeated(4);
    kvb::ImprIncoherences({{"1", longText, "R12"}, {"2", "Court", "R3"}}, caption);
    const QStringList calls = played();
    const QStringList numbers = calls.filter(QRegularExpression("^text 10,\\d+,30,\\d+ \\[\\d\\]"));
    ASSERT_EQ(numbers.size(), 2) << calls.join('\n').toStdString();
    const int first = QRegularExpression("text 10,(\\d+),").match(numbers[0]).captured(1).toInt();
    const int second = QRegularExpression("text 10,(\\d+),").match(numbers[1]).captured(1).toInt();
    EXPECT_EQ(first, 80 + 14 * 2);
    EXPECT_GE(second - first, 14 * 3) << "the long anomaly takes more than one line";
    EXPECT_EQ((second - first) % 14, 0);
    EXPECT_TRUE(calls.join('\n').contains("Liste des incohérences"));
}

TEST_F(DapPrint, RenumberingStateChangedFirstThenUnchangedOnANewPage)
{
    const QList<kvb::RenumAccount> accounts{{"70620100", "70620200", "EMOL. ACTES", QString(), 500},
                                            {"70620400", "70620400", "AUTRE", QString(), 0},
                                            {"70620300", "?706", "EMOL. DIVERS", "A ventiler", 12.5}};
    kvb::PrintPCN(accounts, 3, caption);
    const QStringList calls = played();
    EXPECT_EQ(pages(calls), 2);
    const QString job = calls.join('\n');
    EXPECT_TRUE(job.contains("Etat provisoire des renumérotations de comptes 706 - Numéros de compte modifiés"));
    EXPECT_TRUE(job.contains("Etat provisoire des renumérotations de comptes 706 - Numéros de compte non modifiés"));
    EXPECT_LT(job.indexOf("[70620100]"), job.indexOf("page 2"));
    EXPECT_GT(job.indexOf("[70620400]"), job.indexOf("page 2"));
    EXPECT_TRUE(job.contains("[A ventiler]")) << "the note in place of the label for an unsure number";
    EXPECT_TRUE(job.contains("[12,50]"));
    EXPECT_TRUE(job.contains("color c0c0c0"));
}

} // namespace
