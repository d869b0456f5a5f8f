#include "reports/audit/auditprint.h"

#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "core/text/accounts/cptcode.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/format/format.h"
#include "print/job/printjob.h"
#include "print/job/printjobstate.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/reportheader.h"

namespace kvb {

namespace {

using platform::Variant;

const QString auditprintTitle = QStringLiteral("Suivi des modifications des paramètres et des données comptables");
constexpr int auditprintRightEnd = 735;
constexpr int auditprintGap = 3;
constexpr int auditprintKindFirstY = 96;
constexpr int auditprintRibFirstY = 80;
constexpr int auditprintKindLastLine = 58;
constexpr int auditprintRibLastLine = 60;
constexpr int auditprintRibLines = 7;

// A column of a kind: its head, and its width when it is not one of the two that shrink in the
// closing archive (0 the account or template column, -1 the title or value column).
struct AuditprintColumn {
    const char* head;
    int width;
};

QList<AuditprintColumn> auditprintColumns(int kind)
{
    switch (kind) {
    case 0:
    case 2:
        return {{"N° COMPTE", 0}, {"INTITULE", -1}};
    case 1:
        return {{"N° COMPTE", 0}, {"ANCIEN INTITULE", -1}, {"NOUVEL INTITULE", -1}};
    case 4:
    case 6:
        return {{"PARAMETRE", 100}, {"VALEUR", 230}};
    case 5:
        return {{"PARAMETRE", 100}, {"ANCIENNE VALEUR", 230}, {"NOUVELLE VALEUR", 230}};
    case 7:
    case 9:
        return {{"CANEVAS", 0}, {"VALEUR", -1}};
    case 8:
        return {{"CANEVAS", 0}, {"ANCIENNE VALEUR", -1}, {"NOUVELLE VALEUR", -1}};
    default:
        return {{"PARAMETRE", 300}, {"ANCIENNE VALEUR", 130}, {"NOUVELLE VALEUR", 130}};
    }
}

QString auditprintText(const platform::db::Recordset& rs, const QString& field)
{
    return platform::CStr(GetField(rs, field));
}

// The label of a listed value, "n=label" without its first two characters.
QString auditprintListed(const QStringList& labels, const QString& number)
{
    bool whole = false;
    const int index = number.trimmed().toInt(&whole);
    return whole && index >= 0 && index < labels.size() ? labels[index].mid(2) : QString();
}

} // namespace

QStringList AuditRowValues(int kind, const QString& var, const QString& oldVal, const QString& newVal)
{
    switch (kind) {
    case 0:
    case 1:
    case 2: {
        const QString value = kind == 0 ? newVal : oldVal;
        const int blank = value.indexOf(QLatin1Char(' '));
        const QString account = blank < 0 ? value : value.left(blank);
        const QStringList values{account, value.mid(account.size()).trimmed()};
        return kind == 1 ? values + QStringList{newVal.mid(account.size()).trimmed()} : values;
    }
    case 4:
    case 7:
        return {var, newVal};
    case 6:
    case 9:
        return {var, oldVal};
    case 5:
    case 8:
        return {var, oldVal, newVal};
    default: {
        if (!var.contains(QLatin1Char(';')))
            return {var, oldVal, newVal};
        QStringList items = var.split(QLatin1Char(';'));
        const QString name = items.takeFirst();
        return {name, auditprintListed(items, oldVal), auditprintListed(items, newVal)};
    }
    }
}

QStringList AuditRibLines(const platform::db::Recordset& rs)
{
    const auto field = [&rs](const char* name) { return auditprintText(rs, QString::fromLatin1(name)); };
    const Variant format = rs.Value(QStringLiteral("BQ_FORMAT"));
    const bool domestic = format.isNull() || format.isEmpty() || platform::CLng(format) == 0;
    const QString identity = domestic ? QStringList{field("BQ_CDBQ"), field("BQ_CDGUI"), field("BQ_CPT"), field("BQ_CLE")}.join(QLatin1Char(' '))
                                      : field("BQ_IBAN") + QStringLiteral("\r\n") + field("BQ_BIC") + QLatin1Char(' ') + field("BQ_PAYSBENEF");
    return {identity,
            field("BQ_BANQUE"),
            field("BQ_AGENCE"),
            field("BQ_CP").trimmed() + QLatin1Char(' ') + field("BQ_LOC"),
            field("BQ_BENEF"),
            field("BQ_SAISIE")};
}

AuditPages::AuditPages()
{
    mode_ = ArchiveCapture().ArchiveCaptureMode ? Mode{7, 60, 12, 50, 60, 228} : Mode{8, 10, 14, 55, 65, 248};
}

void AuditPages::font(bool bold) const
{
    PrintJobFont(QStringLiteral("Arial"), mode_.fontSize, bold, false, false);
}

void AuditPages::kindPage(int kind)
{
    NewPrintPage();
    PrintReportHeader(auditprintTitle, QStringLiteral("TYPE D'OPERATION : ") + AuditKindLabel(kind).toUpper(), ++page_,
                      true, 0);
    font(true);
    const int top = y(auditprintKindFirstY, 0);
    const int bottom = top + mode_.lineHeight;
    int x = mode_.left;
    for (const QString& head : {QStringLiteral("DATE"), QStringLiteral("AUTEUR")}) {
        PrintJobText({x, top, x + mode_.dateWidth, bottom}, head, PrintJobAlign::Centre);
        x += mode_.dateWidth + auditprintGap;
    }
    for (const AuditprintColumn& column : auditprintColumns(kind)) {
        const int width = column.width == 0 ? mode_.codeWidth : column.width < 0 ? mode_.titleWidth : column.width;
        PrintJobText({x, top, x + width, bottom}, QString::fromUtf8(column.head), PrintJobAlign::Left);
        x += width + auditprintGap;
    }
    PrintJobLine(mode_.left, top - 5, auditprintRightEnd, top - 5);
    PrintJobLine(mode_.left, bottom + 5, auditprintRightEnd, bottom + 5);
    font(false);
}

void AuditPages::printKind(int kind, const AuditQuery& query)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(query.sql, platform::db::dbOpenSnapshot, query.parameters);
    const QList<AuditprintColumn> columns = auditprintColumns(kind);
    kindPage(kind);
    int line = 2;
    for (; !rs.Eof(); rs.MoveNext()) {
        if (line > auditprintKindLastLine) {
            EndPrintPage();
            kindPage(kind);
            line = 2;
        }
        const int top = y(auditprintKindFirstY, line);
        const int bottom = top + mode_.lineHeight;
        int x = mode_.left;
        const Variant date = rs.Value(QStringLiteral("DATE"));
        PrintJobText({x, top, x + mode_.dateWidth, bottom},
                     date.isNull() ? QString() : platform::Format(date, QStringLiteral("DD.MM.YYYY")), PrintJobAlign::Centre);
        x += mode_.dateWidth + auditprintGap;
        PrintJobText({x, top, x + mode_.dateWidth, bottom}, AuditAuthor(rs.Value(QStringLiteral("USERREF"))),
                     PrintJobAlign::Centre);
        x += mode_.dateWidth + auditprintGap;
        const QStringList values = AuditRowValues(kind, auditprintText(rs, QStringLiteral("VAR")),
                                                  auditprintText(rs, QStringLiteral("OLDVAL")),
                                                  auditprintText(rs, QStringLiteral("NEWVAL")));
        for (int c = 0; c < columns.size(); ++c) {
            const int width = columns[c].width == 0 ? mode_.codeWidth : columns[c].width < 0 ? mode_.titleWidth : columns[c].width;
            PrintJobText({x, top, x + width, bottom}, values.value(c), PrintJobAlign::Left);
            x += width + auditprintGap;
        }
        ++line;
    }
    EndPrintPage();
}

void AuditPages::ribPage()
{
    NewPrintPage();
    PrintReportHeader(auditprintTitle, QStringLiteral("RIB modifiés/historisés"), ++page_, true, 0);
    font(true);
    const int top = y(auditprintRibFirstY, 0);
    const int bottom = top + mode_.lineHeight;
    int x = mode_.left;
    for (const auto& [head, width] : {std::pair{QStringLiteral("Compte / Intervenant / Tiers"), 300},
                                      std::pair{QStringLiteral("Ancien RIB"), 200}, std::pair{QStringLiteral("Nouveau RIB"), 200}}) {
        PrintJobText({x, top, x + width, bottom}, head, PrintJobAlign::Left);
        x += width + auditprintGap;
    }
    PrintJobLine(mode_.left, top, auditprintRightEnd, top);
    PrintJobLine(mode_.left, bottom + 2, auditprintRightEnd, bottom + 2);
    PrintJobLine(mode_.left, bottom + 4, auditprintRightEnd, bottom + 4);
    font(false);
}

void AuditPages::ribRecord(const QString& table, const platform::db::Recordset& rs, int line)
{
    platform::db::Database db = MainDb();
    const qint32 num = platform::CLng(rs.Value(QStringLiteral("NUM")));
    QString who;
    if (table == QLatin1String("CPT")) {
        who = GetCptCode(rs) + QLatin1Char(' ') + auditprintText(rs, QStringLiteral("LIB")) + QStringLiteral("\r\n");
    } else if (table == QLatin1String("INTERV")) {
        const platform::db::Recordset linked = db.OpenRecordset(
            QStringLiteral("SELECT CPT.* FROM CPT INNER JOIN CPTINTERV ON CPT.NUM=CPTINTERV.NUMCPT WHERE CPTINTERV.NUMINTERV=?"),
            platform::db::dbOpenSnapshot, {Variant(num)});
        if (!linked.Eof())
            who = GetCptCode(linked) + QLatin1Char(' ') + auditprintText(linked, QStringLiteral("LIB")) + QStringLiteral("\r\n");
        who += QStringLiteral("Intervenant : ") + auditprintText(rs, QStringLiteral("ADR1"));
    } else {
        who = QStringLiteral("Tiers : ") + auditprintText(rs, QStringLiteral("REF")) + QStringLiteral(" - ")
              + auditprintText(rs, QStringLiteral("ADR1")) + QStringLiteral("\r\n");
    }
    const platform::db::Recordset previous =
        db.OpenRecordset(QStringLiteral("SELECT * FROM RIBHISTO WHERE [TABLE]=? AND NUMCLE=? ORDER BY NUM DESC"),
                         platform::db::dbOpenSnapshot, {Variant(table), Variant(num)});
    const QString before = previous.Eof() ? QString() : AuditRibLines(previous).join(QStringLiteral("\r\n"));
    const Variant deleted = table == QLatin1String("INTERV") ? rs.Value(QStringLiteral("DELETED")) : Variant();
    const bool gone = !deleted.isNull() && !deleted.isEmpty() && platform::CLng(deleted) == 1;
    const QString after = gone ? QStringLiteral("Intervenant supprimé par ") + auditprintText(rs, QStringLiteral("RIB_REF"))
                               : AuditRibLines(rs).join(QStringLiteral("\r\n"));
    const int top = y(auditprintRibFirstY, line);
    const int bottom = top + 84;
    int x = mode_.left;
    for (const auto& [text, width] : {std::pair{who, 300}, std::pair{before, 200}, std::pair{after, 200}}) {
        PrintJobText({x, top, x + width, bottom}, text, PrintJobAlign::Left);
        x += width + auditprintGap;
    }
}

void AuditPages::printRib(const QList<AuditQuery>& queries)
{
    const QStringList tables{QStringLiteral("CPT"), QStringLiteral("INTERV"), QStringLiteral("TIERS")};
    ribPage();
    int line = 2;
    for (int t = 0; t < queries.size(); ++t) {
        platform::db::Recordset rs =
            MainDb().OpenRecordset(queries[t].sql, platform::db::dbOpenSnapshot, queries[t].parameters);
        for (; !rs.Eof(); rs.MoveNext()) {
            if (line > auditprintRibLastLine) {
                EndPrintPage();
                ribPage();
                line = 2;
            }
            ribRecord(tables.value(t), rs, line);
            line += auditprintRibLines;
        }
    }
    EndPrintPage();
}

} // namespace kvb
