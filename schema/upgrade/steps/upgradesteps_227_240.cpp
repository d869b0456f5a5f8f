// Upgrade steps 227 to 240: model alerts, derived-note counters, the client of a project, the
// prints of closings and reconciliations packed into zip files, lots with a third insurance,
// IBAN and BIC, the CDCNet-EDI version and the numbered zip archives.
#include "schema/upgrade/chain/upgradesteps.h"

#include "core/records/recordset/fieldcolumns.h"
#include "core/edi/component/edilogarchive.h"
#include "core/files/operations/filetext.h"
#include "core/files/folders/folderentries.h"
#include "core/files/zip/ziparchive.h"
#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "core/records/feenotes/taxeannexcounts.h"
#include "core/settings/globalsettings.h"
#include "core/settings/knownfolders.h"
#include "core/settings/officefolders.h"
#include "core/amounts/amounts.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/recordset/recordset.h"
#include "platform/os/paths/paths.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/error.h"
#include "platform/vb/format/format.h"
#include "schema/repair/opening/repairedilog.h"
#include "schema/upgrade/steps/conversionroutines.h"
#include "schema/upgrade/steps/worklists.h"
#include "schema/upgrade/log/upgradelog.h"
#include "schema/upgrade/log/upgradeprogress.h"
#include "schema/upgrade/log/upgradeerrors.h"
#include "schema/upgrade/chain/upgradestepkit.h"
#include "schema/upgrade/chain/upgradestructure.h"
#include "schema/upgrade/chain/upgradeversion.h"

#include <QDir>
#include <QFile>

namespace kvb {

namespace {

using platform::db::dbOpenDynaset;
using platform::db::dbOpenSnapshot;

// The derived notes' counters recounted on their base notes.
void upgradesteps230Counts()
{
    for (const QString field : {u"IEMOLREM"_qs, u"IEMOLREMCOUNT"_qs, u"INOT2COUNT"_qs})
        ExecIgnored(MainDb(), QStringLiteral("UPDATE TAXE SET %1=0").arg(field));
    QStringList notes;
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT NTAXE FROM TAXE WHERE CANEVAS LIKE 'REMCLI' OR CANEVAS LIKE 'REMCOL' OR CANEVAS LIKE "
                       "'NOT2' OR CANEVAS LIKE 'ACCNOT2'"),
        dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext())
        notes.append(ValueText(rs.Value(u"NTAXE")));
    rs.Close();
    for (QString note : notes)
        UpdateTaxeAnnexCounts(note);
}

// The lots without a third insurance get its three flags; the others are listed in "ASSU3.TXT",
// printed, and the office is asked to send the list.
void upgradesteps234()
{
    QString lines = QStringLiteral("\r\n\r\n");
    bool listed = false;
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM LOT"), dbOpenDynaset);
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString assu3 = platform::CStr(GetField(rs, QStringLiteral("ASSU3")));
        if (ParseMt(assu3) > 0) {
            lines += QStringLiteral("Le lot N° ") + platform::CStr(GetField(rs, QStringLiteral("NOLOT")))
                     + QStringLiteral(" utilise l'assurance 3 d'un pourcentage de ") + assu3 + QStringLiteral("\r\n");
            listed = true;
            continue;
        }
        EditRec(rs);
        for (const QString field : {u"LOYERASSU3"_qs, u"DBASSU3"_qs, u"CHASSU3"_qs})
            SetField(rs, field, 1);
        UpdateRec(rs, true);
    }
    rs.Close();
    const QString file = WriteWorkList(QStringLiteral("ASSU3.TXT"), lines);
    if (!listed)
        return;
    const GlobalSettings& settings = Settings();
    QString message = settings.ProgramTitle2 + QStringLiteral(" vient d'imprimer la liste des lots utilisant l'assurance 3.\r\n"
                                                             "Veuillez faxer le document, après  y avoir apposé le tampon "
                                                             "de l'étude, à ")
                      + settings.ProgramTitle + QStringLiteral(".\r\n");
    if (!settings.MakerFaxNumber.isEmpty())
        message += settings.MakerFaxNumber + QStringLiteral("\r\n");
    message += QStringLiteral("En attendant, poursuivez normalement l'utilisation du programme.");
    PrintWorkList(file, message);
}

QString upgradesteps237Year(const QString& version)
{
    if (version == u"8.2")
        return QStringLiteral("2005");
    if (version == u"8.3")
        return QStringLiteral("2007");
    if (version == u"8.5")
        return QStringLiteral("2008");
    return version;
}

// Every zip archive of folder not yet named stem + four digits takes the first free number.
void upgradesteps240Number(const QString& folder, const QString& stem, const QString& newStem, const QString& extension)
{
    const QString native = platform::MapPath(folder);
    QStringList collected;
    for (const FolderEntry& entry : MatchingFolderEntries(native, QStringLiteral("*.ZIP"))) {
        const QString upper = entry.name.toUpper();
        const QString numbered = stem + platform::Format(platform::Val(upper.mid(stem.size(), 4)), u"0000"_qs)
                                 + QStringLiteral(".ZIP");
        if (!entry.isFolder && upper != numbered)
            collected.append(entry.name);
    }
    int n = 1;
    for (const QString& name : collected) {
        QString target;
        do
            target = newStem + platform::Format(n++, u"0000"_qs) + extension;
        while (ExistsFile(folder + target));
        if (!QFile::rename(QDir(native).filePath(name), QDir(native).filePath(target)))
            throw platform::Error(75, QStringLiteral("Erreur d'accès au chemin ou au fichier ") + folder + name);
    }
}

// A 4119 account without a creation date takes the date of its first line, else the last
// creation date met before it in NUM order (none before the first dated account).
void upgradesteps227CreationDates()
{
    UpgradeProgress progress;
    progress.ShowText(QStringLiteral("Parcours des comptes..."));
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT ORDER BY NUM"), dbOpenDynaset);
    const qint64 total = CountRows(QStringLiteral("FROM CPT"));
    platform::Variant remembered;
    for (qint64 done = 0; !rs.Eof(); rs.MoveNext(), ++done) {
        progress.ShowText(QStringLiteral("Parcours des comptes... ")
                          + platform::Format(total > 0 ? double(done) / double(total) : 0.0, QStringLiteral("##0.00 %")));
        const platform::Variant created = rs.Value(u"DATECREA");
        if (!created.isNull() && !created.isEmpty()) {
            remembered = created;
            continue;
        }
        if (platform::CStr(GetField(rs, QStringLiteral("CLASSE"))) != u"4119" || remembered.isEmpty())
            continue;
        const platform::Variant first = FirstValue(QStringLiteral("SELECT [DATE] FROM ECR WHERE NUMCPT=? ORDER BY [DATE] ASC"),
                                                   QStringLiteral("DATE"), {rs.Value(u"NUM")});
        EditRec(rs);
        SetField(rs, QStringLiteral("DATECREA"), first.isEmpty() || first.isNull() ? remembered : first);
        UpdateRec(rs, true);
    }
    rs.Close();
}

// A note "<number>P" marks the note <number> as having a NOT2 note.
void upgradesteps227Not2()
{
    QStringList bases;
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT NTAXE FROM TAXE WHERE NTAXE LIKE '*P'"), dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext())
        bases.append(platform::CStr(GetField(rs, QStringLiteral("NTAXE"))).chopped(1));
    rs.Close();
    for (const QString& base : bases)
        MainDb().Execute(QStringLiteral("UPDATE TAXE SET INOT2=1 WHERE NTAXE=?"), {base});
}

void upgradesteps227()
{
    platform::db::Database db = MainDb();
    ApplySchemaStep(db, 227);
    QStringList updates{u"UPDATE MODELE SET IJOURALERTE=0"_qs};
    for (int i = 1; i <= 4; ++i)
        updates.append(QStringLiteral("UPDATE MODELE SET JOURALERTE%1=''").arg(i));
    updates << u"UPDATE VIREMENTS SET CDANA=''"_qs << u"UPDATE VRTVALID SET CDANA=''"_qs << u"UPDATE TAXE SET INOT2=0"_qs;
    for (const QString& sql : updates)
        ExecIgnored(db, sql);
    PurgeTmpEdiLog(true);
    RunStepInTransaction(227, [] {
        upgradesteps227CreationDates();
        FillVrtCdAna(QStringLiteral("VIREMENTS"));
        FillVrtCdAna(QStringLiteral("VRTVALID"));
        upgradesteps227Not2();
    });
}

// The native paths of the files of folder and of its subfolders matching pattern.
QStringList upgradesteps233Files(const QString& nativeFolder, const QString& pattern)
{
    QStringList files;
    for (const FolderEntry& entry : MatchingFolderEntries(nativeFolder, QStringLiteral("*"))) {
        const QString full = QDir(nativeFolder).filePath(entry.name);
        if (entry.isFolder)
            files += upgradesteps233Files(full, pattern);
        else if (MatchesFilePattern(entry.name, pattern))
            files.append(full);
    }
    return files;
}

// The loose prints of folder packed into its zip file; only the prints of the folder itself that
// the archive, read again, holds are deleted.
void upgradesteps233Pack(const QString& folder, const QString& pattern, const QString& zipName, const QString& label)
{
    UpgradeProgress progress;
    progress.ShowText(label);
    const QString native = platform::MapPath(folder);
    const QStringList files = upgradesteps233Files(native, pattern);
    if (files.isEmpty())
        return;
    const QString archive = QDir(native).filePath(zipName);
    const QString reason = AddFilesToZip(archive, files);
    if (!reason.isEmpty()) {
        LogUpgradeError(RunningUpgradeStep(), label, 0, reason);
        return;
    }
    const std::optional<QStringList> kept = ZipEntryNames(archive);
    if (!kept)
        return;
    for (const FolderEntry& entry : MatchingFolderEntries(native, pattern)) {
        if (!entry.isFolder && kept->contains(entry.name, Qt::CaseInsensitive))
            QFile::remove(QDir(native).filePath(entry.name));
    }
}

void upgradesteps233()
{
    upgradesteps233Pack(OfficeFolders().ClosingPrints, u"*.IMP"_qs, u"CLOJ.ZIP"_qs,
                        u"Archivage des clôtures journalières..."_qs);
    upgradesteps233Pack(OfficeFolders().BankReconciliation, u"*.RBQ"_qs, u"RBQ.ZIP"_qs,
                        u"Archivage des éditions du rapprochement bancaire..."_qs);
    RunStepInTransaction(233, [] {
        FillVrtCdAna(QStringLiteral("VIREMENTS"));
        FillVrtCdAna(QStringLiteral("VRTVALID"));
    });
}

} // namespace

void AddUpgradeSteps227To240(UpgradeStepTable& steps)
{
    steps.Add(227, upgradesteps227);
    steps.Add(233, upgradesteps233);
    steps.Add(228, [] {
        ApplySchemaStep(MainDb(), 228);
        ExecIgnored(MainDb(), QStringLiteral("UPDATE MODELE SET DTUTILSYS=DTUTIL"));
        RecordDbVersion(228);
    });
    steps.Add(229, [] {
        ApplySchemaStep(MainDb(), 229);
        ExecIgnored(MainDb(), QStringLiteral("UPDATE PROJET SET NUMCLI=0"));
        RecordDbVersion(229);
    });
    for (const qint32 version : {230, 231}) {
        steps.Add(version, [version] {
            ApplySchemaStep(MainDb(), 230);
            RunStepInTransaction(version, [version] {
                upgradesteps230Counts();
                if (version == 231)
                    WritePrefs({{332, u"0"_qs}});
            });
        });
    }
    AddTransactedStep(steps, 232, [] { ApplySchemaStep(MainDb(), 232, UpgradeErrors::Reported); });
    steps.Add(234, [] {
        ApplySchemaStep(MainDb(), 234);
        ExecIgnored(MainDb(), QStringLiteral("UPDATE CPT SET LOC_PASSGRL=''"));
        ExecIgnored(MainDb(), QStringLiteral("UPDATE LOT SET RELOUE=''"));
        RunStepInTransaction(234, upgradesteps234);
    });
    steps.Add(235, [] {
        ApplySchemaStep(MainDb(), 235);
        RunStepInTransaction(235, [] {
            for (const QString table : {u"VRTVALID"_qs, u"VIREMENTS"_qs}) {
                MainDb().Execute(QStringLiteral("UPDATE %1 SET FORMAT=0").arg(table));
                MainDb().Execute(QStringLiteral("UPDATE %1 SET IBAN=''").arg(table));
                MainDb().Execute(QStringLiteral("UPDATE %1 SET BIC=''").arg(table));
                MainDb().Execute(QStringLiteral("UPDATE %1 SET ICRE=0").arg(table));
            }
            MainDb().Execute(QStringLiteral("UPDATE VRTVALID SET PAYSBENEF=''"));
            RunIgnored(QStringLiteral("Paramètre 333"), [] { WritePrefs({{333, PrefText(316)}}); });
        });
    });
    steps.Add(236, [] {
        for (const QString table : {u"RELEVE"_qs, u"RELEVE_EDI"_qs})
            WidenFields(MainDb(), table, QStringLiteral("LIBELLE@255"));
        RecordDbVersion(236);
    });
    AddTransactedStep(steps, 237, [] {
        WritePrefs({{334, u"8.3"_qs}});
        WritePrefs({{316, upgradesteps237Year(PrefText(316))}});
        WritePrefs({{333, upgradesteps237Year(PrefText(333))}});
    });
    steps.AddSchemaStep(238);
    steps.AddSchemaStep(239);
    AddTransactedStep(steps, 240, [] {
        ArchiveEdiLog();
        upgradesteps240Number(OfficeFolders().ClosingPrints, u"CLOJ"_qs, u"Cloj"_qs, u".zip"_qs);
        upgradesteps240Number(OfficeFolders().BankReconciliation, u"RBQ"_qs, u"Rbq"_qs, u".zip"_qs);
    });
}

} // namespace kvb
