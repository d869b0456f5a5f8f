/*
 * Applies the form look to a window built with its design fonts and colours, then reads fonts and
 * palettes back from the controls. All tests but the last pass the replacement family by name, so
 * they do not depend on the installed fonts; an empty name skips the font change and leaves only
 * the colours. The last one goes through the workstation's own font lookup and so accepts either
 * outcome.
 */
#include "core/ui/forms/windows/formlook.h"
#include "platform/uiservices/gridmodel.h"
#include "platform/ui/controls/gridview.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

// Teal and the bright blue are designed colours that the look replaces; navy and the other blue
// are what it puts in their place.
const QColor formlookTestTeal(0x00, 0x80, 0x80);
const QColor formlookTestNavy(0x00, 0x00, 0x80);
const QColor formlookTestBlue(0x0D, 0x46, 0x9B);
const QColor formlookTestBrightBlue(0x00, 0x00, 0xC0);
const QColor formlookTestFormBack(0xE0, 0xD0, 0xC0);

// Changes one role on a copy of the palette and sets the copy back, because a widget hands out its
// own palette as const.
void formlookTestColor(QWidget& widget, QPalette::ColorRole role, const QColor& color)
{
    QPalette palette = widget.palette();
    palette.setColor(role, color);
    widget.setPalette(palette);
}

// A window as designed: "MS Sans Serif" throughout, a browse button "...", a frame whose label
// inherits its font, the old colours, and one control of each kind the look treats apart.
class FormlookDesignedForm : public QWidget {
public:
    FormlookDesignedForm() : flexModel(2), flex(flexModel, this), dataGrid(this), combo(this), tabs(this), rich(this)
    {
        setFont(QFont(QStringLiteral("MS Sans Serif"), 10));
        formlookTestColor(*this, QPalette::Window, formlookTestFormBack);
        // These members are built without a parent and get one here, so that they become part of
        // the window. Members are destroyed before the QWidget base, so each has left the window
        // by the time it deletes its children.
        const std::initializer_list<QWidget*> controls = {&label,    &browse,      &frame,       &tealText,
                                                          &tealBack, &brightLabel, &brightButton};
        for (QWidget* control : controls)
            control->setParent(this);
        frame.setTitle(QStringLiteral("Adresse"));
        inFrame.setParent(&frame);
        browse.setText(QStringLiteral("..."));
        label.setText(QStringLiteral("Compte"));
        formlookTestColor(tealText, QPalette::WindowText, formlookTestTeal);
        formlookTestColor(tealBack, QPalette::Base, formlookTestTeal);
        formlookTestColor(brightLabel, QPalette::WindowText, formlookTestBrightBlue);
        formlookTestColor(frame, QPalette::WindowText, formlookTestBrightBlue);
        formlookTestColor(brightButton, QPalette::ButtonText, formlookTestBrightBlue);
        // Both grids start with the same teal text. The look must tell them apart by kind: the
        // flex grid keeps it, the data grid turns navy.
        formlookTestColor(flex, QPalette::Text, formlookTestTeal);
        formlookTestColor(dataGrid, QPalette::Text, formlookTestTeal);
        dataGrid.setAlternatingRowColors(true);
        // The combo box takes ownership of this view, which stands for a drop-down grid.
        combo.setView(new QTableView);
        rich.setPalette(QPalette(Qt::gray));
    }

    QLabel label;
    QPushButton browse;
    QGroupBox frame;
    // Declared after the frame and so destroyed before it; the other way round the frame would
    // delete a member as its child.
    QLabel inFrame{QStringLiteral("Ville")};
    QLabel tealText;
    QLineEdit tealBack;
    QLabel brightLabel;
    QPushButton brightButton;
    // Declared before the grid that takes it, so that it is built first and outlives the grid.
    platform::ui::GridModel flexModel;
    platform::ui::GridView flex;
    QTableView dataGrid;
    QComboBox combo;
    QTabWidget tabs;
    QTextEdit rich;
};

TEST(ApplyFormLook, ReplacesTheDesignFontExceptOnBrowseButtons)
{
    FormlookDesignedForm form;
    kvb::ApplyFormLookWithFont(form, QStringLiteral("DejaVu Sans"));

    const std::initializer_list<QWidget*> replaced = {&form.label, &form.frame, &form.inFrame, &form.flex,
                                                      &form.dataGrid};
    for (QWidget* control : replaced) {
        SCOPED_TRACE(control->metaObject()->className());
        EXPECT_EQ(control->font().family(), QStringLiteral("DejaVu Sans"));
        // The designed size 10 gives way to 8 along with the family.
        EXPECT_EQ(control->font().pointSize(), 8);
    }
    // The frame's new font does not reach a browse button that was designed in the old one.
    EXPECT_EQ(form.browse.font().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(form.browse.font().pointSize(), 10);
    // The window keeps its own.
    EXPECT_EQ(form.font().family(), QStringLiteral("MS Sans Serif"));
}

TEST(ApplyFormLook, DataGridsTakeTheFontInTheirHeaderAndWhiteRows)
{
    FormlookDesignedForm form;
    // A header font of its own, at size 11, shows that the look changes only the family there and
    // leaves the size, unlike the controls, which go to 8.
    QFont head(QStringLiteral("Liberation Serif"), 11);
    form.dataGrid.horizontalHeader()->setFont(head);
    kvb::ApplyFormLookWithFont(form, QStringLiteral("DejaVu Sans"));

    EXPECT_EQ(form.dataGrid.horizontalHeader()->font().family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(form.dataGrid.horizontalHeader()->font().pointSize(), 11);
    EXPECT_EQ(form.dataGrid.palette().color(QPalette::AlternateBase), QColor(Qt::white));
    // The table inside the combo box is treated as a data grid too, although it is reached only
    // through the combo box.
    auto* dropDown = qobject_cast<QTableView*>(form.combo.view());
    ASSERT_NE(dropDown, nullptr);
    EXPECT_EQ(dropDown->font().family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(dropDown->palette().color(QPalette::AlternateBase), QColor(Qt::white));
}

TEST(ApplyFormLook, WithoutTheReplacementFontsStayAndColoursChange)
{
    FormlookDesignedForm form;
    kvb::ApplyFormLookWithFont(form, QString());

    EXPECT_EQ(form.label.font().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(form.label.font().pointSize(), 10);
    EXPECT_EQ(form.tealText.palette().color(QPalette::WindowText), formlookTestNavy);
    EXPECT_EQ(form.dataGrid.palette().color(QPalette::AlternateBase), QColor(Qt::white));
}

TEST(ApplyFormLook, TurnsTheOldColoursToTheProgramsOwn)
{
    FormlookDesignedForm form;
    // Read before the look runs, so that the button is compared with its own earlier colour.
    const QColor buttonText = form.brightButton.palette().color(QPalette::ButtonText);
    kvb::ApplyFormLookWithFont(form, QString());

    // Each row gives a control, the palette role to read and the colour expected there. The result
    // depends on role and kind: teal becomes navy as text but the other blue as background, and
    // bright blue changes on labels and frames but not on buttons.
    const struct {
        const char* what;
        QWidget* control;
        QPalette::ColorRole role;
        QColor colour;
    } cases[] = {
        {"teal text", &form.tealText, QPalette::WindowText, formlookTestNavy},
        {"teal background", &form.tealBack, QPalette::Base, formlookTestBlue},
        {"bright blue label", &form.brightLabel, QPalette::WindowText, formlookTestNavy},
        {"bright blue frame", &form.frame, QPalette::WindowText, formlookTestNavy},
        {"bright blue button stays", &form.brightButton, QPalette::ButtonText, buttonText},
        {"data grid text", &form.dataGrid, QPalette::Text, formlookTestNavy},
        {"tab control", &form.tabs, QPalette::Window, formlookTestFormBack},
        {"rich-text box", &form.rich, QPalette::Base, QColor(Qt::white)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.control->palette().color(c.role), c.colour);
    }
}

TEST(ApplyFormLook, FlexGridsOnlyTakeTheWindowsColourInTheirHeader)
{
    FormlookDesignedForm form;
    kvb::ApplyFormLookWithFont(form, QString());
    EXPECT_EQ(form.flex.horizontalHeader()->palette().color(QPalette::Button), formlookTestFormBack);
    EXPECT_EQ(form.flex.palette().color(QPalette::Text), formlookTestTeal);
    EXPECT_NE(form.flex.palette().color(QPalette::AlternateBase), QColor(Qt::white));

    // Neither form is ever shown, so isVisible() is false for both headers; only the explicit
    // hide() tells this one apart, and it must not take the window's colour.
    FormlookDesignedForm headless;
    headless.flex.horizontalHeader()->hide();
    kvb::ApplyFormLookWithFont(headless, QString());
    EXPECT_NE(headless.flex.horizontalHeader()->palette().color(QPalette::Button), formlookTestFormBack);
}

TEST(ApplyFormLook, LooksForTahomaAndDrawsTheDesignFontWithAnInstalledOne)
{
    FormlookDesignedForm form;
    kvb::ApplyFormLook(form);
    // The family is empty when Tahoma is not installed, and the designed font then stays, as with
    // an empty name in the tests above.
    if (kvb::LookFontFamily().isEmpty())
        EXPECT_EQ(form.label.font().family(), QStringLiteral("MS Sans Serif"));
    else
        EXPECT_EQ(form.label.font().family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(kvb::LookFontFamily().isEmpty(), !QFontDatabase::hasFamily(QStringLiteral("Tahoma")));

    // Whatever the workstation has of these draws the old font.
    const QString drawnWith = QFontInfo(QFont(QStringLiteral("MS Sans Serif"))).family();
    // The old name comes first in the list, for a workstation that really has that font.
    const QStringList closeMetrics = {QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                                      QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                      QStringLiteral("DejaVu Sans")};
    // Without Liberation Sans the family that draws the old font is left open, and nothing is
    // asserted.
    if (QFontDatabase::hasFamily(QStringLiteral("Liberation Sans")))
        EXPECT_TRUE(closeMetrics.contains(drawnWith)) << drawnWith.toStdString();
}

} // namespace
