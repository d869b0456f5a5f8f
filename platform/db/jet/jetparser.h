// The reader behind TranslateJetSql: a recursive descent over Jet's grammar that writes the
// SQLite text as it goes. One class, its parts in separate files: jetparser.cpp (tokens,
// errors, statements), jetexpression.cpp, jetselect.cpp, jetfrom.cpp, jetactions.cpp.
#pragma once

#include "platform/db/jet/jetfunctioncatalog.h"
#include "platform/db/jet/jetsql.h"
#include "platform/db/jet/jettokens.h"

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace platform::db {

// How tightly SQLite binds the top operator of a written expression; a child weaker than its
// parent is put in parentheses, so the output never depends on the two grammars agreeing.
enum JetSqlPrecedence : int {
    kJetOr = 1,
    kJetAnd,
    kJetNot,
    kJetEquality, // = <> IS IN LIKE BETWEEN
    kJetCompare,  // < <= > >=
    kJetAdd,
    kJetMul,
    kJetConcat,   // ||
    kJetUnary,
    kJetCollate,
    kJetAtom,
};

struct JetSqlExpr {
    QString sql;
    JetExprKind kind = JetExprKind::Unknown;
    int precedence = kJetAtom;
    bool column = false;    // a plain column reference: compares with its declared collation
    bool aggregate = false; // calls an aggregate of this query level
};

// One table (or subquery) of a FROM clause.
struct JetSource {
    QString table; // as written, empty for a subquery
    QString alias;
    QString reference() const { return alias.isEmpty() ? table : alias; }
};

struct JetFrom {
    QString sql;
    std::vector<JetSource> sources;
    bool joined = false; // more than one source, by JOIN or by comma
    bool outer = false;  // a LEFT or RIGHT join among them
};

// The error Jet gives for a malformed clause (FROM, ORDER BY, UPDATE …).
struct JetClause {
    int number;
    const char* message;
};

class JetParser {
public:
    explicit JetParser(const QString& text);

    SqlTranslation statement();
    QString criteria();

private:
    friend class JetClauseScope;
    friend class JetDepthGuard;

    struct Query {
        QString sql;
        QString intoTable;
        bool hasOrderBy = false;
        QString singleTable;
        QStringList joinTables;
        QStringList joinReferences;
    };

    // Tokens and errors (jetparser.cpp).
    const JetToken& peek(int ahead = 0) const;
    const JetToken& next();
    bool atKeyword(const char* keyword, int ahead = 0) const;
    bool acceptKeyword(const char* keyword);
    void expectKeyword(const char* keyword);
    bool atSymbol(const char* symbol) const;
    bool acceptSymbol(const char* symbol);
    void expectSymbol(const char* symbol);
    bool atName() const;
    QString name();
    bool atClauseEnd() const;
    [[noreturn]] void fail(int number, const QString& message) const;
    [[noreturn]] void failClause() const;
    [[noreturn]] void failExpression() const;
    QString placeholder();
    QString expressionName();

    // Expressions (jetexpression.cpp). value() and condition() read a whole expression.
    JetSqlExpr value();
    JetSqlExpr condition();
    JetSqlExpr topExpression();
    JetSqlExpr orExpr();
    JetSqlExpr andExpr();
    JetSqlExpr notExpr();
    JetSqlExpr comparison();
    JetSqlExpr comparisonTail(JetSqlExpr left);
    JetSqlExpr inList(JetSqlExpr subject, bool negated);
    JetSqlExpr between(JetSqlExpr subject, bool negated);
    JetSqlExpr concatenation();
    JetSqlExpr additive();
    JetSqlExpr modulo();
    JetSqlExpr integerDivision();
    JetSqlExpr multiplicative();
    JetSqlExpr unary();
    JetSqlExpr power();
    JetSqlExpr primary();
    JetSqlExpr nameOrCall();
    JetSqlExpr call(const QString& name, int nameStart);
    JetSqlExpr aggregateCall(const QString& upperName);
    std::vector<JetSqlExpr> arguments();
    JetSqlExpr subquery();

    // Queries (jetselect.cpp).
    Query query(bool topLevel);
    QString selectCore(bool topLevel, Query* query, QString* top);
    QString selectList(bool topLevel, bool* aggregate);
    QString groupBy();
    QString orderBy();

    // FROM clauses (jetfrom.cpp); clause gives the error of a malformed list of tables.
    JetFrom fromList(JetClause clause);
    QString fromItem(JetFrom* from);
    QString fromPrimary(JetFrom* from);

    // Action queries (jetactions.cpp).
    SqlTranslation insertStatement();
    SqlTranslation updateStatement();
    SqlTranslation deleteStatement();
    std::pair<QString, QString> qualifiedColumn(); // (qualifier or empty, column)

    QString text_;
    std::vector<JetToken> tokens_;
    size_t pos_ = 0;
    bool criteriaMode_ = false;
    JetClause clause_;
    int expressionStart_ = 0; // source offset of the expression being read, quoted in errors
    int placeholders_ = 0;
    int expressionNames_ = 0;
    int depth_ = 0;
};

// Sets the clause whose error a malformed text gets, for as long as the scope lives.
class JetClauseScope {
public:
    JetClauseScope(JetParser& parser, JetClause clause) : parser_(parser), saved_(parser.clause_)
    {
        parser.clause_ = clause;
    }
    ~JetClauseScope() { parser_.clause_ = saved_; }
    JetClauseScope(const JetClauseScope&) = delete;
    JetClauseScope& operator=(const JetClauseScope&) = delete;

private:
    JetParser& parser_;
    JetClause saved_;
};

// Counts the nesting of parentheses, NOT and signs while it lives, so a pathological text fails
// as Jet's "too complex" rather than exhausting the stack.
class JetDepthGuard {
public:
    explicit JetDepthGuard(JetParser& parser);
    ~JetDepthGuard() { --parser_.depth_; }
    JetDepthGuard(const JetDepthGuard&) = delete;
    JetDepthGuard& operator=(const JetDepthGuard&) = delete;

private:
    JetParser& parser_;
};

// A name as SQLite must read it: bare when it can be, else in brackets (which SQLite, unlike
// double quotes, never mistakes for a text when the name is unknown).
QString JetSqlName(const QString& name);
// A table of a FROM clause as SQLite reads it: its name, then AS and its alias if it has one.
QString JetSqlSource(const JetSource& source);
// A text as an SQLite literal.
QString JetSqlText(const QString& text);

// Jet's texts of the clause errors.
namespace jetclause {
inline constexpr JetClause kStatement{3129,
    "Instruction SQL non valide ; 'DELETE', 'INSERT', 'PROCEDURE', 'SELECT' ou 'UPDATE' attendu."};
inline constexpr JetClause kSelect{3141,
    "L'instruction SELECT contient un mot réservé ou un nom d'argument mal orthographié ou manquant, "
    "ou la ponctuation est incorrecte."};
inline constexpr JetClause kFrom{3131, "Erreur de syntaxe dans la clause FROM."};
inline constexpr JetClause kJoin{3135, "Erreur de syntaxe dans l'opération JOIN."};
inline constexpr JetClause kOrderBy{3138, "Erreur de syntaxe dans la clause ORDER BY."};
inline constexpr JetClause kInsert{3134, "Erreur de syntaxe dans l'instruction INSERT INTO."};
inline constexpr JetClause kUpdate{3144, "Erreur de syntaxe dans l'instruction UPDATE."};
inline constexpr JetClause kDelete{3128, "Spécifiez la table contenant les enregistrements à supprimer."};
inline constexpr JetClause kTrailing{3142, "Caractères trouvés après la fin de l'instruction SQL."};
} // namespace jetclause

} // namespace platform::db
