// The help menu's document groups, read from the index of the documents shipped in the data
// folder, and the opening of a document chosen there.
#include "shell/ui/mdimain.h"

#include "core/files/operations/filetext.h"
#include "core/settings/globalsettings.h"
#include "core/settings/knownfolders.h"
#include "platform/os/processes/desktopopen.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/error.h"
#include "shell/menus/menumodules.h"
#include "shell/menus/menutable.h"
#include "shell/ui/menus/menutag.h"

namespace kvb {

namespace {

const QString menuhelpdocsHelp = QStringLiteral("menuHelp");
const QString menuhelpdocsGroup = QStringLiteral("menuHelpGroup");
constexpr int menuhelpdocsNone = -1;

QString menuhelpdocsFolder()
{
    return GetDataFolder() + QStringLiteral("Anx\\#DocPdf\\");
}

// Documents are listed for the modules the office has.
bool menuhelpdocsOffered(const QString& code)
{
    if (code == QLatin1String("KVB"))
        return true;
    if (code == QLatin1String("PFX/TDM"))
        return Modules().rent || Modules().farm;
    if (code == QLatin1String("PFX"))
        return Modules().rent;
    if (code == QLatin1String("TDM"))
        return Modules().farm;
    if (code == QLatin1String("EDI"))
        return Settings().EdiSubscriber;
    return false;
}

} // namespace

// Lines of the index: "-" + the title of a group, "***" for a separator, or a document as
// code=caption=file. A heading without any document offered is hidden again.
void MDIMain::loadHelpDocuments()
{
    const QString index = menuhelpdocsFolder() + QStringLiteral("index.txt");
    if (!ExistsFile(index))
        return;
    for (int item = HelpGroupHeading(0); item <= HelpGroupHeading(HelpGroupCount); ++item)
        setMenuVisible(menuhelpdocsHelp, item, false);
    setMenuVisible(menuhelpdocsHelp, HelpGroupHeading(0), true);

    int group = 0;
    int position = 0;
    int heading = HelpGroupHeading(0);
    int pendingHeading = menuhelpdocsNone;
    bool skipping = false;
    const QStringList lines = ReadFileText(index).split(QLatin1Char('\n'));
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty())
            continue;
        if (line == QLatin1String("***")) {
            // Only the items right after the first eight headings can hold a separator.
            setMenuCaption(menuhelpdocsHelp, heading + 1, QStringLiteral("-"));
            setMenuVisible(menuhelpdocsHelp, heading + 1, true);
        } else if (line.startsWith(QLatin1Char('-'))) {
            if (group == HelpGroupCount) {
                skipping = true;
                continue;
            }
            ++group;
            position = -1;
            if (pendingHeading != menuhelpdocsNone)
                setMenuVisible(menuhelpdocsHelp, pendingHeading, false);
            heading = HelpGroupHeading(group);
            setMenuVisible(menuhelpdocsHelp, heading, true);
            setMenuCaption(menuhelpdocsHelp, heading, line.mid(1));
            setMenuEnabled(menuhelpdocsHelp, heading, true);
            skipping = false;
            pendingHeading = heading;
        } else if (!skipping && menuhelpdocsOffered(line.section(QLatin1Char('='), 0, 0))) {
            ++position;
            pendingHeading = menuhelpdocsNone;
            const QString array = HelpGroupArray(group);
            platform::ui::MenuArray* documents = Menu(array);
            if (group == 0 || position > HelpGroupLastItem || documents == nullptr)
                continue;
            setMenuVisible(array, position, true);
            setMenuCaption(array, position, QStringLiteral(" ") + line.section(QLatin1Char('='), 1, 1));
            SetMenuTag(*documents, position, line.section(QLatin1Char('='), 2, 2));
        }
    }
    if (pendingHeading != menuhelpdocsNone)
        setMenuVisible(menuhelpdocsHelp, pendingHeading, false);
}

void MDIMain::menuHelpGroup_Click(const QString& menuName, int index)
{
    const int group = int(platform::Val(menuName.mid(menuhelpdocsGroup.size())));
    if (group < 1 || group > HelpGroupCount)
        return;
    const platform::ui::MenuArray* documents = Menu(HelpGroupArray(group));
    if (documents == nullptr || !documents->Exists(index))
        return;
    const QString file = MenuTag(*documents, index);
    const QString document = menuhelpdocsFolder() + file;
    if (file.isEmpty() || !ExistsFile(document))
        return;
    try {
        platform::OpenWithDesktop(document);
    } catch (const platform::Error&) {
        // The desktop has no program for this document: nothing opens, as when it is missing.
    }
}

} // namespace kvb
