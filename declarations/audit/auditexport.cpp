#include "declarations/audit/auditexport.h"

#include "core/amounts/amounts.h"
#include "core/amounts/numbers.h"
#include "core/edi/component/edigateway.h"
#include "core/ini/inikeys.h"
#include "core/records/year/maindb.h"
#include "core/records/year/maindbstandin.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/globalsettings.h"
#include "core/settings/knownfolders.h"
#include "declarations/audit/auditclientstats.h"
#include "platform/db/values/daoconstants.h"
#include "platform/os/paths/paths.h"
#include "platform/os/paths/programfolders.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/msgbox.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/error.h"
#include "print/pagelayout/pagelayoutvalues.h"
#include "reports/annex/annexcalc.h"
#include "reports/annex/annexprint.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <cmath>
#include <span>

namespace kvb {

namespace {

const QString auditexportTitle = QStringLiteral("Génération du fichier inspection");

// A figure of a closed year: the sum of CSN form cells (negated for the charges), or one of its
// FICCSN lines.
struct AuditFigure {
    const char* stem; // the variable's name without its year
    const char* item;
    std::array<int, 3> cells; // 0 ends the list
    bool negated = false;
    // When set, the figure comes from FICCSN and the cells are not read.
    const char* line = nullptr;
    bool atLeastOne = false; // the notaries: an office has one at least
};

// A stem takes its year straight after it, hence the closing underscore of some:
// "TotalDesProduitsDAP_CSN_" becomes "TotalDesProduitsDAP_CSN_N-1".
constexpr AuditFigure auditexportFigures[] = {
    {"DAPCadre1Art13BauxDuSecteurLiberalise", "EUROS", {402}},
    {"DAPCadre1Art13DroitsSpecifiquesDesSocietesConseilsStatuts", "EUROS", {403}},
    {"DAPChiffreDaffairesTotal", "EUROS", {309}},
    {"DAPCadre1Art13VenteDeFondsDeCommerce", "EUROS", {401}},
    {"DAPCadre1Art4AutresConseilsJuridiquesEtFiscaux", "EUROS", {409}},
    {"DAPCadre1Art4ConseilAuxAssociationsEtCollectivites", "EUROS", {408}},
    {"DAPCadre1Art4ConseilPatrimonialConsultationsAnalyses", "EUROS", {406}},
    {"DAPCadre1Art4ConseilPatrimonialHonorairesDePreconisation", "EUROS", {407}},
    {"DAPCadre1Art4DroitsDeRecettes", "EUROS", {404}},
    {"DAPCadre1Art4Expertises", "EUROS", {405}},
    {"DAPCadre1Art4NegociationSecteurLiberalise", "EUROS", {400}},
    {"DotationAuxAmortissementsEtAuxProvisions", "EUROS", {338, 357, 346}, true},
    {"EmolumentsFixesGraduesEtFormalite", "EUROS", {300}},
    {"FraisFinanciers", "EUROS", {345}, true},
    {"FraisPersonnelChargesSociales", "EUROS", {332, 335}, true},
    {"FraisPersonnelTraitementsEtSalaires", "EUROS", {328, 329}, true},
    {"ProduitsFinanciers", "EUROS", {341}},
    {"TotalDesChargesDAP_CSN_", "EUROS", {364}, true},
    {"TotalDesProduitsDAP_CSN_", "EUROS", {363}},
    {"Effectifs", "ENTIER", {}, false, "L28"},
    {"NombreDActesSansLesDeclarationsDeSuccession", "ENTIER", {}, false, "L15"},
    {"NombreDeDeclarationsDeSuccession", "ENTIER", {}, false, "L16"},
    {"NombreDeNotairesTitulaires", "ENTIER", {}, false, "L25", true},
};

// Each enumerator is the index of its row in auditexportFigures: Baux is 0 and finds cell 402,
// Notaires is 22 and finds line L25. A figure added or moved in one list must be added or moved at
// the same place in the other, or variables get the wrong figures.
enum AuditFigureId {
    Baux, DroitsDesSocietes, ChiffreDaffaires, VenteDeFonds, AutresConseils, Associations, Consultations,
    Preconisation, DroitsDeRecettes, Expertises, Negociation, Dotations, Emoluments, FraisFinanciers,
    ChargesSociales, Salaires, ProduitsFinanciers, TotalCharges, TotalProduits, Effectifs, Actes,
    Successions, Notaires
};

// A variable of the file: its section number, its index in the recipient's catalogue, its figure.
struct AuditVariable {
    int section;
    int index;
    AuditFigureId figure;
};

// The variables of each closed year, in the order they are written.
constexpr AuditVariable auditexportYear1[] = {
    {13, 71, Baux}, {15, 73, DroitsDesSocietes}, {19, 76, ChiffreDaffaires}, {20, 69, VenteDeFonds},
    {22, 67, AutresConseils}, {24, 65, Associations}, {26, 61, Consultations}, {28, 63, Preconisation},
    {30, 57, DroitsDeRecettes}, {32, 59, Expertises}, {34, 55, Negociation}, {38, 30, Dotations},
    {42, 21, Emoluments}, {44, 28, FraisFinanciers}, {46, 26, ChargesSociales}, {48, 25, Salaires},
    {59, 23, ProduitsFinanciers}, {71, 18, TotalCharges}, {73, 15, TotalProduits}, {40, 14, Effectifs},
    {50, 5, Actes}, {53, 9, Successions}, {56, 12, Notaires},
};
// The numbers follow no fixed step from one year to the next: Baux is section 13, index 71 for N-1
// and section 14, index 70 here, so they cannot be computed.
constexpr AuditVariable auditexportYear2[] = {
    {14, 70, Baux}, {16, 72, DroitsDesSocietes}, {18, 75, ChiffreDaffaires}, {21, 68, VenteDeFonds},
    {23, 66, AutresConseils}, {25, 64, Associations}, {27, 60, Consultations}, {29, 62, Preconisation},
    {31, 56, DroitsDeRecettes}, {33, 58, Expertises}, {35, 54, Negociation}, {39, 31, Dotations},
    {43, 20, Emoluments}, {45, 29, FraisFinanciers}, {47, 27, ChargesSociales}, {49, 24, Salaires},
    {60, 22, ProduitsFinanciers}, {72, 19, TotalCharges}, {74, 16, TotalProduits}, {57, 11, Notaires},
    {41, 13, Effectifs}, {51, 6, Actes}, {54, 8, Successions},
};
constexpr AuditVariable auditexportYear3[] = {
    {17, 74, ChiffreDaffaires}, {75, 17, TotalProduits}, {52, 7, Actes}, {55, 10, Successions},
};

// One variable is one VALEUR section of four keys. A section number used twice would overwrite the
// keys of the first.
void auditexportVariable(const QString& path, int number, int index, const QString& name, const QString& item, const QString& data)
{
    const QString section = QStringLiteral("VALEUR") + QString::number(number);
    WriteIniKey(section, QStringLiteral("INDEX"), QString::number(index), path);
    WriteIniKey(section, QStringLiteral("NOM"), name, path);
    WriteIniKey(section, QStringLiteral("ITEM"), item, path);
    WriteIniKey(section, QStringLiteral("DATA"), data, path);
}

// A FICCSN line of the open database as a whole number, halves to the even neighbour.
qint64 auditexportLine(const char* code)
{
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT TEXTE FROM FICCSN WHERE LCODE=?"), platform::db::dbOpenSnapshot, {QString::fromLatin1(code)});
    const QString text = rs.Eof() || rs.Value(0).isNull() ? QString() : rs.Value(0).text();
    rs.Close();
    // Under the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return qint64(std::nearbyint(ParseMt(text)));
}

QString auditexportFigure(const AuditFigure& figure, bool available)
{
    if (figure.line != nullptr) {
        const qint64 value = available ? auditexportLine(figure.line) : 0;
        // The minimum of 1 also holds when the year has no closing database, where the other lines
        // read 0.
        return QString::number(figure.atLeastOne && value == 0 ? 1 : value);
    }
    double sum = 0;
    if (available) {
        // These cells are shared and belong to the form computed last, so they are read right
        // after CalcAnnexe for the same year.
        for (int cell : figure.cells) {
            if (cell != 0)
                sum += LayoutValues().AnnexValues[std::size_t(cell)];
        }
    }
    // With negated, cells of -800 and -400 are written as 1200.
    return AuditWhole(figure.negated ? -sum : sum);
}

void auditexportYearVariables(const QString& path, std::span<const AuditVariable> variables, int back, bool available)
{
    const QString suffix = QStringLiteral("N-") + QString::number(back);
    for (const AuditVariable& variable : variables) {
        const AuditFigure& figure = auditexportFigures[variable.figure];
        auditexportVariable(path, variable.section, variable.index, QLatin1String(figure.stem) + suffix, QLatin1String(figure.item),
                            auditexportFigure(figure, available));
    }
}

// The CSN form of a closed year computed on its closing database, which stands in for the open
// one meanwhile, and its variables written. False when the computation was refused or stopped.
bool auditexportClosedYear(const QString& path, std::span<const AuditVariable> variables, int back, int year)
{
    const QString archive = AuditClosedYearPath(year);
    // A missing closing database is no failure: the sections are still written, without figures,
    // and the export goes on. The client figures differ here, as WriteAuditClientStats leaves out
    // the sections of such a year.
    if (!QFile::exists(archive)) {
        auditexportYearVariables(path, variables, back, false);
        return true;
    }
    try {
        // Lasts until the end of this block. The form and the FICCSN lines both go through MainDb,
        // so the variables have to be written inside it. A return or an error ends it too, before
        // the handler below runs.
        const MainDbStandIn standIn(archive);
        AnnexRunState& run = AnnexRun();
        // ComputeOnly belongs to a run state shared with other users of the annex, so its earlier
        // value is put back on both ways out, after a result and after an exception of any type.
        const bool computeOnly = run.ComputeOnly;
        run.ComputeOnly = true;
        bool computed = false;
        try {
            computed = CalcAnnexe(QStringLiteral("CSN"), QStringLiteral("31/12/") + QString::number(year), QString(), -1, MainDb());
        } catch (...) {
            run.ComputeOnly = computeOnly;
            throw;
        }
        run.ComputeOnly = computeOnly;
        // No error is raised: the false passes up through WriteAuditExportFile and becomes the
        // message about the CSN form in WriteAuditExport.
        if (!computed)
            return false;
        auditexportYearVariables(path, variables, back, true);
    } catch (const platform::Error& error) {
        RaiseClosedYearUnreadable(archive, error);
    }
    return true;
}

QString auditexportArchiveFolder()
{
    const QString folder = platform::MapPath(GetDataFolder() + QStringLiteral("ARCH"));
    QDir().mkpath(folder);
    return folder;
}

// The file copied into "ARCH\" under its own name, replacing an earlier copy.
QString auditexportArchive(const QString& file)
{
    const QString copy = QDir(auditexportArchiveFolder()).filePath(QFileInfo(file).fileName());
    // QFile::copy does not replace an existing file, so the earlier copy has to go first.
    QFile::remove(copy);
    QFile::copy(file, copy);
    return copy;
}

} // namespace

AuditLastClosing AuditLastClosingAt(platform::db::Database db, const QDate& date)
{
    AuditLastClosing closing;
    // The highest number wins among the closings up to the date, even if a lower number bears a
    // later day.
    platform::db::Recordset last = db.OpenRecordset(QStringLiteral("SELECT TOP 1 NUM, [DATE] FROM CLOJ WHERE [DATE]<=? ORDER BY NUM DESC"),
                                                    platform::db::dbOpenSnapshot, {date});
    // With no closing up to the date, both fields keep their initial values.
    if (!last.Eof()) {
        const platform::Variant when = last.Value(1);
        closing.date = when.isNull() ? QString() : platform::DateOfSerial(when.number()).toString(QStringLiteral("dd/MM/yyyy"));
        // Its place among all the closings by number.
        platform::db::Recordset rank =
            db.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM CLOJ WHERE NUM<=?"), platform::db::dbOpenSnapshot, {last.Value(0)});
        // Counting passes over gaps in the numbering: with closings 3, 5 and 9, number 9 has rank
        // 3.
        closing.rank = int(rank.Value(0).number());
        rank.Close();
    }
    last.Close();
    return closing;
}

QString AuditWhole(double value)
{
    // Going through qint64 keeps all the digits: QString::number on a double would write 1234567
    // as 1.23457e+06.
    return QString::number(qint64(RoundTo(value, 0)));
}

QString AuditExportFileName(const QDateTime& now)
{
    // The name goes down to the minute: 05/03/2024 at 14:07 ends in _INSPECTION_202403051407.TXT,
    // and a second run within that minute gets the same name.
    return ReadPref(Pref::Crpcen) + QStringLiteral("_INSPECTION_") + now.toString(QStringLiteral("yyyyMMddhhmm")) + QStringLiteral(".TXT");
}

bool WriteAuditExportFile(const QString& path, const QString& auditDate, const QDateTime& now)
{
    const QString today = now.date().toString(QStringLiteral("dd/MM/yyyy"));
    const QString header = QStringLiteral("ENTETE");
    WriteIniKey(header, QStringLiteral("DATEGENERATION"), today, path);
    WriteIniKey(header, QStringLiteral("CODECRPCEN"), ReadPref(Pref::Crpcen), path);
    WriteIniKey(header, QStringLiteral("IDENTIFIANTCSN"), ReadPref(Pref::NumeroCsn), path);
    WriteIniKey(header, QStringLiteral("RAISONSOCIALE"), ReadPref(Pref::IntituleEtude), path);
    // A fixed count of the full set: 23 + 23 + 4 variables for the closed years, 4 written below
    // and 3 x 7 client figures make 75, in sections VALEUR1 to VALEUR75. A variable added to a
    // table does not change it by itself.
    WriteIniKey(QStringLiteral("EXPORT"), QStringLiteral("NBVARIABLES"), QStringLiteral("75"), path);
    WriteIniKey(QStringLiteral("EXPORT"), QStringLiteral("DATEGENERATION"),
                today.mid(6, 4) + u'-' + today.mid(3, 2) + u'-' + today.left(2), path);

    // Closed years count back from the accounting date, not from auditDate: 15/03/2024 gives 2023,
    // 2022 and 2021.
    const int year = ReadPref(Pref::DateComptable).right(4).toInt();
    const std::span<const AuditVariable> years[] = {auditexportYear1, auditexportYear2, auditexportYear3};
    for (int back = 1; back <= 3; ++back) {
        // The first refused year stops the export; the sections written so far stay in the file,
        // which the caller removes.
        if (!auditexportClosedYear(path, years[back - 1], back, year - back))
            return false;
    }

    const QDate date = QDate::fromString(auditDate, QStringLiteral("dd/MM/yyyy"));
    const AuditLastClosing closing = AuditLastClosingAt(MainDb(), date);
    auditexportVariable(path, 36, 3, QStringLiteral("DateDernierTableauDeBord"), QStringLiteral("DATE"), closing.date);
    auditexportVariable(path, 37, 2, QStringLiteral("DateDextractionDuFichier"), QStringLiteral("DATE"), auditDate);
    auditexportVariable(path, 58, 4, QStringLiteral("NumeroSequentielDuTableauDeBord"), QStringLiteral("ENTIER"),
                        QString::number(closing.rank));
    auditexportVariable(path, 70, 41, QStringLiteral("RaisonSocialeOffice"), QStringLiteral("TEXTE"), ReadPref(Pref::IntituleEtude));
    WriteAuditClientStats(path, auditDate);
    return true;
}

void WriteAuditExport(const QString& auditDate, const QDateTime& now)
{
    const QString folder = platform::ProgramFolders::work();
    QDir().mkpath(folder);
    const QString text = QDir(folder).filePath(AuditExportFileName(now));
    // The keys would otherwise be added to a file left by a run in the same minute.
    QFile::remove(text);
    bool written = false;
    try {
        written = WriteAuditExportFile(text, auditDate, now);
    } catch (const platform::Error& error) {
        // The partial text is dropped. When a closed year was unreadable, the description shown
        // already names its archive.
        QFile::remove(text);
        platform::ui::MsgBox(error.description() + QStringLiteral("\r\nLe fichier inspection n'a pas été généré."), platform::ui::vbCritical,
                             auditexportTitle);
        return;
    }
    if (!written) {
        QFile::remove(text);
        platform::ui::MsgBox(QStringLiteral("Le formulaire CSN d'un exercice clos n'a pas pu être calculé.\r\nLe fichier inspection n'a pas été généré."),
                             platform::ui::vbExclamation, auditexportTitle);
        return;
    }

    const QString xml = QDir(folder).filePath(QFileInfo(text).completeBaseName() + QStringLiteral(".XML"));
    // The existence of this file is the only sign of success tested after the conversion, so one
    // left from before would pass for a new result.
    QFile::remove(xml);
    try {
        RunEdiCommand(QStringLiteral("INSPEC_TXT2XML+KVB-WIN/") + Settings().EdiAppId, text);
    } catch (const platform::Error&) {
        // A component that cannot be started converts nothing: told below.
    }
    if (!QFile::exists(xml)) {
        // The text file is what the office can still hand over: it is kept.
        const QString kept = auditexportArchive(text);
        QFile::remove(text);
        platform::ui::MsgBox(QStringLiteral("Le fichier xml des inspections n'a pas pu être généré.\r\nLe fichier texte est conservé : ")
                                 + QDir::toNativeSeparators(kept),
                             platform::ui::vbExclamation, auditexportTitle);
        return;
    }
    platform::ui::MsgBox(QStringLiteral("Le fichier xml des inspections a bien été généré.\r\n") + QDir::toNativeSeparators(xml),
                         platform::ui::vbOKOnly, auditexportTitle);
    // The XML stays in the work folder, at the path just shown, and ARCH gets a copy. The text was
    // only the converter's input and is removed.
    auditexportArchive(xml);
    QFile::remove(text);
}

} // namespace kvb
