#include "core/bank/services/sagesupdate.h"

#include "core/bank/services/sagesimport.h"
#include "core/files/operations/filecopy.h"
#include "core/files/progress/scopedprogress.h"
#include "core/files/operations/filetext.h"
#include "core/mail/urlreader.h"
#include "core/places/sidedatabases.h"
#include "core/records/recordset/records.h"
#include "core/settings/globalsettings.h"
#include "core/settings/knownfolders.h"
#include "core/settings/programini.h"
#include "platform/db/values/daoconstants.h"
#include "platform/os/paths/paths.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/msgbox.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/error.h"

#include <QFile>
#include <optional>

namespace kvb {

namespace {

class HttpsFetcher : public ServicesListFetcher {
public:
    QString Fetch(const QString& url) override
    {
        if (!url.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
            return {};
        return platform::CStr(ReadUrlText(url));
    }
};

// PARAM row 1 of the reference database, "" when it cannot be read.
QString sagesupdateLastImport()
{
    try {
        const platform::db::Recordset rs = ReferenceDb().OpenRecordset(QStringLiteral("SELECT PARAM FROM PARAM WHERE NUM=1"),
                                                                       platform::db::dbOpenSnapshot);
        return rs.Eof() ? QString() : platform::CStr(GetField(rs, QStringLiteral("PARAM")));
    } catch (const platform::Error&) {
        return {};
    }
}

} // namespace

ServicesListFetcher& HttpsServicesListFetcher()
{
    static HttpsFetcher fetcher;
    return fetcher;
}

void UpdateIbanServicesReal(bool silent, bool weekly, ServicesListFetcher& fetcher, const QDate& today)
{
    UpgradeSagesDb();
    if (Settings().RentEdition)
        return;
    QDate reference = today;
    if (weekly)
        reference = reference.addDays(1 - reference.dayOfWeek());
    const QDate last = QDate::fromString(sagesupdateLastImport(), QStringLiteral("dd/MM/yyyy"));
    if (weekly && last.isValid() && last >= reference)
        return;
    const QString url = ReadProgramParam(QStringLiteral("FICHIERSERVICES_URL_REAL"), QStringLiteral("***")).trimmed();
    if (url.isEmpty() || url == QLatin1String("***"))
        return;

    const QString services = Settings().DgiServicesLabel;
    const QString date = reference.toString(QStringLiteral("dd/MM/yyyy"));
    const QString title = QStringLiteral("Mise à jour du ") + date + QStringLiteral(" des IBAN des ") + services;
    const QString program = Settings().ProgramTitle;
    if (!silent)
        platform::ui::MsgBox(program + QStringLiteral(" va maintenant intégrer la dernière liste des IBAN des ") + services
                                 + QStringLiteral(" mise à disposition par le réseau notarial."),
                             platform::ui::vbExclamation, title);
    // Unless silent; closed as soon as the list is in.
    std::optional<ScopedProgress> progress;
    if (!silent)
        progress.emplace(title, QStringLiteral("Intégration de la liste des IBAN..."));
    const QString content = fetcher.Fetch(url);
    if (content.isEmpty()) {
        progress.reset();
        if (!silent)
            platform::ui::MsgBox(program + QStringLiteral(" n'a pas pu accéder à \r\n\r\n") + url + QStringLiteral("\r\n\r\nLes IBAN des ")
                                     + services + QStringLiteral(" de votre logiciel ne sont pas à jour !"),
                                 platform::ui::vbCritical, title);
        return;
    }
    const QString downloaded = GetDataFolder() + QStringLiteral("Anx\\fichierServices - tmp.xml");
    const QString kept = GetDataFolder() + QStringLiteral("Anx\\fichierServices.xml");
    WriteFileText(content, downloaded);
    const QString result = ImportSagesXml(date, downloaded);
    progress.reset();
    if (!silent && !result.isEmpty() && result != QLatin1String("***"))
        platform::ui::MsgBox(QStringLiteral("Les IBAN des ") + services
                                 + QStringLiteral(" de votre logiciel ont été mis à jour.\r\n\r\n<date_validite>") + result
                                 + QStringLiteral("</date_validite>"),
                             platform::ui::vbInformation, title);
    if (result == QLatin1String("***") && ExistsFile(kept))
        ImportSagesXml(date, kept);
    else if (!result.isEmpty() && result != QLatin1String("***")) {
        try {
            CopyFileWhole(downloaded, kept);
        } catch (const platform::Error&) {
            // The kept copy is only a fallback: the list itself is imported.
        }
    }
    QFile::remove(platform::MapPath(downloaded));
}

} // namespace kvb
