#include "core/ui/forms/menus/menubar.h"

#include "core/ui/forms/keyboard/formfocus.h"
#include "core/ui/forms/controls/objprops.h"
#include "platform/ui/controls/menuarray.h"
#include "platform/uiservices/twips.h"
#include "platform/vb/variant/conversions.h"

#include <QMenu>
#include <QPointer>

namespace kvb {

namespace {

struct MenubarLink {
    QPointer<QWidget> picture;
    MenuBarComponent* component = nullptr;
    MenuDescriber exportMenuBar;
    MenuBarComponentMaker maker;
    bool entryMenuEnabled = false;
};

MenubarLink& menubarLink()
{
    static MenubarLink link;
    return link;
}

bool menubarPictureShown()
{
    const QWidget* picture = menubarLink().picture.data();
    return picture != nullptr && VisibleProp(*picture);
}

const QString menubarBarName = QStringLiteral("MenuBar");

} // namespace

void SetPictMenuBar(QWidget* picture)
{
    menubarLink().picture = picture;
}

void SetMenuBarComponent(MenuBarComponent* component, MenuDescriber exportMenuBar)
{
    menubarLink().component = component;
    menubarLink().exportMenuBar = component != nullptr ? std::move(exportMenuBar) : MenuDescriber();
}

void SetMenuBarComponentMaker(MenuBarComponentMaker maker)
{
    menubarLink().maker = std::move(maker);
}

std::unique_ptr<MenuBarComponent> MakeMenuBarComponent()
{
    return menubarLink().maker ? menubarLink().maker() : nullptr;
}

int PictMenuBarMargin()
{
    return menubarPictureShown() ? 90 : 0;
}

int PictMenuBarHeight()
{
    return menubarPictureShown() ? 750 : 0;
}

bool EntryMenuEnabled()
{
    return menubarLink().entryMenuEnabled;
}

void SetMenuProp(const QString& property, platform::ui::MenuArray* menu, int index, const platform::Variant& value)
{
    if (menu == nullptr || !menu->Exists(index))
        return;
    MenuBarComponent* component = menubarLink().component;
    const QString key = menu->Name() + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');

    if (property == QLatin1String("Enabled")) {
        const bool enabled = platform::CBool(value);
        menu->SetEnabled(index, enabled);
        if (component != nullptr)
            component->MenuEnabledSet(menubarBarName, key, enabled);
        if (menu->Name() == QLatin1String("MenuCompta") && index == 1)
            menubarLink().entryMenuEnabled = enabled;
    } else if (property == QLatin1String("Visible")) {
        const bool visible = platform::CBool(value);
        if (menu->Name() != menubarBarName || !menubarPictureShown())
            menu->SetVisible(index, visible);
        if (component != nullptr)
            component->MenuVisibleSet(menubarBarName, key, visible);
    } else if (property == QLatin1String("Caption")) {
        const QString caption = platform::CStr(value);
        menu->SetCaption(index, caption);
        if (component != nullptr)
            component->MenuCaptionSet(menubarBarName, key, caption);
    } else if (property == QLatin1String("Checked")) {
        const bool checked = platform::CBool(value);
        menu->SetChecked(index, checked);
        if (component != nullptr)
            component->MenuCheckedSet(menubarBarName, key, checked);
    }
}

void ShowPopupMenu(QMenu& menu, QWidget& container, QWidget& window, double x, double y)
{
    MenuBarComponent* component = menubarLink().component;
    const QString description = component != nullptr ? menubarLink().exportMenuBar(menu, container, 1) : QString();
    if (description.isEmpty()) {
        QWidget* active = ActiveForm();
        QWidget& origin = active != nullptr ? *active : window;
        menu.exec(origin.mapToGlobal(QPoint(platform::ui::TwipsToPixelsX(x), platform::ui::TwipsToPixelsY(y))));
        return;
    }
    const QPoint screen = window.mapToGlobal(QPoint(platform::ui::TwipsToPixelsX(x), platform::ui::TwipsToPixelsY(y)));
    component->MenuPopUp(menubarLink().picture.data(), description, screen.x(), screen.y());
}

} // namespace kvb
