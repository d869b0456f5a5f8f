#include "core/ui/forms/controls/objprops.h"
#include "platform/ui/windows/window.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

TEST(GetObjProp, ReadsTheCaptionOfEachKindOfObject)
{
    platform::ui::Window form(QStringLiteral("FCpt"));
    form.SetCaption(QStringLiteral("Fiche de compte"));
    QLabel label(QStringLiteral("Intitulé"), &form);
    QPushButton button(QStringLiteral("..."), &form);
    QCheckBox check(QStringLiteral("Clôturé"), &form);
    QGroupBox frame(QStringLiteral("Adresse"), &form);
    QLineEdit text(QStringLiteral("411DUPONT"), &form);
    QAction item(QStringLiteral("&Journaux"));
    QAction separator;
    separator.setSeparator(true);

    const struct {
        const char* what;
        const QObject* object;
        QString caption;
    } cases[] = {
        {"window", &form, QStringLiteral("Fiche de compte")},
        {"label", &label, QStringLiteral("Intitulé")},
        {"button", &button, QStringLiteral("...")},
        {"check box", &check, QStringLiteral("Clôturé")},
        {"frame", &frame, QStringLiteral("Adresse")},
        {"text box", &text, QString()},
        {"menu item", &item, QStringLiteral("&Journaux")},
        {"separator", &separator, QStringLiteral("-")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(kvb::GetObjProp(QStringLiteral("Caption"), c.object), platform::Variant(c.caption));
    }
}

TEST(GetObjProp, EnabledAndVisibleAreTheObjectsOwnSettings)
{
    platform::ui::Window form(QStringLiteral("FCpt"));
    QLabel shownControl(&form), hiddenControl(&form);
    hiddenControl.hide();
    form.setEnabled(false);
    QLineEdit disabled(&form);
    disabled.setEnabled(false);
    QAction item(QStringLiteral("Balance"));
    item.setVisible(false);
    item.setEnabled(false);

    // The window is not shown: its controls keep their own Visible, and Enabled.
    EXPECT_EQ(kvb::GetObjProp(QStringLiteral("Visible"), &form), platform::Variant(false));
    EXPECT_EQ(kvb::GetObjProp(QStringLiteral("Visible"), &shownControl), platform::Variant(true));
    EXPECT_EQ(kvb::GetObjProp(QStringLiteral("Visible"), &hiddenControl), platform::Variant(false));
    EXPECT_EQ(kvb::GetObjProp(QStringLiteral("Enabled"), &shownControl), platform::Variant(true));
    EXPECT_EQ(kvb::GetObjProp(QStringLiteral("Enabled"), &disabled), platform::Variant(false));
    EXPECT_EQ(kvb::GetObjProp(QStringLiteral("Enabled"), &form), platform::Variant(false));
    EXPECT_EQ(kvb::GetObjProp(QStringLiteral("Visible"), &item), platform::Variant(false));
    EXPECT_EQ(kvb::GetObjProp(QStringLiteral("Enabled"), &item), platform::Variant(false));

    form.Show();
    EXPECT_EQ(kvb::GetObjProp(QStringLiteral("Visible"), &form), platform::Variant(true));
}

TEST(GetObjProp, OtherNamesAndObjectsGiveEmpty)
{
    QLabel label(QStringLiteral("Compte"));
    QObject plain;
    for (const QString& name : {QStringLiteral("Tag"), QStringLiteral("caption"), QString()})
        EXPECT_TRUE(kvb::GetObjProp(name, &label).isEmpty()) << name.toStdString();
    EXPECT_TRUE(kvb::GetObjProp(QStringLiteral("Caption"), &plain).isEmpty());
    EXPECT_TRUE(kvb::GetObjProp(QStringLiteral("Caption"), nullptr).isEmpty());
}

} // namespace
