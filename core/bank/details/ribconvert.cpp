#include "core/bank/details/ribconvert.h"

#include "core/bank/details/iban.h"
#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "core/text/strings/textitems.h"
#include "platform/os/paths/programfolders.h"
#include "platform/os/files/textfile.h"
#include "platform/os/files/textfilereader.h"
#include "platform/vb/variant/conversions.h"

#include <QDir>
#include <QHash>

namespace kvb {

namespace {

constexpr int ribConvertMaxAnswers = 5000;

// RIB text -> its answer "p1-p2-…-p7-BIC"; the first line given for a RIB wins.
QHash<QString, QString> ribConvertReadAnswers(const QString& answerPath)
{
    QHash<QString, QString> answers;
    platform::TextFileReader reader(answerPath);
    QString line;
    while (reader.lineNumber() < ribConvertMaxAnswers && reader.readLine(line)) {
        const QString ribText = GetNthItem(line, QStringLiteral("\t"), 1);
        if (!answers.contains(ribText))
            answers.insert(ribText, GetNthItem(line, QStringLiteral("\t"), 2));
    }
    return answers;
}

QString ribConvertRibOf(const platform::db::Recordset& rs)
{
    QStringList parts;
    for (const char* field : {"BQ_CDBQ", "BQ_CDGUI", "BQ_CPT", "BQ_CLE"})
        parts << platform::CStr(GetField(rs, QString::fromLatin1(field)));
    return parts.join(u'-');
}

void ribConvertApply(platform::db::Recordset rs, const QString& answer)
{
    const QStringList pieces = answer.split(u'-');
    EditRec(rs);
    SetField(rs, QStringLiteral("BQ_FORMAT"), 1);
    SetField(rs, QStringLiteral("BQ_IBAN"), FormatIban(pieces.mid(0, 7).join(QString())));
    SetField(rs, QStringLiteral("BQ_BIC"), FormatIban(pieces.value(7)));
    SetField(rs, QStringLiteral("BQ_PAYSBENEF"), QStringLiteral("FRANCE [FR]"));
    UpdateRec(rs, true);
}

} // namespace

bool ConvertRibToIban(const QString&, const QString&, const QString&, const QString&, QString&, QString&, bool, bool,
                      bool)
{
    return false;
}

void RibConvertFileIO(int mode, const QString& answerPath, const QString& rib)
{
    const bool exporting = mode == 1;
    const QHash<QString, QString> answers = exporting ? QHash<QString, QString>() : ribConvertReadAnswers(answerPath);
    QStringList exported;
    QList<platform::Variant> filter;
    QString where;
    if (rib != QLatin1String("***")) {
        where = QStringLiteral(" WHERE BQ_CDBQ=? AND BQ_CDGUI=? AND BQ_CPT=? AND BQ_CLE=?");
        for (int part = 1; part <= 4; ++part)
            filter << GetNthItem(rib, QStringLiteral("-"), part);
    }
    for (const char* table : {"CPT", "TIERS", "INTERV"}) {
        platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM ") + QLatin1String(table) + where,
                                                            platform::db::dbOpenDynaset, filter);
        for (; !rs.Eof(); rs.MoveNext()) {
            if (platform::CStr(GetField(rs, QStringLiteral("BQ_CDBQ"))).size() != 5)
                continue;
            const QString ribText = ribConvertRibOf(rs);
            if (exporting)
                exported << ribText;
            else if (answers.contains(ribText))
                ribConvertApply(rs, answers.value(ribText));
        }
    }
    if (exporting)
        platform::WriteTextLines(QDir(platform::ProgramFolders::work()).filePath(QStringLiteral("RIB.TXT")), exported);
}

} // namespace kvb
