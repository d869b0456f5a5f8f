// The chooser of an entry line: nothing offered on an account without unsettled participation;
// otherwise its rows with the due totals negated, "Ok" (Enter) answering the row's amount and
// label, Esc answering nothing.
#include "declarations/ui/participations/dpartchoix.h"
#include "tests/declarations/participations/participationsfixture.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

class DPartChoixTest : public kvbtest::ParticipationsTest {
protected:
    void SetUp() override
    {
        ParticipationsTest::SetUp();
        const qint32 older = note(notaryA, "140", QDate(2026, 2, 8), 1200, 0, "SUCCESSION");
        const qint32 newer = note(notaryA, "141", QDate(2026, 2, 9), 300, 1, "DONATION");
        due(older);
        latest = due(newer);
        dialog.Load();
    }

    void TearDown() override
    {
        dialog.Unload();
        ParticipationsTest::TearDown();
    }

    kvb::DPartChoix dialog;
    qint32 latest = 0;
};

TEST_F(DPartChoixTest, NothingToOffer)
{
    EXPECT_FALSE(dialog.init(notaryB, QStringLiteral("AP")));
    EXPECT_FALSE(dialog.init(notaryA, QStringLiteral("AR")));
}

TEST_F(DPartChoixTest, EnterAnswersTheLatestNote)
{
    ASSERT_TRUE(dialog.init(notaryA, QStringLiteral("AP")));
    EXPECT_EQ(dialog.Caption(), QStringLiteral("Particaptions non-réglées dues à 4150-000001 ME ALBERT"));
    ASSERT_EQ(dialog.SSDBGrid1->rowCount(), 2);
    EXPECT_EQ(dialog.SSDBGrid1->item(0, 0)->text(), QStringLiteral("141"));
    EXPECT_EQ(dialog.SSDBGrid1->item(0, 2)->text(), QStringLiteral("T"));
    EXPECT_EQ(dialog.SSDBGrid1->item(0, 6)->text(), QStringLiteral("-300,00"));
    QTest::keyClick(dialog.SSDBGrid1, Qt::Key_Return);
    EXPECT_EQ(dialog.retVal, latest);
    EXPECT_EQ(dialog.sMT, QStringLiteral("300,00"));
    EXPECT_EQ(dialog.sLib, QStringLiteral("PP*141 - RGLT H2 ?BENEF - DONATION"));
}

TEST_F(DPartChoixTest, EscapeAnswersNothing)
{
    ASSERT_TRUE(dialog.init(notaryA, QStringLiteral("AP")));
    QTest::keyClick(dialog.SSDBGrid1, Qt::Key_Escape);
    EXPECT_EQ(dialog.retVal, 0);
    EXPECT_EQ(dialog.sMT, QString());
    EXPECT_EQ(dialog.sLib, QString());
}

} // namespace
