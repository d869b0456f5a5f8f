#include "archives/store/archivebuild.h"

#include "accounts/records/rowvalues.h"
#include "archives/store/archivedb.h"
#include "archives/store/archivelines.h"
#include "archives/store/archiveprogress.h"
#include "archives/store/yearcopies.h"
#include "core/records/archivenames.h"
#include "core/records/maindb.h"
#include "core/records/prefs.h"
#include "platform/db/storage.h"
#include "platform/db/tabledef.h"
#include "platform/db/workspace.h"
#include "platform/os/paths.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/msgbox.h"
#include "platform/vb/conversions.h"
#include "platform/vb/error.h"
#include "schema/repair/savcopy.h"

#include <QFile>
#include <QFileInfo>
#include <vector>

namespace kvb {

namespace {

using platform::db::Database;
using platform::db::Recordset;

struct ArchivebuildField {
    QString name;
    int textSize = 0; // 0 for a field that is not text
    bool inSource = false;
};

// The fields of an archive table, each told whether the year's table has it too.
std::vector<ArchivebuildField> archivebuildFields(Database archive, const QString& table, const Recordset& source)
{
    std::vector<ArchivebuildField> fields;
    platform::db::FieldCollection target = archive.TableDefs()[table].Fields();
    platform::db::FieldCollection from = source.Fields();
    for (int i = 0; i < target.Count(); ++i) {
        ArchivebuildField f;
        f.name = target[i].Name();
        f.textSize = target[i].Type() == int(platform::db::DaoType::Text) ? target[i].Size() : 0;
        for (int j = 0; j < from.Count() && !f.inSource; ++j)
            f.inSource = from[j].Name().compare(f.name, Qt::CaseInsensitive) == 0;
        fields.push_back(f);
    }
    return fields;
}

platform::Variant archivebuildValue(const ArchivebuildField& field, const Recordset& source)
{
    const platform::Variant value = source.Value(field.name);
    if (field.textSize > 0 && value.isString())
        return platform::Variant(platform::CStr(value).left(field.textSize));
    return value;
}

bool archivebuildHasLines(Database archive, const platform::Variant& num)
{
    return !archive.OpenRecordset(QStringLiteral("SELECT NUM FROM ECR WHERE NUMCPT=?"), platform::db::dbOpenForwardOnly, {num})
                .Eof();
}

// An owner account's opening line of journal 0 repeated in the year: the carry-forward keeps it.
bool archivebuildLeftOut(const QString& classe, const Recordset& line)
{
    return classe == QLatin1String("4112") && RowNumber(line, "NUMJRL") == 0 && RowNumber(line, "NOECR") != 1
           && RowText(line, "LIBELLE").contains(QLatin1String("OUVERT"));
}

void archivebuildAppendLines(Database archive, Database yearDb, const platform::Variant& num, const QString& classe,
                             bool hasLines)
{
    QString filter;
    QList<platform::Variant> parameters;
    if (hasLines) {
        filter = QStringLiteral("NOECR>1 AND ");
        const QString switchOver = YearCopyPref(yearDb, int(Pref::DateBasculementEuro));
        if (!YearCopyPref(yearDb, int(Pref::DateComptable)).isEmpty() && ArchTextDate(switchOver).isValid()) {
            filter += QStringLiteral("[DATE]>=? AND ");
            parameters.append(ArchTextDate(switchOver));
        }
    }
    parameters.append(num);
    const Recordset lines = yearDb.OpenRecordset(QStringLiteral("SELECT * FROM ECR WHERE ") + filter
                                                     + QStringLiteral("NUMCPT=? AND (AVANCE=0 OR AVANCE=NULL) "
                                                                      "ORDER BY NOECR,[DATE],NUM"),
                                                 platform::db::dbOpenSnapshot, parameters);
    if (lines.Eof())
        return;
    Recordset target = archive.OpenRecordset(QStringLiteral("ECR"), platform::db::dbOpenTable);
    const std::vector<ArchivebuildField> fields = archivebuildFields(archive, QStringLiteral("ECR"), lines);
    for (Recordset line = lines; !line.Eof(); line.MoveNext()) {
        if (archivebuildLeftOut(classe, line))
            continue;
        target.AddNew();
        for (const ArchivebuildField& field : fields) {
            if (field.inSource && field.name.compare(QLatin1String("NUM"), Qt::CaseInsensitive) != 0)
                target.SetValue(field.name, archivebuildValue(field, line));
        }
        target.Update();
    }
}

struct ArchivebuildTotals {
    double debit = 0;
    double credit = 0;
    platform::Variant lastMovement;
};

ArchivebuildTotals archivebuildTotals(Database yearDb, const platform::Variant& num)
{
    ArchivebuildTotals totals;
    Recordset lines = yearDb.OpenRecordset(QStringLiteral("SELECT * FROM ECR WHERE NUMCPT=? ORDER BY NOECR,[DATE],NUM"),
                                           platform::db::dbOpenSnapshot, {num});
    for (Recordset line = lines; !line.Eof(); line.MoveNext()) {
        const double mt = RowNumber(line, "MT");
        if (mt < 0)
            totals.debit -= mt;
        else
            totals.credit += mt;
    }
    if (!lines.Bof() || !lines.Eof())
        lines.MoveFirst();
    totals.lastMovement = ArchLastMovement(lines);
    return totals;
}

// The safety copy goes back in place of the half-built archive.
void archivebuildRestore(const QString& archivePath, const QString& safetyCopy)
{
    const QString copy = platform::MapPath(safetyCopy);
    if (!QFileInfo::exists(copy))
        return;
    QFile::remove(archivePath);
    QFile::copy(copy, archivePath);
}

} // namespace

void CopyCptToArchive(Database archive, Database yearDb, const Recordset& row)
{
    const platform::Variant num = row.Value(u"NUM");
    const QString ncpt = RowText(row, "NCPT");
    const QString lib = RowText(row, "LIB");
    Recordset existing = archive.OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE NUM=?"), platform::db::dbOpenDynaset, {num});
    bool found = !existing.Eof();
    if (found && RowText(existing, "NCPT") != ncpt) {
        // A number given to another account: its lines go unless the title shows the same account.
        if (RowText(existing, "LIB") != lib)
            archive.Execute(QStringLiteral("DELETE * FROM ECR WHERE NUMCPT=?"), {num});
        existing.Delete();
        found = false;
    }

    archivebuildAppendLines(archive, yearDb, num, RowText(row, "CLASSE"), archivebuildHasLines(archive, num));
    const ArchivebuildTotals totals = archivebuildTotals(yearDb, num);

    const std::vector<ArchivebuildField> fields = archivebuildFields(archive, QStringLiteral("CPT"), row);
    Recordset target = existing;
    if (found) {
        target.Edit();
        for (const ArchivebuildField& field : fields) {
            if (field.inSource && (field.name == QLatin1String("LIB") || field.name.startsWith(QLatin1String("JFC"))))
                target.SetValue(field.name, archivebuildValue(field, row));
        }
    } else {
        target = archive.OpenRecordset(QStringLiteral("CPT"), platform::db::dbOpenTable);
        target.AddNew();
        for (const ArchivebuildField& field : fields) {
            if (field.inSource)
                target.SetValue(field.name, archivebuildValue(field, row));
        }
    }
    target.SetValue(u"DEBIT", totals.debit);
    target.SetValue(u"CREDIT", totals.credit);
    target.SetValue(u"DERNMVT", totals.lastMovement);
    if (RowText(target, "REF").isEmpty())
        target.SetValue(u"REF", QStringLiteral(" "));
    target.Update();
}

bool GenereArchive(bool quiet)
{
    const QString archivePath = ArchDbPath();
    QString safetyCopy;
    if (QFileInfo::exists(archivePath)) {
        bool copied = false;
        safetyCopy = SaveDbCopySav(archivePath, QStringLiteral("Copie automatique"), QString(), &copied);
        if (!copied) {
            platform::ui::MsgBox(QStringLiteral("La copie de sécurité de l'archive n'a pas pu être faite :\n") + safetyCopy
                                     + QStringLiteral("\nLa génération de l'archive est abandonnée, l'archive reste telle quelle."),
                                 platform::ui::vbExclamation, QStringLiteral("Attention"));
            return false;
        }
    }

    QString current;
    Database archive;
    try {
        const QList<ArchYearCopy> copies = ListArchYearCopies(ArchFolder(), ArchRebuildBase(MainDb().Name()), &current);
        qint64 total = 0;
        for (const ArchYearCopy& copy : copies)
            total += copy.accounts;

        archive = OpenArchDb();
        if (archive.isNothing())
            return false;
        archive.Execute(QStringLiteral("DELETE * FROM CPT"));
        archive.Execute(QStringLiteral("DELETE * FROM ECR"));

        ArchiveProgress progress(QStringLiteral("Création de l'archive - NE PAS INTERROMPRE !!!"));
        progress.SetText(QStringLiteral("Parcours des comptes..."));
        qint64 done = 0;
        for (const ArchYearCopy& copy : copies) {
            current = copy.path;
            Database year = Database::Open(copy.path, false, true);
            // One transaction a year: the lines go in at the speed of one commit.
            platform::db::Workspace::Default().BeginTrans();
            try {
                Recordset accounts = year.OpenRecordset(QStringLiteral("SELECT * FROM CPT"), platform::db::dbOpenSnapshot);
                for (; !accounts.Eof(); accounts.MoveNext(), ++done) {
                    progress.SetShare(QStringLiteral("Parcours des comptes..."), done, total);
                    CopyCptToArchive(archive, year, accounts);
                }
                if (YearCopyPref(year, int(Pref::DateBasculementEuro)).isEmpty())
                    archive.Execute(QStringLiteral("UPDATE ECR SET DEV=1"));
                platform::db::Workspace::Default().CommitTrans();
            } catch (...) {
                platform::db::Workspace::Default().Rollback();
                year.Close();
                throw;
            }
            year.Close();
        }
        current.clear();
        archive.Close();
    } catch (const platform::Error& error) {
        if (!archive.isNothing() && archive.IsOpen())
            archive.Close();
        if (!safetyCopy.isEmpty())
            archivebuildRestore(archivePath, safetyCopy);
        const QString cause = current.isEmpty()
                                  ? QString()
                                  : QStringLiteral(" : la copie d'exercice suivante ne peut pas être lue.\n") + current;
        platform::ui::MsgBox(QStringLiteral("La génération de l'archive est abandonnée") + cause + u'\n' + error.description()
                                 + (safetyCopy.isEmpty() ? QString() : QStringLiteral("\nL'archive précédente est remise en place.")),
                             platform::ui::vbCritical, QStringLiteral("Attention"));
        return false;
    }
    if (!quiet)
        platform::ui::MsgBox(QStringLiteral("La génération de l'archive est terminée !"), platform::ui::vbInformation,
                             QStringLiteral("Attention"));
    return true;
}

} // namespace kvb
