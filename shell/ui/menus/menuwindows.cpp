// The window menu: the visible windows, to bring one to the front, and with Ctrl held the
// folders of the installation, to open in the file manager.
#include "shell/ui/mdimain.h"

#include "core/settings/componentfolder.h"
#include "core/ui/forms/keyboard/formfocus.h"
#include "core/ui/forms/keyboard/keystates.h"
#include "core/settings/knownfolders.h"
#include "core/workstation/machine/windowsversion.h"
#include "platform/os/processes/desktopopen.h"
#include "platform/ui/windows/forms.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/error.h"
#include "shell/ui/menus/menutag.h"
#include "shell/menus/menutable.h"

namespace kvb {

namespace {

const QString menuwindowsFen = QStringLiteral("MenuFen");
const QString menuwindowsFolderTag = QStringLiteral("DIR=");
constexpr int menuwindowsLastItem = 101;

QList<platform::ui::Window*> menuwindowsVisible(QString& signature)
{
    QList<platform::ui::Window*> visible;
    for (platform::ui::Window* window : platform::ui::Forms()) {
        if (window->isVisible()) {
            signature += window->Caption() + QLatin1Char('/');
            visible.append(window);
        }
    }
    return visible;
}

} // namespace

void MDIMain::LoadMenuFenItems()
{
    platform::ui::MenuArray& items = *Menu(menuwindowsFen);
    for (int index = 2; index <= menuwindowsLastItem; ++index) {
        if (!items.Exists(index)) {
            items.Load(index);
            setMenuVisible(menuwindowsFen, index, false);
            setMenuEnabled(menuwindowsFen, index, true);
        }
    }
}

// The first visible window is the background window behind the others: listed only, as
// "(aucune)", when no other window is open.
void MDIMain::MaintainMenuFen()
{
    platform::ui::MenuArray& items = *Menu(menuwindowsFen);
    const QList<platform::ui::Window*> forms = platform::ui::Forms();
    QString signature;
    const QList<platform::ui::Window*> visible = menuwindowsVisible(signature);
    int count = int(visible.size());

    if (signature != menuFenSignature_) {
        for (int k = 1; k <= count && k <= menuwindowsLastItem; ++k) {
            if (!items.Exists(k))
                continue;
            setMenuCaption(menuwindowsFen, k, visible[k - 1]->Caption());
            setMenuVisible(menuwindowsFen, k, true);
            SetMenuTag(items, k, QString::number(forms.indexOf(visible[k - 1])));
        }
        menuFenSignature_ = signature;
        const int none = int(MenuFenItem::Aucune);
        setMenuVisible(menuwindowsFen, none, count == 1);
        if (count == 1) {
            setMenuCaption(menuwindowsFen, none, QStringLiteral("(aucune)"));
            setMenuEnabled(menuwindowsFen, none, false);
        }
        for (int k = count + 1; k <= menuwindowsLastItem; ++k)
            setMenuVisible(menuwindowsFen, k, false);
    }

    if (IsKeyDown(vbKeyControl)) {
        if (IsWindowsAfter7()) {
            if (items.Exists(count + 1)) {
                setMenuCaption(menuwindowsFen, count + 1, QStringLiteral("-"));
                setMenuVisible(menuwindowsFen, count + 1, true);
                SetMenuTag(items, count + 1, QString());
            }
            listFolderInMenuFen(count + 2, RedirectSysPathAppData(QString()));
            listFolderInMenuFen(count + 3, RedirectSysPathDll(QString()));
            count += 3;
        }
        listFolderInMenuFen(count + 1, GetDataFolder());
    } else {
        for (int k = count + 1; k <= menuwindowsLastItem; ++k)
            setMenuVisible(menuwindowsFen, k, false);
    }
}

void MDIMain::listFolderInMenuFen(int index, const QString& folder)
{
    platform::ui::MenuArray& items = *Menu(menuwindowsFen);
    if (!items.Exists(index))
        return;
    setMenuCaption(menuwindowsFen, index, QStringLiteral("Explorer ") + folder);
    setMenuVisible(menuwindowsFen, index, true);
    SetMenuTag(items, index, menuwindowsFolderTag + folder);
}

void MDIMain::MenuFen_Click(int index)
{
    const platform::ui::MenuArray& items = *Menu(menuwindowsFen);
    if (index <= int(MenuFenItem::Aucune) || !items.Exists(index))
        return;
    const QString tag = MenuTag(items, index);
    if (tag.startsWith(menuwindowsFolderTag)) {
        try {
            platform::OpenWithDesktop(tag.mid(menuwindowsFolderTag.size()));
        } catch (const platform::Error&) {
            // A folder gone or a desktop without a file manager: nothing opens.
        }
        return;
    }
    const QList<platform::ui::Window*> forms = platform::ui::Forms();
    const int position = int(platform::Val(tag));
    if (tag.isEmpty() || position < 0 || position >= forms.size())
        return; // the window was closed in the meantime
    SetFocusSafe(*forms[position]);
}

} // namespace kvb
