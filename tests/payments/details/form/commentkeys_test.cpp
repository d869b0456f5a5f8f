// The keys of a comment box held to the layout's lines, the comment tidied when it is left, and the
// hints of the status bar.
#include "payments/details/form/commentkeys.h"
#include "payments/details/form/paymentfieldhints.h"

#include <gtest/gtest.h>

namespace {

using kvb::CommentKeyEffect;
using namespace kvb::dlcr2field;

const kvb::CommentBox wide{QStringLiteral("Courier New"), 8, false, false, false, 4000};
const kvb::CommentBox narrow{QStringLiteral("Courier New"), 8, false, false, false, 60};

TEST(CommentKeys, EnterExpandsMovesOnOrIsRefusedByTheLayoutsLines)
{
    struct Case {
        const char* text;
        QChar key;
        int limit;
        CommentKeyEffect effect;
    };
    const Case cases[] = {
        {"UN", u'\r', 2, CommentKeyEffect::Type},
        {"UN\r\nDEUX", u'\r', 2, CommentKeyEffect::NextField}, // a full comment: the next field
        {"UN\r\nHY*", u'\r', 2, CommentKeyEffect::ExpandLabel}, // the star wins, even on a full comment
        {"HY* ", u'\r', 1, CommentKeyEffect::ExpandLabel},
        {"UN\r\nDEUX", u'X', 2, CommentKeyEffect::Type},
        {"UN\r\nDEUX\r\n", u'X', 2, CommentKeyEffect::Refuse}, // a third line cannot be typed
        {"", u'A', 1, CommentKeyEffect::Type},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(kvb::CommentKeyEffectOf(text, int(text.size()), int(text.size()), c.key, c.limit, wide), c.effect)
            << c.text << " + " << QString(c.key).toStdString();
    }
}

TEST(CommentKeys, TheTypedKeyReplacesTheSelectionAndABlankWrapsAsANonBreakingOne)
{
    const QString full = QStringLiteral("UNE PHRASE");
    // Replacing the whole text by one letter always fits.
    EXPECT_EQ(kvb::CommentKeyEffectOf(full, 0, int(full.size()), u'X', 1, narrow), CommentKeyEffect::Type);
    QString longest;
    while (kvb::CommentKeyEffectOf(longest, int(longest.size()), int(longest.size()), u'A', 1, narrow)
           == CommentKeyEffect::Type)
        longest += u'A';
    ASSERT_FALSE(longest.isEmpty());
    // A blank at the end of a full line does not open a second line where the printer would.
    EXPECT_EQ(kvb::CommentKeyEffectOf(longest, int(longest.size()), int(longest.size()), u' ', 1, narrow),
              CommentKeyEffect::Refuse);
}

TEST(CommentKeys, LeavingTheBoxDropsTrailingLineEnds)
{
    EXPECT_EQ(kvb::CommentOnLeaving(QStringLiteral("UN\r\n\r\n")), QStringLiteral("UN"));
    EXPECT_EQ(kvb::CommentOnLeaving(QStringLiteral(" UN \r\n")), QStringLiteral("UN"));
    EXPECT_EQ(kvb::CommentOnLeaving(QStringLiteral("UN\r\nDEUX")), QStringLiteral("UN\r\nDEUX"));
    EXPECT_EQ(kvb::CommentOnLeaving(QStringLiteral(" UN ")), QStringLiteral(" UN ")) << "nothing removed, nothing trimmed";
}

TEST(PaymentFieldHints, EachFieldTellsWhatItsStarDoes)
{
    kvb::PaymentDetailsForm form;
    form.text[size_t(RowAmount(0))] = QStringLiteral("300,00");
    form.text[size_t(RowAmount(1))] = QStringLiteral("200,00");
    EXPECT_EQ(kvb::PaymentFieldHint(RowAmount(2), form, 1000), QStringLiteral("<*> montant automatique : 500,00"));
    EXPECT_EQ(kvb::PaymentFieldHint(RowAmount(1), form, 1000), QStringLiteral("<*> montant automatique : 700,00"));
    EXPECT_EQ(kvb::PaymentFieldHint(Ord1, form, 1000), QStringLiteral("<*> rependre l'adresse  -  <code*> libellé automatique"));
    EXPECT_EQ(kvb::PaymentFieldHint(BreakdownLabel(3), form, 1000), QStringLiteral("<code*> libellé automatique"));
    EXPECT_EQ(kvb::PaymentFieldHint(PartAmount, form, 1000), QStringLiteral("<*fraction> ou <*pourcentage>"));
    EXPECT_EQ(kvb::PaymentFieldHint(Ord2, form, 1000), QString());
}

} // namespace
