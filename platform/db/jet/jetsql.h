// Jet SQL spoken over SQLite: the system's SQL texts are Jet's, and this turns them into
// SQLite statements with Jet's meaning. Values are never pasted in: a "?" outside a quoted
// literal stays a placeholder, written ?1, ?2 … in the order of the Jet text, so the caller binds
// them in that order even where the translation moves a clause (UPDATE over a join).
#pragma once

#include "platform/vb/variant/error.h"

#include <QString>
#include <QStringList>
#include <optional>

struct sqlite3;

namespace platform::db {

enum class SqlKind { Select, SelectInto, Insert, Update, Delete, Ddl };

struct SqlTranslation {
    SqlKind kind = SqlKind::Select;
    QString sql;         // the SQLite text (for SelectInto: the SELECT part only)
    QString intoTable;   // SelectInto: the table to create and fill
    bool hasOrderBy = false; // a Select without ORDER BY reads in primary-key order
    // A Select over one table (no join, grouping, DISTINCT, aggregate or UNION): its name (for
    // that order and for updatability). Insert, Update, Delete: the table written.
    QString singleTable;
    // A Select over an inner join of tables alone (no outer join, subquery in FROM, grouping,
    // DISTINCT, aggregate or UNION): its tables as written and the names its text gives them, so
    // that each row of the result stands for one row of each table.
    QStringList joinTables;
    QStringList joinReferences;
    // Update: the fields its SET assigns (Jet checks the values of those only).
    QStringList setFields;
};

// One Jet statement. DDL (CREATE / ALTER / DROP) is recognised and returned untranslated
// with kind Ddl: the database applies it through its own catalogue.
// Raises platform::Error 3000-range ("Erreur de syntaxe …") on a text it cannot read.
SqlTranslation TranslateJetSql(const QString& jet);

// A Jet criteria text (FindFirst, a WHERE fragment) as an SQLite expression; errors are
// FindFirst's 3077.
QString TranslateJetCriteria(const QString& criteria);

// Registers on a connection what the translated texts call: the JET collation, LIKE with
// Jet's wildcards, and the VB/Jet functions (IIf, Nz, Format, Left, …).
void RegisterJetFunctions(sqlite3* connection);

// A registered function that fails (a text added to a number, a division by zero…) fails the
// statement with a message carrying the VB error ("Erreur 13 : Incompatibilité de type"); this
// gives that error back from the connection's message, or nothing when SQLite wrote it.
std::optional<platform::Error> JetFunctionError(const QString& sqliteMessage);

} // namespace platform::db
