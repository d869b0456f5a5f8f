// Modules that write entries of their own (the transfer requests, the invoice schedule) post the
// lines typed in the entry window first, and stop while lines remain.
#include "tests/entry/ui/grid/fsaisiefixture.h"

namespace {

class PostEntryGridFirstTest : public kvbtest::FSaisieTest {};

TEST_F(PostEntryGridFirstTest, TypedLinesArePostedFirstAndADeclinedPostingStops)
{
    EXPECT_TRUE(kvb::entry::PostEntryGridFirst()) << "nothing typed";
    typeFeeSettlement(QStringLiteral("100"));
    ASSERT_GT(window->Model().LineCount(), 1u);
    dialogs.AnswerMsgBox(platform::ui::vbNo, QStringLiteral("Voulez-vous vraiment enregistrer ces écritures ?"));
    EXPECT_FALSE(kvb::entry::PostEntryGridFirst()) << "the posting declined, the lines stay";
    EXPECT_GT(window->Model().LineCount(), 1u);
    dialogs.AnswerMsgBox(platform::ui::vbYes, QStringLiteral("Voulez-vous vraiment enregistrer ces écritures ?"));
    EXPECT_TRUE(kvb::entry::PostEntryGridFirst());
    EXPECT_EQ(window->Model().LineCount(), 1u);
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR WHERE NOECR>0 AND NOECR<800000"), 2);
}

} // namespace
