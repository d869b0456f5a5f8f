// The popup of the account windows' "Exercice..." button: the hidden menu MenuAnt of the main
// window, rebuilt at each call from the exercise list.
#include "shell/ui/mdimain.h"

#include "accounts/ui/hooks/exercisepopup.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/year/yearflags.h"
#include "shell/years/archivepopup.h"

#include <QMenu>

namespace kvb {

QString MDIMain::PopupMenuAnt(const ExercisePopupRequest& request)
{
    menuAntClicked_ = 0;
    platform::ui::MenuArray& ant = *Menu(QStringLiteral("MenuAnt"));
    for (int index : ant.Indices()) {
        if (index > ant.LBound())
            ant.Unload(index);
    }
    ant.Load(2);
    ant.SetCaption(2, QStringLiteral("Archives..."));
    // Offered once the archives have installed their history of an account.
    const bool archiveOffered = bool(InstalledCptArchiveHistory());
    ant.SetEnabled(2, archiveOffered && EntryAllowed() && !request.classe.trimmed().isEmpty()
                          && ReadPref(Pref::ExerciceClotureSousWindows) == QLatin1String("1"));
    ant.SetVisible(2, !request.fcpt);
    ant.Load(3);
    ant.SetCaption(3, QStringLiteral("-"));
    const std::vector<AntPopupItem> items = AntPopupItems(years_.Entries(), CurrentDbBaseName(MainDb().Name()));
    for (const AntPopupItem& item : items) {
        if (!item.made)
            continue;
        ant.Load(item.index);
        ant.SetCaption(item.index, item.caption);
        ant.SetEnabled(item.index, true);
        ant.SetVisible(item.index, true);
    }
    QWidget* window = request.window != nullptr ? request.window : this;
    MenuWidget(QStringLiteral("MenuAnt"))->exec(window->mapToGlobal(request.at));
    return AntPopupAnswer(menuAntClicked_, items, MainDb().Name());
}

void MDIMain::MenuAnt_Click(int index)
{
    menuAntClicked_ = index;
}

} // namespace kvb
