// The room of a text box: what fits within its inner width less 90 twips, in its own font.
#include "core/ui/forms/controls/boxroom.h"
#include "platform/uiservices/twips.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

TEST(BoxRoom, ATextFitsTheInnerWidthLessTheRightEndInTheBoxsFont)
{
    QLineEdit box;
    QFont font = box.font();
    font.setPixelSize(12);
    box.setFont(font);
    box.setContentsMargins(4, 0, 6, 0);
    box.resize(200, 24);
    box.show();
    const int room = box.contentsRect().width() - platform::ui::TwipsToPixelsX(90);
    const QFontMetrics metrics(font);
    QString fitting;
    while (metrics.horizontalAdvance(fitting + u'W') <= room)
        fitting += u'W';
    const struct {
        const char* name;
        QString text;
        bool fits;
    } cases[] = {
        {"empty", QString(), true},
        {"the widest that fits", fitting, true},
        {"one letter more", fitting + u'W', false},
        {"a narrower letter may still fit", fitting.chopped(1) + u'i', true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::FitsBox(box, c.text), c.fits) << c.name;
    EXPECT_EQ(kvb::CutToBox(box, fitting + QStringLiteral("WWW")), fitting);

    box.setText(fitting + QStringLiteral("WW"));
    box.setCursorPosition(0);
    kvb::KeepTextWithinBox(box);
    EXPECT_EQ(box.text(), fitting);
    EXPECT_EQ(box.cursorPosition(), fitting.size());

    box.setText(QStringLiteral("ABCD"));
    box.setCursorPosition(1);
    EXPECT_EQ(kvb::TextAfterTyping(box, QStringLiteral("x")), "AxBCD");
    box.setSelection(1, 2);
    EXPECT_EQ(kvb::TextAfterTyping(box, QStringLiteral("x")), "AxD") << "the selection is replaced";

    box.hide();
    EXPECT_TRUE(kvb::FitsBox(box, fitting + QStringLiteral("WWWW"))) << "a box not shown takes any text";
}

} // namespace
