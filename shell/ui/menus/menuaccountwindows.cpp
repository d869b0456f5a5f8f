// The account windows of the open database and the menu entries that depend on its classes.
#include "shell/ui/mdimain.h"

#include "accounts/records/classtable.h"
#include "accounts/ui/account/accountmenucommands.h"
#include "accounts/ui/account/accountwindows.h"

namespace kvb {

namespace {

const QString menuaccountsConsulte = QStringLiteral("MenuConsulte");
const QString menuaccountsCptPart = QStringLiteral("MenuCptPart");
const QString menuaccountsNouv = QStringLiteral("MakroNouv");
constexpr int menuaccountsComptesGeneraux = 4;
constexpr int menuaccountsClient = 3;
constexpr int menuaccountsLastClassItem = 101;

} // namespace

void MDIMain::AllFCptLoad()
{
    kvb::AllFCptLoad(Area());
    platform::ui::MenuArray& classes = *Menu(menuaccountsCptPart);
    for (int index = 1; index <= menuaccountsLastClassItem; ++index) {
        if (!classes.Exists(index))
            classes.Load(index);
        setMenuVisible(menuaccountsCptPart, index, false);
    }
    const int count = ClassCount();
    setMenuEnabled(menuaccountsConsulte, menuaccountsComptesGeneraux, count > 0);
    setMenuEnabled(menuaccountsNouv, menuaccountsClient, count > 0);
    for (int i = 1; i <= count && i - 1 <= menuaccountsLastClassItem; ++i) {
        setMenuCaption(menuaccountsCptPart, i - 1, accounts::ClassMenuCaption(i));
        setMenuVisible(menuaccountsCptPart, i - 1, true);
        setMenuEnabled(menuaccountsCptPart, i - 1, true);
    }
    // The new-account pop-up offers the same classes: its "Client..." becomes the first class and
    // one item follows for each other class.
    platform::ui::MenuArray& nouv = *Menu(menuaccountsNouv);
    for (int index = nouv.UBound(); index > menuaccountsClient; --index) {
        if (nouv.Exists(index))
            nouv.Unload(index);
    }
    if (count > 0)
        setMenuCaption(menuaccountsNouv, menuaccountsClient, accounts::ClassMenuCaption(1));
    for (int i = 2; i <= count; ++i) {
        nouv.Load(i + 2);
        setMenuCaption(menuaccountsNouv, i + 2, accounts::ClassMenuCaption(i));
        setMenuVisible(menuaccountsNouv, i + 2, true);
        setMenuEnabled(menuaccountsNouv, i + 2, true);
    }
}

} // namespace kvb
