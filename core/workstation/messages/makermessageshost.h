// What the maker-message check needs of the main window: the product folders of "Msg\", its
// message-check label, which windows are shown, the message reader fMsg, and two values the
// EDI transfers and the start-up own. The shell installs one implementation at start-up; tests
// install their own. Without one, the check does nothing.
#pragma once

#include <QString>
#include <QStringList>

namespace kvb {

class MakerMessagesHost {
public:
    virtual ~MakerMessagesHost() = default;

    // The product folders under "Msg\" of the data folder, in the start-up's order, each ending
    // with "\" ("" for "Msg\" itself, "KVB\", "PFX\"…).
    virtual QStringList MessageFolders() = 0;

    // The main window's label lMsgCheck is shown: a message download is under way.
    virtual bool MessageCheckLabelVisible() = 0;

    // How many windows are shown, the background window frmBackground not counted.
    virtual int VisibleWindowsBesideBackground() = 0;

    // Shows the message reader fMsg modally.
    virtual void ShowMessageWindow() = 0;

    // The program's version text, as the About box and the splash show it.
    virtual QString ProgramVersion() = 0;

    // GetAopDir and GetDdvDir of the EDI transfers: the folders (ending with "\") of the notices
    // returned to, and of the transfer requests of, the deed-drafting software.
    virtual QString AopDir() = 0;
    virtual QString DdvDir() = 0;
};

// nullptr uninstalls; the object stays the caller's.
void InstallMakerMessagesHost(MakerMessagesHost* host);
MakerMessagesHost* InstalledMakerMessagesHost();

} // namespace kvb
