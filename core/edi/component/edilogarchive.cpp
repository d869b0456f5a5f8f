#include "core/edi/component/edilogarchive.h"

#include "core/files/operations/filetext.h"
#include "core/files/folders/folderarchives.h"
#include "core/files/folders/folderentries.h"
#include "core/files/progress/progresswindow.h"
#include "core/settings/knownfolders.h"
#include "platform/os/paths/paths.h"
#include "platform/uiservices/doevents.h"

#include <QElapsedTimer>
#include <QThread>
#include <algorithm>

namespace kvb {

namespace {

constexpr qint64 edilogarchiveShownAtLeastMs = 2000;

class EdilogarchiveRun {
public:
    ~EdilogarchiveRun()
    {
        if (!shown_)
            return;
        while (started_.elapsed() < edilogarchiveShownAtLeastMs) {
            platform::ui::DoEvents();
            QThread::msleep(20);
        }
        shown_->Unload();
    }

    // Files the folder's files of the pattern, showing the window when there is one to file.
    void File(const QString& folder, const QString& pattern, bool rollOver)
    {
        const std::vector<FolderEntry> entries = MatchingFolderEntries(platform::MapPath(folder), pattern);
        const auto first = std::find_if(entries.begin(), entries.end(), [](const FolderEntry& e) { return !e.isFolder; });
        if (first == entries.end())
            return;
        if (!shown_ && (shown_ = InstalledProgressWindow()))
            shown_->Show(QStringLiteral("Historisation CDCNet-EDI"));
        if (shown_)
            shown_->SetText(QStringLiteral("Archivage des opérations...\n") + first->name);
        ZipToFolderArchive(folder + pattern, folder + pattern, rollOver);
    }

private:
    QElapsedTimer started_ = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    ProgressWindow* shown_ = nullptr;
};

} // namespace

void ArchiveEdiLog(bool)
{
    const QString log = GetDataFolder() + QStringLiteral("EDI-LOG\\");
    const QString sequencesPath = log + QStringLiteral("ANF_NUMSEQ.txt");
    const bool keepSequences = ExistsFile(sequencesPath);
    const QString sequences = keepSequences ? ReadFileText(sequencesPath) : QString();
    EdilogarchiveRun run;
    run.File(log, QStringLiteral("*.TXT"), true);
    // The sequence file matches "*.TXT": filed with the others, it is written back as it was.
    if (keepSequences)
        WriteFileText(sequences, sequencesPath);
    run.File(log, QStringLiteral("*.XML"), false);
    for (const QString& sub : {QStringLiteral("RELEVES\\"), QStringLiteral("ERR\\"), QStringLiteral("DDV\\")}) {
        run.File(log + sub, QStringLiteral("*.TXT"), true);
        run.File(log + sub, QStringLiteral("*.XML"), false);
    }
}

} // namespace kvb
