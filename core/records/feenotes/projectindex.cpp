#include "core/records/feenotes/projectindex.h"

#include "core/files/folders/folderentries.h"
#include "core/files/progress/progresswindow.h"
#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "core/settings/knownfolders.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/recordset/field.h"
#include "platform/db/statements/transaction.h"
#include "platform/os/paths/paths.h"
#include "platform/os/encodings/windows1252.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/strings/strings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace kvb {

namespace {

constexpr int projectindexRenameAttempts = 10;

// The files of the folder get names without blanks around them, as far as they can.
void projectindexTrimNames(const QDir& folder)
{
    for (const FolderEntry& entry : MatchingFolderEntries(folder.path(), QStringLiteral("*.pro"))) {
        const QString stem = entry.name.left(entry.name.size() - 4);
        const QString trimmed = platform::Trim(stem);
        if (entry.isFolder || trimmed == stem)
            continue;
        const QString extension = entry.name.right(4);
        for (int attempt = 1; attempt <= projectindexRenameAttempts; ++attempt) {
            const QString target = trimmed + (attempt == 1 ? QString() : QString::number(attempt)) + extension;
            if (!QFileInfo::exists(folder.filePath(target)) && QFile::rename(folder.filePath(entry.name), folder.filePath(target)))
                break;
        }
    }
}

} // namespace

ProjectHeader ReadProjectHeader(const QString& text)
{
    ProjectHeader header;
    const std::pair<QLatin1String, QString*> keys[] = {
        {QLatin1String("REF="), &header.ref},         {QLatin1String("DATE="), &header.date},
        {QLatin1String("CANEVAS="), &header.canevas}, {QLatin1String("OBJET="), &header.objet},
        {QLatin1String("TAXEREN="), &header.taxeren},
    };
    for (QString line : text.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line == QLatin1String("***"))
            break;
        for (const auto& [key, value] : keys) {
            if (line.startsWith(key))
                *value = line.mid(key.size());
        }
        if (line.startsWith(QLatin1String("NUMCLI=")))
            header.numcli = qint32(platform::Round(platform::Val(line.mid(7))));
    }
    return header;
}

void RebuildProjetTable()
{
    ProgressWindow* progress = InstalledProgressWindow();
    if (progress) {
        progress->Show(QStringLiteral("Liste des projets"));
        progress->SetText(QStringLiteral("Chargement en cours..."));
    }
    const QDir folder(platform::MapPath(GetDataFolder() + QStringLiteral("Projets\\")));
    projectindexTrimNames(folder);
    // One transaction: the index is emptied and refilled as a whole, and its rows are not
    // committed one by one.
    platform::db::RunInTransaction([&folder] {
        MainDb().Execute(QStringLiteral("DELETE * FROM PROJET"));
        platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM PROJET"), platform::db::dbOpenDynaset);
        // The field came with a later version of the table.
        const bool withTaxeren = rs.Fields().Contains(u"TAXEREN");
        for (const FolderEntry& entry : MatchingFolderEntries(folder.path(), QStringLiteral("*.pro"))) {
            if (entry.isFolder)
                continue;
            // The listing gave the file's own name: it is read there, without resolving its path again.
            const QString file = folder.filePath(entry.name);
            QFile source(file);
            const ProjectHeader header =
                ReadProjectHeader(source.open(QIODevice::ReadOnly) ? platform::DecodeWindows1252(source.readAll()) : QString());
            AddNewRec(rs);
            SetField(rs, QStringLiteral("DATEFICHIER"), QFileInfo(file).lastModified());
            SetField(rs, QStringLiteral("NOM"), entry.name.left(entry.name.size() - 4));
            SetField(rs, QStringLiteral("REF"), header.ref);
            SetField(rs, QStringLiteral("DATEPRO"), header.date);
            SetField(rs, QStringLiteral("OBJET"), header.objet);
            SetField(rs, QStringLiteral("CANEVAS"), header.canevas);
            SetField(rs, QStringLiteral("NUMCLI"), header.numcli);
            if (withTaxeren)
                SetField(rs, QStringLiteral("TAXEREN"), header.taxeren);
            UpdateRec(rs, true);
        }
        rs.Close();
    });
    if (progress)
        progress->Unload();
}

} // namespace kvb
