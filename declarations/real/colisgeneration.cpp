#include "declarations/real/colisgeneration.h"

#include "core/edi/component/csnquery.h"
#include "core/edi/component/edigateway.h"
#include "core/edi/component/ediidentity.h"
#include "core/files/operations/filecopy.h"
#include "core/files/operations/filetext.h"
#include "core/ini/inikeys.h"
#include "core/records/year/maindb.h"
#include "core/records/books/tdbversion.h"
#include "core/settings/globalsettings.h"
#include "core/settings/programini.h"
#include "declarations/real/colisstore.h"
#include "declarations/statistics/feesurvey.h"
#include "platform/db/recordset/recordset.h"
#include "platform/os/paths/paths.h"
#include "platform/vb/variant/conversions.h"
#include "print/job/printjob.h"
#include "print/job/printjobstate.h"
#include "reports/annex/annexprint.h"
#include "reports/dashboard/csnstatfile.h"
#include "reports/dashboard/tdbcomplement.h"

#include <QFile>

namespace kvb {

namespace {

const QString colisgenDateFormat = QStringLiteral("dd/MM/yyyy");

// A count as its box's numeric value.
QString colisgenCountValue(const QString& typed)
{
    return platform::CStr(platform::Variant(platform::Val(typed)));
}

// The books covering the date, opened for the computation and closed afterwards.
class ColisgenOpenBooks {
public:
    explicit ColisgenOpenBooks(const ColisBooks& books)
        : database_(books.current ? MainDb() : platform::db::Database::Open(books.path)), owned_(!books.current)
    {
    }
    ~ColisgenOpenBooks()
    {
        if (owned_ && database_.IsOpen())
            database_.Close();
    }
    ColisgenOpenBooks(const ColisgenOpenBooks&) = delete;
    ColisgenOpenBooks& operator=(const ColisgenOpenBooks&) = delete;
    platform::db::Database database() const { return database_; }

private:
    platform::db::Database database_;
    bool owned_;
};

// The dashboard computed at the month's last closed day into a new print job and the data file.
bool colisgenComputeDashboard(const ColisDocument& document, platform::db::Database database)
{
    struct ExchangeScope {
        explicit ExchangeScope(const QString& file) { TdbExchangeFile() = file; }
        ~ExchangeScope() { TdbExchangeFile().clear(); }
    } exchange(document.dataFile());
    QueryCodesCSN(database, true);
    OpenPrintJob(document.title());
    const QString date = GetDateDernierJourMois(document.reportDate.toString(colisgenDateFormat), false);
    const QString code = GetTdbVersion(date) > 1 ? QStringLiteral("TDB_2011") : QStringLiteral("TDB");
    bool ready = CalcAnnexe(code, date, document.title(), 0, database);
    // The printed pages wrote their own keys; the service's figures come with them.
    if (ready)
        WriteCsnStatFile(date, document.dataFile(), database);
    ClosePrintJob();
    return ready;
}

// The fee statistics of the report date's quarter computed into a new print job and the data
// file, with the deeds and succession declarations typed in the window.
bool colisgenComputeStatistics(const ColisDocument& document, const ColisCounts& counts, platform::db::Database database)
{
    QueryCodesCSN(database, true);
    OpenPrintJob(document.title());
    int quarter = (document.reportDate.month() + 2) / 3;
    int scope = 0;
    const bool ready = PrintEnqueteTaxation(quarter, counts.nrep, counts.nsucc, scope, false, database, document.dataFile());
    ClosePrintJob();
    return ready;
}

// The document's print job and data file: the copies an earlier run left, or computed now.
bool colisgenPrepare(const ColisDocument& document, const ColisCounts& counts)
{
    const QString job = PrintJobEngine().JobPath;
    if (ExistsFile(document.jobCopy()) && ExistsFile(document.dataFile())) {
        CopyFileWhole(document.jobCopy(), job);
        return true;
    }
    const std::optional<ColisBooks> covering = ColisCoveringBooks(document.reportDate);
    if (!covering)
        return false;
    bool ready = false;
    {
        const ColisgenOpenBooks books(*covering);
        ready = document.type == ColisItemType::Dashboard ? colisgenComputeDashboard(document, books.database())
                                                          : colisgenComputeStatistics(document, counts, books.database());
    }
    if (ready)
        CopyFileWhole(job, document.jobCopy());
    return ready;
}

void colisgenWriteRequest(const ColisDocument& document)
{
    const QString file = document.requestFile();
    const QString dem = QStringLiteral("DEM");
    const QString crpcen = ColisCrpcen();
    WriteIniKey(dem, QStringLiteral("SHOW_SERVICEREAL.EXE"), ReadProgramParam(QStringLiteral("SHOW_SERVICEREAL.EXE"), QStringLiteral("0")), file);
    WriteIniKey(dem, QStringLiteral("SOURCE"), document.xmlFile(), file);
    WriteIniKey(dem, QStringLiteral("MANUFACTURERID"), GetEdiSoftwareId(), file);
    WriteIniKey(dem, QStringLiteral("uniqueID"), ColisGenerationId(document.periode()), file);
    WriteIniKey(dem, QStringLiteral("From"), QStringLiteral("not_") + crpcen, file);
    WriteIniKey(dem, QStringLiteral("to"), QStringLiteral("ficen"), file);
    WriteIniKey(dem, QStringLiteral("FLOWID"), document.flowId(), file);
    WriteIniKey(dem, QStringLiteral("id"), document.id(), file);
}

void colisgenMarkGenerated(qint32 itemNum, qint32 parcelNum, bool stayBad)
{
    MainDb().Execute(QStringLiteral("UPDATE COLISREAL_ITEM SET ETATITEM=1 WHERE NUM=? AND (ETATITEM<>2 OR ETATITEM IS NULL)"), {itemNum});
    MajEtatColis(parcelNum, stayBad);
}

} // namespace

int ColisFeeLineCount(const QDate& date)
{
    const std::optional<ColisBooks> covering = ColisCoveringBooks(date);
    if (!covering)
        return 0;
    const ColisgenOpenBooks books(*covering);
    platform::db::Recordset rs = books.database().OpenRecordset(
        QStringLiteral("SELECT COUNT(*) AS [COUNT] FROM LIGNES_TAXE WHERE DATEKVB>=? AND DATEKVB<=? AND MT<>0 AND LEFT(CPT,4)='7062'"),
        platform::db::dbOpenSnapshot, {QDate(date.year(), 1, 1), date});
    const int count = rs.Eof() ? 0 : platform::CLng(rs.Value("COUNT"));
    rs.Close();
    return count;
}

void WriteColisCounts(const QString& dataFile, const ColisCounts& counts, const QDate& reportDate)
{
    const QString section = QStringLiteral("INFORMATIONSCOMPLEMENTAIRES");
    WriteIniKey(section, QStringLiteral("ACTIVITENOMBREACTES"), colisgenCountValue(counts.nrep), dataFile);
    WriteIniKey(section, QStringLiteral("ACTIVITENOMBREACTESANNEE1"), colisgenCountValue(counts.nrepAnt), dataFile);
    WriteIniKey(section, QStringLiteral("ACTIVITENOMBRESALARIES"), colisgenCountValue(counts.nsal), dataFile);
    WriteIniKey(section, QStringLiteral("ACTIVITENOMBRESALARIESANNEE1"), colisgenCountValue(counts.nsalAnt), dataFile);
    WriteIniKey(section, QStringLiteral("ACTIVITEDECLARATIONSUCCESSION"), colisgenCountValue(counts.nsucc), dataFile);
    WriteIniKey(section, QStringLiteral("ACTIVITEDECLARATIONSUCCESSIONANNEE1"), colisgenCountValue(counts.nsuccAnt), dataFile);
    const QString fees = QStringLiteral("COMPTERESULTATCUMULEXERCICENOMBRETAXE");
    WriteIniKey(QStringLiteral("SYNTHESE"), fees, QString::number(ColisFeeLineCount(reportDate)), dataFile);
    WriteIniKey(QStringLiteral("SYNTHESERAPPELANNEEPRECEDENTE"), fees, QString::number(ColisFeeLineCount(reportDate.addMonths(-12))),
                dataFile);
}

ColisGeneration GenereEtat(const ColisDocument& document, const ColisCounts& counts, qint32 itemNum, qint32 parcelNum, bool stayBad)
{
    ColisGeneration outcome;
    if (!colisgenPrepare(document, counts))
        return outcome;
    const bool dashboard = document.type == ColisItemType::Dashboard;
    if (dashboard) {
        WriteColisCounts(document.dataFile(), counts, document.reportDate);
        const QString synthese = QStringLiteral("SYNTHESE");
        outcome.zero = platform::Val(ReadIniKey(synthese, QStringLiteral("COMPTEBILANTOTALACTIF"), QStringLiteral("0"), document.dataFile())) == 0
            && platform::Val(ReadIniKey(synthese, QStringLiteral("COMPTEBILANTOTALPASSIF"), QStringLiteral("0"), document.dataFile())) == 0;
    }
    if (outcome.zero)
        return outcome;
    QFile::remove(platform::MapPath(document.xmlFile()));
    colisgenWriteRequest(document);
    RunEdiCommand(document.toXmlVerb() + QStringLiteral("+KVB-WIN/") + Settings().EdiAppId, document.dataFile());
    outcome.xml = ExistsFile(document.xmlFile());
    if (!outcome.xml)
        return outcome;
    if (ColisXmlCsnRefused(ReadFileText(document.xmlFile()), document.type)) {
        outcome.csnZero = dashboard;
        return outcome;
    }
    if (itemNum != 0)
        colisgenMarkGenerated(itemNum, parcelNum, stayBad);
    return outcome;
}

} // namespace kvb
