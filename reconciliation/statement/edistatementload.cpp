/*
 * Rebuilds RELEVE from the lines of RELEVE_EDI not yet pointed for one account, in the shape of a
 * bank statement: an old balance row, the operations, then a new balance row. The rows are first
 * gathered in memory in date order, the two balances being drawn from the first and last lines,
 * and then replace the table in one transaction. When no line qualifies, RELEVE is left alone and
 * the caller gets a message and 0.
 */
#include "reconciliation/statement/edistatementload.h"

#include "accounts/records/rowvalues.h"
#include "core/records/year/maindb.h"
#include "core/settings/ediversionorder.h"
#include "platform/db/statements/transaction.h"

#include <QList>

namespace kvb {

namespace {

// The fields the versions added, in the order both tables name them.
const char* const ediloadFields90[] = {"NOMCTP", "NOMDOINI", "NOMBENEFULT", "CODENATPMT", "LIBNATPMT", "CODETYPEPMT", "LIBTYPEPMT"};
// Each name serves both to read RELEVE_EDI and to write RELEVE, so a name added here must exist in
// both tables.
const char* const ediloadFields91[] = {"IDCREANCIERSEPA", "IDMANDAT"};

using EdiloadRow = QList<std::pair<QString, platform::Variant>>;

// The column list is built from the row itself, because balance rows carry fewer fields than
// operations. Names, marks and values grow together, which keeps each value facing its column.
void ediloadInsert(const EdiloadRow& row)
{
    QStringList names;
    QStringList marks;
    QList<platform::Variant> values;
    for (const auto& [name, value] : row) {
        names << u'[' + name + u']';
        marks << QStringLiteral("?");
        values << value;
    }
    MainDb().Execute(QStringLiteral("INSERT INTO RELEVE (") + names.join(u',') + QStringLiteral(") VALUES (") + marks.join(u',') + u')',
                     values, platform::db::dbFailOnError);
}

platform::Variant ediloadValue(const platform::db::Recordset& rs, const char* field)
{
    return rs.Value(QString::fromLatin1(field));
}

// Looks at all the account's lines, pointed or not and without the date limit, so the message can
// give a date even when nothing is left to point. Empty when the account has no line.
QString ediloadLastLineDate(const QString& accountKey)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT [DATE] FROM RELEVE_EDI WHERE COMPTE=? ORDER BY [DATE] DESC, NUMCDC DESC"), platform::db::dbOpenSnapshot,
        {accountKey});
    const QString date = rs.Eof() ? QString() : RowDate(rs, "DATE").toString(QStringLiteral("dd/MM/yyyy"));
    rs.Close();
    return date;
}

} // namespace

QString EdiStatementPiece(const QString& label, const QString& piece)
{
    // Case matters, and "FACTURE" must open the label while "CARTE" may stand anywhere: "FACTURE
    // CARTE 1203" gets the fixed piece, "CARTE FACTURE" keeps its own.
    if (label.startsWith(QLatin1String("FACTURE")) && label.contains(QLatin1String("CARTE")))
        return QStringLiteral("C0000000");
    return piece;
}

int LoadEdiStatement(const QString& accountKey, const QDate& limitDate, QString& noneMessage)
{
    QString sql = QStringLiteral("SELECT * FROM RELEVE_EDI WHERE COMPTE=? AND POINTE=0");
    QList<platform::Variant> parameters{accountKey};
    // An invalid date means no limit; otherwise the limit day itself is included. The parameter is
    // added with its mark to keep the two in step.
    if (limitDate.isValid()) {
        sql += QStringLiteral(" AND [DATE]<=?");
        parameters << platform::Variant(limitDate);
    }
    // The order carries meaning: the first line gives the old balance and the last one the new
    // balance.
    platform::db::Recordset rs = MainDb().OpenRecordset(sql + QStringLiteral(" ORDER BY [DATE],NUMCDC"), platform::db::dbOpenSnapshot, parameters);
    if (rs.Eof()) {
        rs.Close();
        noneMessage = QStringLiteral("Il n'y a pas de nouvelle opération enregistrée en banque depuis le dernier pointage !");
        const QString last = ediloadLastLineDate(accountKey);
        if (!last.isEmpty())
            noneMessage += QStringLiteral("\r\nLe dernier relevé récupéré est arrêté au ") + last + u'.';
        return 0;
    }
    // Version 9.1 passes both tests, so its operations carry both lists of added fields.
    const bool from90 = EdiVersionInUseAtLeast(9.0);
    const bool from91 = EdiVersionInUseAtLeast(9.1);
    QList<EdiloadRow> rows;
    EdiloadRow last;
    for (; !rs.Eof(); rs.MoveNext()) {
        const platform::Variant date = ediloadValue(rs, "DATE");
        // SOLDE is the balance after the line, so the old balance is found by taking the line's
        // amount off: 1500 after an operation of 200 gives 1300.
        if (rows.isEmpty()) {
            rows.append(EdiloadRow{{QStringLiteral("ENREG"), QStringLiteral("01")},
                          {QStringLiteral("DATE"), date},
                          {QStringLiteral("DATEVAL"), ediloadValue(rs, "DATEVAL")},
                          {QStringLiteral("COMPTE"), ediloadValue(rs, "COMPTE")},
                          {QStringLiteral("MONTANT"), RowNumber(rs, "SOLDE") - RowNumber(rs, "MONTANT")},
                          {QStringLiteral("DTRELEVE"), date}});
        }
        // The piece is cut to 8 characters, which the fixed card piece fills exactly.
        EdiloadRow operation{{QStringLiteral("ENREG"), QStringLiteral("04")},
                              {QStringLiteral("DTRELEVE"), date},
                              {QStringLiteral("DATE"), date},
                              {QStringLiteral("LIBELLE"), ediloadValue(rs, "LIBELLE")},
                              {QStringLiteral("PIECE"), EdiStatementPiece(RowText(rs, "LIBELLE"), RowText(rs, "PIECE")).left(8)},
                              {QStringLiteral("DATEVAL"), ediloadValue(rs, "DATEVAL")},
                              {QStringLiteral("MONTANT"), ediloadValue(rs, "MONTANT")},
                              {QStringLiteral("CODOP"), ediloadValue(rs, "CODOP")},
                              {QStringLiteral("COMPTE"), ediloadValue(rs, "COMPTE")},
                              {QStringLiteral("NUMCDC"), ediloadValue(rs, "NUMCDC")}};
        if (from90) {
            for (const char* field : ediloadFields90)
                operation.emplaceBack(QString::fromLatin1(field), ediloadValue(rs, field));
        }
        if (from91) {
            for (const char* field : ediloadFields91)
                operation.emplaceBack(QString::fromLatin1(field), ediloadValue(rs, field));
        }
        rows.append(operation);
        // Overwritten at each pass, so after the loop it holds the balance and date of the last
        // line. The early return above guarantees there was one.
        last = EdiloadRow{{QStringLiteral("ENREG"), QStringLiteral("07")},
                 {QStringLiteral("DATE"), date},
                 {QStringLiteral("DTRELEVE"), date},
                 {QStringLiteral("DATEVAL"), ediloadValue(rs, "DATEVAL")},
                 {QStringLiteral("NUMCDC"), ediloadValue(rs, "NUMCDC")},
                 {QStringLiteral("MONTANT"), ediloadValue(rs, "SOLDE")},
                 {QStringLiteral("COMPTE"), accountKey}};
    }
    rs.Close();
    rows.append(last);
    platform::db::RunInTransaction([&rows] {
        MainDb().Execute(QStringLiteral("DELETE * FROM RELEVE"), platform::db::dbFailOnError);
        for (const EdiloadRow& row : rows)
            ediloadInsert(row);
    });
    // Leaves out the two balance rows: three operations make five rows and return 3.
    return int(rows.size() - 2);
}

} // namespace kvb
