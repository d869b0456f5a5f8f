// Action queries. INSERT INTO keeps its form. UPDATE and DELETE over one table keep theirs
// (SET names lose the table prefix SQLite refuses); over a join, which SQLite cannot update or
// delete through, the rows of the target table are picked by rowid from the same join:
//   UPDATE A INNER JOIN B ON … SET A.X = B.Y WHERE …
//   → UPDATE A SET X = jet_join.jet_v1
//     FROM (SELECT A.rowid AS jet_rowid, B.Y AS jet_v1 FROM A INNER JOIN B ON … WHERE …) AS jet_join
//     WHERE A.rowid = jet_join.jet_rowid
//   DELETE A.* FROM A INNER JOIN B ON … WHERE …
//   → DELETE FROM A WHERE rowid IN (SELECT A.rowid FROM A INNER JOIN B ON … WHERE …)
#include "platform/db/jet/jetparser.h"

namespace platform::db {

namespace {

QString jetActionWhere(const QString& condition)
{
    return condition.isEmpty() ? QString() : QLatin1String(" WHERE ") + condition;
}

// The source a qualifier names (its alias, or its table when it has none); the first source
// when nothing names one; null when the qualifier names none of them.
const JetSource* jetActionTarget(const JetFrom& from, const QString& qualifier)
{
    if (qualifier.isEmpty())
        return &from.sources.front();
    for (const JetSource& source : from.sources) {
        if (source.reference().compare(qualifier, Qt::CaseInsensitive) == 0)
            return &source;
    }
    return nullptr;
}

} // namespace

std::pair<QString, QString> JetParser::qualifiedColumn()
{
    QString qualifier;
    QString column = name();
    while (acceptSymbol(".")) {
        qualifier = column;
        column = name();
    }
    return {qualifier, column};
}

SqlTranslation JetParser::insertStatement()
{
    JetClauseScope scope(*this, jetclause::kInsert);
    next();
    expectKeyword("INTO");
    SqlTranslation result;
    result.kind = SqlKind::Insert;
    result.singleTable = name();
    QString sql = QLatin1String("INSERT INTO ") + JetSqlName(result.singleTable);
    if (acceptSymbol("(")) {
        QStringList columns;
        do {
            columns << JetSqlName(qualifiedColumn().second);
        } while (acceptSymbol(","));
        expectSymbol(")");
        sql += QLatin1String(" (") + columns.join(QLatin1String(", ")) + QLatin1Char(')');
    }
    if (acceptKeyword("VALUES")) {
        expectSymbol("(");
        QStringList values;
        do {
            values << value().sql;
        } while (acceptSymbol(","));
        expectSymbol(")");
        sql += QLatin1String(" VALUES (") + values.join(QLatin1String(", ")) + QLatin1Char(')');
    } else if (atKeyword("SELECT")) {
        sql += QLatin1Char(' ') + query(false).sql;
    } else {
        failClause();
    }
    result.sql = sql;
    return result;
}

SqlTranslation JetParser::updateStatement()
{
    JetClauseScope scope(*this, jetclause::kUpdate);
    next();
    const JetFrom from = fromList(jetclause::kUpdate);
    expectKeyword("SET");
    QString qualifier;
    QStringList fields;
    QStringList columns;
    QStringList values;
    do {
        const auto [columnQualifier, column] = qualifiedColumn();
        if (!columnQualifier.isEmpty()) {
            // One target table only: Jet can set fields of two joined tables at once, not this.
            if (!qualifier.isEmpty() && qualifier.compare(columnQualifier, Qt::CaseInsensitive) != 0)
                failClause();
            qualifier = columnQualifier;
        }
        expectSymbol("=");
        fields << column;
        columns << JetSqlName(column);
        values << value().sql;
    } while (acceptSymbol(","));
    const QString where = acceptKeyword("WHERE") ? condition().sql : QString();
    const JetSource* target = jetActionTarget(from, qualifier);
    if (!target || target->table.isEmpty())
        failClause();

    SqlTranslation result;
    result.kind = SqlKind::Update;
    result.singleTable = target->table;
    result.setFields = fields;
    QStringList sets;
    if (!from.joined) {
        for (int i = 0; i < columns.size(); ++i)
            sets << columns[i] + QLatin1String(" = ") + values[i];
        result.sql = QLatin1String("UPDATE ") + JetSqlSource(*target) + QLatin1String(" SET ")
            + sets.join(QLatin1String(", ")) + jetActionWhere(where);
        return result;
    }
    QStringList picked{JetSqlName(target->reference()) + QLatin1String(".rowid AS jet_rowid")};
    for (int i = 0; i < columns.size(); ++i) {
        const QString slot = QStringLiteral("jet_v%1").arg(i + 1);
        sets << columns[i] + QLatin1String(" = jet_join.") + slot;
        picked << values[i] + QLatin1String(" AS ") + slot;
    }
    const QString table = JetSqlName(target->table);
    result.sql = QLatin1String("UPDATE ") + table + QLatin1String(" SET ") + sets.join(QLatin1String(", "))
        + QLatin1String(" FROM (SELECT ") + picked.join(QLatin1String(", ")) + QLatin1String(" FROM ") + from.sql
        + jetActionWhere(where) + QLatin1String(") AS jet_join WHERE ") + table
        + QLatin1String(".rowid = jet_join.jet_rowid");
    return result;
}

SqlTranslation JetParser::deleteStatement()
{
    JetClauseScope scope(*this, jetclause::kDelete);
    next();
    QString qualifier;
    if (atName() && peek(1).isSymbol(".") && peek(2).isSymbol("*")) {
        qualifier = next().text;
        next();
        next();
    } else {
        acceptSymbol("*");
    }
    expectKeyword("FROM");
    const JetFrom from = fromList(jetclause::kFrom);
    const QString where = acceptKeyword("WHERE") ? condition().sql : QString();
    // Over a join Jet needs to be told which table loses its rows (DELETE A.* FROM …).
    const JetSource* target = from.joined && qualifier.isEmpty() ? nullptr : jetActionTarget(from, qualifier);
    if (!target || target->table.isEmpty())
        failClause();

    SqlTranslation result;
    result.kind = SqlKind::Delete;
    result.singleTable = target->table;
    if (!from.joined) {
        result.sql = QLatin1String("DELETE FROM ") + JetSqlSource(*target) + jetActionWhere(where);
        return result;
    }
    result.sql = QLatin1String("DELETE FROM ") + JetSqlName(target->table) + QLatin1String(" WHERE rowid IN (SELECT ")
        + JetSqlName(target->reference()) + QLatin1String(".rowid FROM ") + from.sql
        + jetActionWhere(where) + QLatin1Char(')');
    return result;
}

} // namespace platform::db
