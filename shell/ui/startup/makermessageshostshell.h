// The main window's answers to the maker-message check, installed by the start-up.
#pragma once

#include "core/workstation/messages/makermessageshost.h"

namespace kvb {

class MakerMessagesHostShell : public MakerMessagesHost {
public:
    QStringList MessageFolders() override;
    // The main window has no message-download label: never shown.
    bool MessageCheckLabelVisible() override { return false; }
    int VisibleWindowsBesideBackground() override;
    void ShowMessageWindow() override;
    QString ProgramVersion() override;
    // The EDI transfers' folders are not part of the program yet: none is known.
    QString AopDir() override { return QString(); }
    QString DdvDir() override { return QString(); }
};

// The one instance, installed once.
void InstallShellMakerMessagesHost();

} // namespace kvb
