#include "schema/upgrade/chart/chartopendb.h"

#include "core/records/recordset/fieldcolumns.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/recordset/records.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/conversions.h"
#include "schema/upgrade/chart/ncpt8.h"
#include "schema/upgrade/templatefiles.h"
#include "schema/upgrade/log/upgradeprogress.h"

#include <QStringList>

namespace kvb {

namespace {

using platform::db::dbOpenDynaset;
using platform::db::dbOpenSnapshot;
using platform::db::Recordset;

void chartopendbFeeLines(UpgradeProgress& progress)
{
    Recordset count = MainDb().OpenRecordset(QStringLiteral("SELECT COUNT(*) AS N FROM LIGNES_TAXE"), dbOpenSnapshot);
    const qint64 total = qint64(platform::CDbl(count.Value(u"N")));
    count.Close();
    Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT NUM, CPT FROM LIGNES_TAXE"), dbOpenDynaset);
    for (qint64 done = 0; !rs.Eof(); rs.MoveNext(), ++done) {
        if (done % 100 == 0)
            progress.ShowShare(QStringLiteral("Mise à jour des taxes - "), done, total);
        const QString cpt = platform::CStr(GetField(rs, QStringLiteral("CPT")));
        const QString converted = ConvertNcpt8(cpt);
        if (converted == cpt)
            continue;
        EditRec(rs);
        SetField(rs, QStringLiteral("CPT"), converted);
        UpdateRec(rs, true);
    }
    rs.Close();
}

void chartopendbParameters(UpgradeProgress& progress)
{
    progress.ShowText(QStringLiteral("Mise à jour des comptes paramétrés... "));
    for (const qint32 num : {209, 53, 54, 97, 105, 69, 86, 87, 92}) {
        const QString value = ReadPref(Pref(num));
        if (!value.isEmpty())
            WritePref(Pref(num), ConvertNcpt8(value));
    }
    const QString journal = ReadPref(Pref(216));
    if (!journal.isEmpty())
        WritePref(Pref(216), QStringLiteral("00") + journal);
    // A root stays a root: its conversion loses what the old value lacked of six characters.
    for (const qint32 num : {37, 38, 34, 35, 36, 223, 29, 30}) {
        const QString value = ReadPref(Pref(num));
        if (value.isEmpty())
            continue;
        const QString converted = ConvertNcpt8(value);
        const qsizetype shorter = qMax<qsizetype>(0, 6 - value.size());
        WritePref(Pref(num), converted.left(qMax<qsizetype>(0, converted.size() - shorter)));
    }
}

void chartopendbModels()
{
    Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM MODELE"), dbOpenDynaset);
    for (; !rs.Eof(); rs.MoveNext()) {
        EditRec(rs);
        SetField(rs, QStringLiteral("DATA"), ConvertModelData(ValueText(rs.Value(u"DATA"))));
        UpdateRec(rs, true);
    }
    rs.Close();
}

} // namespace

std::optional<QString> ConvertTemplateLine(const QString& line)
{
    if (line.startsWith(u'\'') || line.startsWith(u"DEC=") || line.startsWith(u"SEP="))
        return line;
    QString result = line;
    const QString exitGoto = QStringLiteral("EXIT=GOTO");
    if (line.startsWith(exitGoto, Qt::CaseInsensitive)) {
        const QString rest = line.mid(exitGoto.size()).trimmed();
        if (rest.endsWith(u'X'))
            result = QStringLiteral("EXIT=") + ConvertNcpt8(rest);
    } else if (line.size() >= 7 && line.at(6) == u'.') {
        result = ConvertNcpt8(line.left(6)) + line.mid(6);
    }
    if (result.startsWith(u"44233"))
        return std::nullopt;
    return result;
}

QString ConvertModelData(const QString& data)
{
    QStringList pieces;
    for (const QString& piece : data.split(u'\r')) {
        if (piece.isEmpty() || piece.count(u'\t') < 3)
            continue;
        QStringList fields = piece.split(u'\t').mid(0, 4);
        fields[1] = ConvertNcpt8(fields[1]);
        QString& amount = fields[2];
        if (amount.size() > 3 && amount.at(amount.size() - 3) == u'.') {
            amount.replace(u',', u' ');
            amount.replace(u'.', u',');
        }
        pieces.append(fields.join(u'\t'));
    }
    return pieces.join(u'\r');
}

void ConvertOpenDbFiles(UpgradeProgress& progress)
{
    RewriteTemplateAndProjectFiles(ConvertTemplateLine, progress);
}

void ConvertOpenDbRecords(UpgradeProgress& progress)
{
    chartopendbFeeLines(progress);
    chartopendbParameters(progress);
    chartopendbModels();
}

} // namespace kvb
