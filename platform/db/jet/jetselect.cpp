// SELECT queries: the select list (unnamed expressions named Expr1000, Expr1001 … as Jet
// names them), SELECT … INTO, TOP n as LIMIT, DISTINCTROW dropped (over one table every row is
// already distinct), GROUP BY, HAVING, UNION and ORDER BY, texts sorted by the JET collation.
#include "platform/db/jet/jetparser.h"

#include <algorithm>

namespace platform::db {

namespace {

// A computed text groups and sorts like a stored one only through the JET collation; numbers
// and dates are left as they are.
QString jetSelectOrdered(const JetSqlExpr& e)
{
    // COLLATE only changes how SQLite compares texts, so a computed expression of another kind can
    // carry it even when it yields a number.
    const bool plain = e.column || e.kind == JetExprKind::Number || e.kind == JetExprKind::Date;
    if (plain)
        return e.sql;
    // SQLite binds COLLATE tighter than ||, so a || b COLLATE JET would collate b alone. An
    // operator of lower precedence is wrapped first: (a || b) COLLATE JET.
    return (e.precedence < kJetCollate ? QLatin1Char('(') + e.sql + QLatin1Char(')') : e.sql)
        + QLatin1String(" COLLATE JET");
}

} // namespace

// The first SELECT fills result. Each further UNION member writes into a scratch Query that is
// dropped, and is read with topLevel off, so it may not have INTO and its unnamed expressions get
// no Expr name.
JetParser::Query JetParser::query(bool topLevel)
{
    Query result;
    QString top;
    QString sql = selectCore(topLevel, &result, &top);
    while (acceptKeyword("UNION")) {
        sql += acceptKeyword("ALL") ? QLatin1String(" UNION ALL ") : QLatin1String(" UNION ");
        Query member;
        QString memberTop;
        sql += selectCore(false, &member, &memberTop);
        if (!top.isEmpty() || !memberTop.isEmpty())
            failClause(); // TOP inside a UNION is not translated
        // The first SELECT may have filled these before UNION was seen. A row of the union no
        // longer stands for a row of those tables.
        result.singleTable.clear();
        result.joinTables.clear();
        result.joinReferences.clear();
    }
    if (atKeyword("ORDER")) {
        result.hasOrderBy = true;
        sql += QLatin1String(" ORDER BY ") + orderBy();
    }
    // Jet writes TOP right after SELECT, SQLite wants LIMIT after ORDER BY, so the count is
    // carried out of selectCore and added last: SELECT TOP 5 … ORDER BY … ends in LIMIT 5.
    if (!top.isEmpty())
        sql += QLatin1String(" LIMIT ") + top;
    result.sql = sql;
    return result;
}

// Reads one SELECT up to HAVING and leaves ORDER BY and UNION to query(). top stays empty without
// a TOP clause.
QString JetParser::selectCore(bool topLevel, Query* query, QString* top)
{
    JetClauseScope scope(*this, jetclause::kSelect);
    expectKeyword("SELECT");
    QString sql = QStringLiteral("SELECT ");
    bool distinct = false;
    if (acceptKeyword("DISTINCT")) {
        distinct = true;
        sql += QLatin1String("DISTINCT ");
    } else if (!acceptKeyword("DISTINCTROW")) {
        acceptKeyword("ALL");
    }
    if (acceptKeyword("TOP")) {
        if (peek().type != JetTokenType::Number)
            failClause();
        *top = next().text;
        if (atKeyword("PERCENT"))
            failClause(); // not translated
    }
    bool aggregate = false;
    sql += selectList(topLevel, &aggregate);
    if (atKeyword("INTO")) {
        if (!topLevel)
            failClause();
        next();
        query->intoTable = name();
    }
    JetFrom from;
    if (acceptKeyword("FROM")) {
        from = fromList(jetclause::kFrom);
        sql += QLatin1String(" FROM ") + from.sql;
    }
    if (acceptKeyword("WHERE"))
        sql += QLatin1String(" WHERE ") + condition().sql;
    // Set by whatever breaks the link between a result row and one source row: an aggregate,
    // DISTINCT, GROUP BY or HAVING. The table names below are then left empty.
    bool grouped = aggregate || distinct;
    if (atKeyword("GROUP")) {
        grouped = true;
        sql += QLatin1String(" GROUP BY ") + groupBy();
    }
    if (acceptKeyword("HAVING")) {
        grouped = true;
        sql += QLatin1String(" HAVING ") + condition().sql;
    }
    if (!grouped && !from.joined && from.sources.size() == 1)
        query->singleTable = from.sources.front().table;
    const bool tablesOnly = std::all_of(from.sources.begin(), from.sources.end(),
                                        [](const JetSource& source) { return !source.table.isEmpty(); });
    // An outer join is left out because its rows may have no matching row on one side. The two
    // lists are filled in step, so the same index means the same source.
    if (!grouped && from.joined && !from.outer && tablesOnly) {
        for (const JetSource& source : from.sources) {
            query->joinTables << source.table;
            query->joinReferences << source.reference();
        }
    }
    return sql;
}

QString JetParser::selectList(bool topLevel, bool* aggregate)
{
    QStringList items;
    do {
        // continue in a do-while jumps to the loop's condition, so the comma after a star is still
        // consumed.
        if (acceptSymbol("*")) {
            items << QStringLiteral("*");
            continue;
        }
        // Looks three tokens ahead before consuming any, so that a plain T.Field still reaches
        // value() whole.
        if (atName() && peek(1).isSymbol(".") && peek(2).isSymbol("*")) {
            items << JetSqlName(next().text) + QLatin1String(".*");
            next();
            next();
            continue;
        }
        const JetSqlExpr e = value();
        *aggregate = *aggregate || e.aggregate;
        if (acceptKeyword("AS"))
            items << e.sql + QLatin1String(" AS ") + JetSqlName(name());
        else if (topLevel && !e.column)
            items << e.sql + QLatin1String(" AS ") + expressionName();
        else
            items << e.sql;
    } while (acceptSymbol(","));
    return items.join(QLatin1String(", "));
}

QString JetParser::groupBy()
{
    // The caller only looked at GROUP, so it is consumed here.
    next();
    expectKeyword("BY");
    QStringList items;
    do {
        items << jetSelectOrdered(value());
    } while (acceptSymbol(","));
    return items.join(QLatin1String(", "));
}

QString JetParser::orderBy()
{
    JetClauseScope scope(*this, jetclause::kOrderBy);
    next();
    expectKeyword("BY");
    QStringList items;
    do {
        QString item = jetSelectOrdered(value());
        if (acceptKeyword("DESC"))
            item += QLatin1String(" DESC");
        else
            acceptKeyword("ASC");
        items << item;
    } while (acceptSymbol(","));
    return items.join(QLatin1String(", "));
}

} // namespace platform::db
