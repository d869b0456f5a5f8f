#include "archives/store/archivebuild.h"

#include "accounts/records/rowvalues.h"
#include "archives/store/archivedb.h"
#include "archives/store/archivelines.h"
#include "archives/store/archiveprogress.h"
#include "archives/store/yearcopies.h"
#include "core/files/operations/filecopy.h"
#include "core/records/year/archivenames.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "platform/db/statements/nativestatement.h"
#include "platform/db/values/storage.h"
#include "platform/db/tabledefs/tabledef.h"
#include "platform/db/files/workspace.h"
#include "platform/os/paths/paths.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/msgbox.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/error.h"
#include "schema/repair/opening/savcopy.h"

#include <QFile>
#include <QFileInfo>
#include <map>
#include <memory>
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

// An owner account's opening line of journal 0 repeated in the year: the carry-forward keeps it.
bool archivebuildLeftOut(const QString& classe, const Recordset& line)
{
    return classe == QLatin1String("4112") && RowNumber(line, "NUMJRL") == 0 && RowNumber(line, "NOECR") != 1
           && RowText(line, "LIBELLE").contains(QLatin1String("OUVERT"));
}

// Which of a year's lines of one account the archive takes: the posted ones; when the archive
// already holds lines of the account, not the year's opening entry, nor, once the books were
// switched to the euro, a line dated before the switch-over.
struct ArchivebuildLineFilter {
    QDate switchOver; // invalid: no date limit
    bool Keeps(const Recordset& line, const QString& classe, bool hasLines) const
    {
        const platform::Variant avance = line.Value(u"AVANCE");
        if (!(avance.isNull() || avance.isEmpty() || platform::CDbl(avance) == 0))
            return false;
        if (hasLines) {
            if (RowNumber(line, "NOECR") <= 1)
                return false;
            if (switchOver.isValid()) {
                const QDate date = RowDate(line, "DATE");
                if (!date.isValid() || date < switchOver)
                    return false;
            }
        }
        return !archivebuildLeftOut(classe, line);
    }
};

ArchivebuildLineFilter archivebuildFilterOf(Database yearDb)
{
    ArchivebuildLineFilter filter;
    const QString switchOver = YearCopyPref(yearDb, int(Pref::DateBasculementEuro));
    if (!YearCopyPref(yearDb, int(Pref::DateComptable)).isEmpty())
        filter.switchOver = ArchTextDate(switchOver);
    return filter;
}

// The archive's lines written by one prepared insert of the engine's own, its field list made
// once from the first result it copies: a year's lines go in without a statement look-up each.
class ArchivebuildLineWriter {
public:
    explicit ArchivebuildLineWriter(Database archive) : archive_(archive) {}

    void Append(const Recordset& line)
    {
        if (!insert_)
            prepare(line);
        for (size_t i = 0; i < fields_.size(); ++i) {
            values_[i] = archivebuildValue(fields_[i], line);
            insert_->BindValue(int(i) + 1, values_[i]);
        }
        insert_->Run();
    }

private:
    void prepare(const Recordset& line)
    {
        QStringList names;
        QStringList parameters;
        for (const ArchivebuildField& field : archivebuildFields(archive_, QStringLiteral("ECR"), line)) {
            if (field.inSource && field.name.compare(QLatin1String("NUM"), Qt::CaseInsensitive) != 0) {
                fields_.push_back(field);
                names.append(u'[' + field.name + u']');
                parameters.append(u'?' + QString::number(names.size()));
            }
        }
        values_.resize(fields_.size());
        sql_ = (QStringLiteral("INSERT INTO ECR (") + names.join(u',') + QStringLiteral(") VALUES (") + parameters.join(u',')
                + u')')
                   .toUtf8();
        insert_ = std::make_unique<platform::db::NativeStatement>(archive_, sql_.constData());
    }

    Database archive_;
    std::vector<ArchivebuildField> fields_;
    std::vector<platform::Variant> values_;
    QByteArray sql_;
    std::unique_ptr<platform::db::NativeStatement> insert_;
};

// An account's totals over every line of the year and its last movement, gathered as its lines
// are read.
struct ArchivebuildTotals {
    double debit = 0;
    double credit = 0;
    QDate lastMovement;

    void Add(const Recordset& line)
    {
        const double mt = RowNumber(line, "MT");
        if (mt < 0)
            debit -= mt;
        else
            credit += mt;
        const QDate date = ArchLineDate(line);
        if (date.isValid() && (!lastMovement.isValid() || date > lastMovement))
            lastMovement = date;
    }
};

// A number the archive gives another account: that row goes, and its lines too unless the title
// shows the same account.
void archivebuildClearOther(Database archive, const Recordset& row)
{
    const platform::Variant num = row.Value(u"NUM");
    Recordset existing = archive.OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE NUM=?"), platform::db::dbOpenDynaset, {num});
    if (!existing.Eof() && RowText(existing, "NCPT") != RowText(row, "NCPT")) {
        if (RowText(existing, "LIB") != RowText(row, "LIB"))
            archive.Execute(QStringLiteral("DELETE * FROM ECR WHERE NUMCPT=?"), {num});
        existing.Delete();
    }
    existing.Close();
}

bool archivebuildHasLines(Database archive, const platform::Variant& num)
{
    return !archive.OpenRecordset(QStringLiteral("SELECT NUM FROM ECR WHERE NUMCPT=?"), platform::db::dbOpenForwardOnly, {num})
                .Eof();
}

// The archive's row of the account of row: its title and CDC fields follow the year when it is
// there, the whole row is copied otherwise; then its totals.
void archivebuildWriteAccount(Database archive, const Recordset& row, const ArchivebuildTotals& totals)
{
    const platform::Variant num = row.Value(u"NUM");
    Recordset target = archive.OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE NUM=?"), platform::db::dbOpenDynaset, {num});
    const bool found = !target.Eof();
    const std::vector<ArchivebuildField> fields = archivebuildFields(archive, QStringLiteral("CPT"), row);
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
    target.SetValue(u"DERNMVT", totals.lastMovement.isValid() ? platform::Variant(totals.lastMovement)
                                                              : platform::Variant::Null());
    if (RowText(target, "REF").isEmpty())
        target.SetValue(u"REF", QStringLiteral(" "));
    target.Update();
}

// The archive's accounts of a whole-year copy, read once: their number, title and reference.
struct ArchivebuildArchived {
    QString ncpt;
    QString lib;
    QString ref;
};

std::map<qint32, ArchivebuildArchived> archivebuildArchivedAccounts(Database archive)
{
    std::map<qint32, ArchivebuildArchived> accounts;
    Recordset rs = archive.OpenRecordset(QStringLiteral("SELECT NUM, NCPT, LIB, REF FROM CPT"), platform::db::dbOpenForwardOnly);
    for (; !rs.Eof(); rs.MoveNext())
        accounts[qint32(RowNumber(rs, "NUM"))] = {RowText(rs, "NCPT"), RowText(rs, "LIB"), RowText(rs, "REF")};
    rs.Close();
    return accounts;
}

// archivebuildClearOther for every account of a year at once, the archive's rows read beforehand.
void archivebuildClearOthers(Database archive, const Recordset& row, std::map<qint32, ArchivebuildArchived>& archived)
{
    const qint32 num = qint32(RowNumber(row, "NUM"));
    const auto it = archived.find(num);
    if (it == archived.end() || it->second.ncpt == RowText(row, "NCPT"))
        return;
    if (it->second.lib != RowText(row, "LIB"))
        archive.Execute(QStringLiteral("DELETE * FROM ECR WHERE NUMCPT=?"), {num});
    archive.Execute(QStringLiteral("DELETE * FROM CPT WHERE NUM=?"), {num});
    archived.erase(it);
}

// archivebuildWriteAccount for every account of a year: the fields matched once, each row one
// UPDATE (title, CDC fields, totals) or one INSERT (the whole row, its totals), the same
// statements over and over.
class ArchivebuildAccountWriter {
public:
    ArchivebuildAccountWriter(Database archive, const Recordset& rows)
        : archive_(archive), fields_(archivebuildFields(archive, QStringLiteral("CPT"), rows))
    {
    }

    void Write(const Recordset& row, const ArchivebuildTotals& totals, const ArchivebuildArchived* existing)
    {
        QStringList names;
        QList<platform::Variant> values;
        for (const ArchivebuildField& field : fields_) {
            if (!field.inSource || isTotal(field.name) || field.name.compare(QLatin1String("REF"), Qt::CaseInsensitive) == 0)
                continue;
            if (existing && field.name != QLatin1String("LIB") && !field.name.startsWith(QLatin1String("JFC")))
                continue;
            names.append(u'[' + field.name + u']');
            values.append(archivebuildValue(field, row));
        }
        names << QStringLiteral("[DEBIT]") << QStringLiteral("[CREDIT]") << QStringLiteral("[DERNMVT]");
        values << platform::Variant(totals.debit) << platform::Variant(totals.credit)
               << (totals.lastMovement.isValid() ? platform::Variant(totals.lastMovement) : platform::Variant::Null());
        QString ref = existing ? existing->ref : refOf(row);
        if (ref.isEmpty())
            ref = QStringLiteral(" ");
        if (existing == nullptr || existing->ref.isEmpty()) {
            names.append(QStringLiteral("[REF]"));
            values.append(platform::Variant(ref));
        }
        if (existing) {
            values.append(row.Value(u"NUM"));
            archive_.Execute(QStringLiteral("UPDATE CPT SET ") + names.join(QStringLiteral("=?,")) + QStringLiteral("=? WHERE NUM=?"),
                             values, platform::db::dbFailOnError);
        } else {
            archive_.Execute(QStringLiteral("INSERT INTO CPT (") + names.join(u',') + QStringLiteral(") VALUES (")
                                 + QStringList(names.size(), QStringLiteral("?")).join(u',') + u')',
                             values, platform::db::dbFailOnError);
        }
    }

private:
    static bool isTotal(const QString& name)
    {
        return name.compare(QLatin1String("DEBIT"), Qt::CaseInsensitive) == 0
               || name.compare(QLatin1String("CREDIT"), Qt::CaseInsensitive) == 0
               || name.compare(QLatin1String("DERNMVT"), Qt::CaseInsensitive) == 0;
    }

    // The year's reference as the archive's field takes it.
    QString refOf(const Recordset& row) const
    {
        for (const ArchivebuildField& field : fields_) {
            if (field.inSource && field.name.compare(QLatin1String("REF"), Qt::CaseInsensitive) == 0) {
                const platform::Variant ref = archivebuildValue(field, row);
                return ref.isNull() ? QString() : platform::CStr(ref);
            }
        }
        return QString();
    }

    Database archive_;
    std::vector<ArchivebuildField> fields_;
};

// A whole year copy into the archive, its lines read once: the accounts' numbers cleared first,
// then every line of the year in account order (appended when the archive takes it, counted in
// the account's totals either way), then the accounts written with their totals.
void archivebuildCopyYear(Database archive, Database year, ArchiveProgress& progress, qint64& done, qint64 total)
{
    struct Account {
        QString classe;
        bool hasLines = false;
        ArchivebuildTotals totals;
    };
    std::map<qint32, Account> accounts;
    std::map<qint32, ArchivebuildArchived> archivedAccounts = archivebuildArchivedAccounts(archive);
    Recordset rows = year.OpenRecordset(QStringLiteral("SELECT * FROM CPT"), platform::db::dbOpenSnapshot);
    for (; !rows.Eof(); rows.MoveNext()) {
        archivebuildClearOthers(archive, rows, archivedAccounts);
        accounts[qint32(RowNumber(rows, "NUM"))].classe = RowText(rows, "CLASSE");
    }
    Recordset archived = archive.OpenRecordset(QStringLiteral("SELECT DISTINCT NUMCPT FROM ECR"), platform::db::dbOpenForwardOnly);
    for (; !archived.Eof(); archived.MoveNext()) {
        if (auto it = accounts.find(qint32(RowNumber(archived, "NUMCPT"))); it != accounts.end())
            it->second.hasLines = true;
    }
    archived.Close();

    const ArchivebuildLineFilter filter = archivebuildFilterOf(year);
    ArchivebuildLineWriter writer(archive);
    Recordset lines = year.OpenRecordset(QStringLiteral("SELECT * FROM ECR ORDER BY NUMCPT,NOECR,[DATE],NUM"),
                                         platform::db::dbOpenForwardOnly);
    for (; !lines.Eof(); lines.MoveNext()) {
        const auto it = accounts.find(qint32(RowNumber(lines, "NUMCPT")));
        if (it == accounts.end())
            continue;
        Account& account = it->second;
        account.totals.Add(lines);
        if (filter.Keeps(lines, account.classe, account.hasLines))
            writer.Append(lines);
    }
    lines.Close();

    ArchivebuildAccountWriter accountWriter(archive, rows);
    for (rows.MoveFirst(); !rows.Eof(); rows.MoveNext(), ++done) {
        progress.SetShare(QStringLiteral("Parcours des comptes..."), done, total);
        const qint32 num = qint32(RowNumber(rows, "NUM"));
        const auto found = archivedAccounts.find(num);
        accountWriter.Write(rows, accounts[num].totals, found == archivedAccounts.end() ? nullptr : &found->second);
    }
    rows.Close();
}

// The safety copy goes back in place of the half-built archive.
void archivebuildRestore(const QString& archivePath, const QString& safetyCopy)
{
    const QString copy = platform::MapPath(safetyCopy);
    if (!QFileInfo::exists(copy))
        return;
    try {
        CopyFileWhole(copy, archivePath);
    } catch (const platform::Error&) {
        QFile::remove(archivePath); // no half-built archive is left to be taken for a whole one
    }
}

} // namespace

void CopyCptToArchive(Database archive, Database yearDb, const Recordset& row)
{
    const platform::Variant num = row.Value(u"NUM");
    const QString classe = RowText(row, "CLASSE");
    archivebuildClearOther(archive, row);
    const bool hasLines = archivebuildHasLines(archive, num);
    const ArchivebuildLineFilter filter = archivebuildFilterOf(yearDb);
    ArchivebuildLineWriter writer(archive);
    ArchivebuildTotals totals;
    Recordset lines = yearDb.OpenRecordset(QStringLiteral("SELECT * FROM ECR WHERE NUMCPT=? ORDER BY NOECR,[DATE],NUM"),
                                           platform::db::dbOpenForwardOnly, {num});
    for (; !lines.Eof(); lines.MoveNext()) {
        totals.Add(lines);
        if (filter.Keeps(lines, classe, hasLines))
            writer.Append(lines);
    }
    lines.Close();
    archivebuildWriteAccount(archive, row, totals);
}

void CopyYearToArchive(Database archive, Database yearDb, const QString& caption)
{
    Recordset count = yearDb.OpenRecordset(QStringLiteral("SELECT COUNT(*) AS N FROM CPT"), platform::db::dbOpenSnapshot);
    const qint64 total = qint64(RowNumber(count, "N"));
    count.Close();
    ArchiveProgress progress(caption);
    qint64 done = 0;
    archivebuildCopyYear(archive, yearDb, progress, done, total);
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
                archivebuildCopyYear(archive, year, progress, done, total);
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
