#include "schema/repair/oneoffrepairs.h"

#include "core/amounts/amounts.h"
#include "core/records/hasrows.h"
#include "core/records/maindb.h"
#include "core/records/prefs.h"
#include "core/records/records.h"
#include "core/files/filetext.h"
#include "core/settings/knownfolders.h"
#include "platform/db/daoconstants.h"
#include "platform/db/field.h"
#include "platform/db/workspace.h"
#include "platform/os/paths.h"
#include "platform/os/textfile.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/conversions.h"
#include "schema/repair/rbqrebuildservice.h"
#include "schema/upgrade/upgradeprogress.h"

#include <QDate>
#include <QSet>
#include <utility>
#include <vector>

namespace kvb {

void FixLibelleYears()
{
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT * FROM ECR WHERE LIBELLE LIKE '*2004*' OR LIBELLE LIKE '*1999*'"), platform::db::dbOpenDynaset);
    for (; !rs.Eof(); rs.MoveNext()) {
        QString label = platform::CStr(rs.Value(u"LIBELLE"));
        label.replace(u"2004"_qs, u"2006"_qs).replace(u"1999"_qs, u"2006"_qs);
        EditRec(rs);
        SetField(rs, QStringLiteral("LIBELLE"), label);
        UpdateRec(rs, false);
    }
}

void RestoreCarryDates2010()
{
    if (ReadPref(Pref::DateComptable).right(4) != u"2010")
        return;
    platform::db::Database copy =
        platform::db::Database::Open(platform::MapPath(GetDataFolder() + QStringLiteral("ANT\\KVB31-12-2009.mdb")), false, true);
    platform::db::Recordset lines =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM ECR WHERE NOECR=1"), platform::db::dbOpenDynaset);
    for (; !lines.Eof(); lines.MoveNext()) {
        platform::db::Recordset old = copy.OpenRecordset(QStringLiteral("SELECT [DATE], LIBELLE FROM ECR WHERE NUM=?"),
                                                         platform::db::dbOpenSnapshot, {lines.Value(u"NUM")});
        if (!old.Eof() && platform::CStr(GetField(old, QStringLiteral("LIBELLE"))) ==
                                 platform::CStr(GetField(lines, QStringLiteral("LIBELLE")))) {
            EditRec(lines);
            SetField(lines, QStringLiteral("DATE"), old.Value(u"DATE"));
            UpdateRec(lines, false);
        }
        old.Close();
    }
    lines.Close();
    copy.Close();
    platform::ui::MsgBox(QStringLiteral("remise des dates OK"), platform::ui::vbOKOnly, QStringLiteral("TALVO-COMPTA"));
}

void ImportRbqResFile()
{
    const QStringList lines = platform::ReadTextLines(platform::MapPath(QStringLiteral("C:\\rbqres.txt")));
    MainDb().Execute(QStringLiteral("DELETE * FROM RBQ WHERE NUMJRL=3 AND [DATE]<#10/01/2013#"));
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM RBQ WHERE NUM=0"), platform::db::dbOpenDynaset);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (lines.at(i).trimmed().isEmpty())
            continue;
        const QStringList fields = lines.at(i).split(u'\t');
        const auto field = [&](qsizetype n) { return n <= fields.size() ? fields.at(n - 1) : QString(); };
        AddNewRec(rs);
        SetField(rs, QStringLiteral("NUMJRL"), 3);
        SetField(rs, QStringLiteral("PIECE"), field(1));
        SetField(rs, QStringLiteral("DATE"), QString(field(2)).replace(u'.', u'/'));
        SetField(rs, QStringLiteral("NOECR"), field(4));
        SetField(rs, QStringLiteral("CPT"), field(5));
        SetField(rs, QStringLiteral("MT"), ParseMt(field(6)));
        SetField(rs, QStringLiteral("LIBELLE"), field(7));
        UpdateRec(rs, false);
    }
}

void PurgeRbqDuplicates()
{
    // The work table made whole first, so that the duplicates are looked for among every line.
    RunRbqRebuild();
    platform::db::Recordset rows = MainDb().OpenRecordset(
        QStringLiteral("SELECT NUM, PIECE, NOECR, MT, LIBELLE FROM RBQ ORDER BY [DATE],PIECE,NUMJRL,NUM"), platform::db::dbOpenSnapshot);
    if (rows.Eof())
        return;
    rows.MoveLast();
    const qint64 total = rows.RecordCount();
    rows.MoveFirst();
    UpgradeProgress progress(QStringLiteral("Recherche des doublons... "));
    QSet<int> listed;
    for (qint64 done = 0; !rows.Eof(); rows.MoveNext(), ++done) {
        progress.ShowShare(QStringLiteral("Recherche en cours - "), done, total);
        const int num = platform::CLng(rows.Value(u"NUM"));
        if (listed.contains(num))
            continue;
        platform::db::Recordset same = MainDb().OpenRecordset(
            QStringLiteral("SELECT NUM FROM RBQ WHERE PIECE=? AND NOECR=? AND MT=? AND LIBELLE=? AND NUM<>?"), platform::db::dbOpenSnapshot,
            {rows.Value(u"PIECE"), rows.Value(u"NOECR"), rows.Value(u"MT"), rows.Value(u"LIBELLE"), rows.Value(u"NUM")});
        for (; !same.Eof(); same.MoveNext())
            listed.insert(platform::CLng(same.Value(u"NUM")));
        same.Close();
    }
    rows.Close();
    for (const int num : listed)
        MainDb().Execute(QStringLiteral("DELETE * FROM RBQ WHERE NUM=?"), {num});
}

namespace {

using CopiedRow = std::vector<std::pair<QString, platform::Variant>>;

// Every field of the copy's 4110 account of that title; empty when the copy has none.
CopiedRow oneoffrepairsRead4110(platform::db::Database copy, const platform::Variant& title)
{
    CopiedRow row;
    platform::db::Recordset old = copy.OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE CLASSE='4110' AND LIB=?"),
                                                     platform::db::dbOpenSnapshot, {title});
    if (!old.Eof()) {
        const platform::db::FieldCollection fields = old.Fields();
        for (int i = 0; i < fields.Count(); ++i)
            row.emplace_back(fields.Item(i).Name(), old.Value(i));
    }
    old.Close();
    return row;
}

// The account made again here with zero totals; the copy's NUM when it is free.
void oneoffrepairsWrite4110(const CopiedRow& row)
{
    platform::db::Recordset cpt = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE NUM=0"), platform::db::dbOpenDynaset);
    QSet<QString> wanted;
    const platform::db::FieldCollection fields = cpt.Fields();
    for (int i = 0; i < fields.Count(); ++i)
        wanted.insert(fields.Item(i).Name().toUpper());
    AddNewRec(cpt);
    for (const auto& [name, value] : row) {
        const QString upper = name.toUpper();
        if (!wanted.contains(upper) || (upper == u"NUM" && MainDbHasRows(QStringLiteral("SELECT NUM FROM CPT WHERE NUM=?"), {value})))
            continue;
        cpt.SetValue(name, value);
    }
    cpt.SetValue(QStringLiteral("DEBIT"), 0);
    cpt.SetValue(QStringLiteral("CREDIT"), 0);
    UpdateRec(cpt, false);
    cpt.Close();
}

} // namespace

void RestoreAccounts4110()
{
    const int year = int(platform::Val(ReadPref(Pref::DateComptable).right(4))) - 1;
    const QString path = GetDataFolder() + QStringLiteral("ANT\\KVB31-12-") + QString::number(year) + QStringLiteral(".mdb");
    if (!ExistsFile(path))
        return;
    // The copy is read first and closed: only the open database takes part in the writing.
    std::vector<CopiedRow> missing;
    platform::db::Database copy = platform::db::Database::Open(platform::MapPath(path), false, true);
    platform::db::Recordset cases =
        MainDb().OpenRecordset(QStringLiteral("SELECT LIB FROM CPT WHERE CLASSE='4119' ORDER BY NUM"), platform::db::dbOpenSnapshot);
    for (; !cases.Eof(); cases.MoveNext()) {
        const platform::Variant title = cases.Value(u"LIB");
        if (MainDbHasRows(QStringLiteral("SELECT NUM FROM CPT WHERE CLASSE='4110' AND LIB=?"), {title}))
            continue;
        CopiedRow row = oneoffrepairsRead4110(copy, title);
        if (!row.empty())
            missing.push_back(std::move(row));
    }
    cases.Close();
    copy.Close();
    platform::db::Workspace& workspace = platform::db::Workspace::Default();
    workspace.BeginTrans();
    try {
        for (const CopiedRow& row : missing)
            oneoffrepairsWrite4110(row);
        workspace.CommitTrans();
    } catch (...) {
        workspace.Rollback();
        throw;
    }
}

} // namespace kvb
