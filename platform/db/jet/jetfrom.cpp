// FROM clauses: tables with or without AS before their alias, comma lists, subqueries, and
// Jet's INNER / LEFT / RIGHT [OUTER] JOIN … ON with its nested parentheses
// ("FROM (A INNER JOIN B ON …) LEFT JOIN C ON …"), which SQLite reads as written.
#include "platform/db/jet/jetparser.h"

namespace platform::db {

QString JetSqlSource(const JetSource& source)
{
    return JetSqlName(source.table)
        + (source.alias.isEmpty() ? QString() : QLatin1String(" AS ") + JetSqlName(source.alias));
}

// Commas and joins alike append to the one JetFrom made here, so "A, B" and "A INNER JOIN B" both
// end with two sources and joined set.
JetFrom JetParser::fromList(JetClause clause)
{
    // Sets the error failClause() raises while the list is read; the enclosing clause comes back
    // on return.
    JetClauseScope scope(*this, clause);
    JetFrom from;
    QStringList items;
    do {
        items << fromItem(&from);
    } while (acceptSymbol(","));
    from.sql = items.join(QLatin1String(", "));
    from.joined = from.sources.size() > 1;
    return from;
}

QString JetParser::fromItem(JetFrom* from)
{
    QString sql = fromPrimary(from);
    // Joins fold to the left: each turn appends one join to the text so far, and the first token
    // that starts no join ends the item.
    for (;;) {
        QLatin1String join;
        if (acceptKeyword("INNER")) {
            join = QLatin1String(" INNER JOIN ");
        } else if (acceptKeyword("LEFT")) {
            acceptKeyword("OUTER");
            from->outer = true;
            join = QLatin1String(" LEFT JOIN ");
        } else if (acceptKeyword("RIGHT")) {
            acceptKeyword("OUTER");
            from->outer = true;
            join = QLatin1String(" RIGHT JOIN ");
        } else {
            return sql;
        }
        QString right;
        {
            // The JOIN error covers the keyword, the right-hand table and ON; the condition is
            // read after the scope has restored the outer clause.
            JetClauseScope scope(*this, jetclause::kJoin);
            expectKeyword("JOIN");
            right = fromPrimary(from);
            expectKeyword("ON");
        }
        sql += join + right + QLatin1String(" ON ") + condition().sql;
    }
}

QString JetParser::fromPrimary(JetFrom* from)
{
    const JetDepthGuard guard(*this);
    if (acceptSymbol("(")) {
        if (!atKeyword("SELECT")) {
            const QString inner = fromItem(from);
            expectSymbol(")");
            return QLatin1Char('(') + inner + QLatin1Char(')');
        }
        const QString sql = query(false).sql;
        expectSymbol(")");
        JetSource source;
        if (acceptKeyword("AS") || atName())
            source.alias = name();
        // The empty table name marks a subquery, whose own tables stay out of this list because
        // query() is not handed it.
        from->sources.push_back(source);
        return QLatin1Char('(') + sql + QLatin1Char(')')
            + (source.alias.isEmpty() ? QString() : QLatin1String(" AS ") + JetSqlName(source.alias));
    }
    JetSource source;
    source.table = name();
    // atName() refuses reserved words, so in "A LEFT JOIN B" LEFT starts a join, while in "A X" X
    // becomes the alias.
    if (acceptKeyword("AS") || atName())
        source.alias = name();
    from->sources.push_back(source);
    return JetSqlSource(source);
}

} // namespace platform::db
