/*
 * Provides the token cursor, the quoting of names and texts, the choice of error and the two entry
 * points of the translation. TranslateJetSql and TranslateJetCriteria each build a parser for one
 * text, then statement() or criteria() reads it and returns the SQLite form. The accept, expect
 * and name methods all advance one shared position through next(), while clause_ holds the error
 * that failClause() raises. Failures leave as a thrown Error, so a caller gets a whole translation
 * or none.
 */
#include "platform/db/jet/jetparser.h"

#include "platform/vb/variant/error.h"

#include <QHash>
#include <sqlite3.h>

namespace platform::db {

namespace {

// Words that shape the grammar, so a bare one is never taken for a name. Other Jet reserved
// words (DATE, USER, TABLE, INDEX …) are names in the system's texts and stay names.
bool jetParserReserved(const JetToken& token)
{
    static const char* const reserved[] = {
        "SELECT", "FROM", "WHERE", "ORDER", "GROUP", "HAVING", "BY", "SET", "VALUES", "INTO", "ON",
        "JOIN", "INNER", "LEFT", "RIGHT", "OUTER", "UNION", "AND", "OR", "NOT", "AS", "LIKE", "IN",
        "BETWEEN", "IS", "MOD", "XOR", "EQV", "IMP", "ASC", "DESC", "DISTINCT", "DISTINCTROW", "TOP",
        "INSERT", "UPDATE", "DELETE", "EXISTS",
    };
    for (const char* word : reserved) {
        if (token.isKeyword(word))
            return true;
    }
    return false;
}

bool jetParserPlainName(const QString& name)
{
    if (name.isEmpty())
        return false;
    for (int i = 0; i < name.size(); ++i) {
        const char16_t c = name.at(i).unicode();
        const bool letter = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
        // Digits count only after the first character: T1 is plain, while 1T and any name with an
        // accent or a space must be quoted.
        if (!letter && !(i > 0 && c >= u'0' && c <= u'9'))
            return false;
    }
    const QByteArray utf8 = name.toUtf8();
    // A nonzero answer means SQLite keeps the word for itself, so a table called INDEX is written
    // [INDEX].
    return sqlite3_keyword_check(utf8.constData(), static_cast<int>(utf8.size())) == 0;
}

} // namespace

QString JetSqlName(const QString& name)
{
    if (jetParserPlainName(name))
        return name;
    if (!name.contains(QLatin1Char(']')))
        return QLatin1Char('[') + name + QLatin1Char(']');
    // SQLite has no escape for "]" inside brackets, so such a name takes double quotes with its
    // inner quotes doubled: a]"b becomes "a]""b".
    QString doubled = name;
    doubled.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + doubled + QLatin1Char('"');
}

QString JetSqlText(const QString& text)
{
    QString doubled = text;
    // A doubled quote stays inside the literal: l'an becomes 'l''an'.
    doubled.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + doubled + QLatin1Char('\'');
}

JetDepthGuard::JetDepthGuard(JetParser& parser) : parser_(parser)
{
    // Far beyond any text of the system, well within the stack.
    constexpr int kJetMaxDepth = 300;
    // Level 300 still passes and level 301 fails. The matching decrement is in the guard's
    // destructor, so depth_ counts open levels, not levels seen in total.
    if (++parser.depth_ > kJetMaxDepth)
        parser.fail(3360, QStringLiteral("Requête trop complexe."));
}

JetParser::JetParser(const QString& text)
    : text_(text), tokens_(TokenizeJet(text)), clause_(jetclause::kStatement)
{
}

const JetToken& JetParser::peek(int ahead) const
{
    // Looking past the end gives the last token again, so callers need no bounds check. The token
    // list must not be empty, since size() - 1 would wrap around.
    const size_t at = std::min(pos_ + static_cast<size_t>(ahead), tokens_.size() - 1);
    return tokens_[at];
}

const JetToken& JetParser::next()
{
    const JetToken& token = peek();
    // The position stops on the last token, so calling next() there returns that token each time.
    if (pos_ + 1 < tokens_.size())
        ++pos_;
    return token;
}

bool JetParser::atKeyword(const char* keyword, int ahead) const
{
    return peek(ahead).isKeyword(keyword);
}

bool JetParser::acceptKeyword(const char* keyword)
{
    if (!atKeyword(keyword))
        return false;
    next();
    return true;
}

void JetParser::expectKeyword(const char* keyword)
{
    if (!acceptKeyword(keyword))
        failClause();
}

bool JetParser::atSymbol(const char* symbol) const
{
    return peek().isSymbol(symbol);
}

bool JetParser::acceptSymbol(const char* symbol)
{
    if (!atSymbol(symbol))
        return false;
    next();
    return true;
}

void JetParser::expectSymbol(const char* symbol)
{
    if (!acceptSymbol(symbol))
        failClause();
}

bool JetParser::atName() const
{
    const JetToken& token = peek();
    // Brackets lift the reservation: [ORDER] is a name, a bare ORDER is not.
    return token.type == JetTokenType::BracketName || (token.type == JetTokenType::Word && !jetParserReserved(token));
}

QString JetParser::name()
{
    if (!atName())
        failClause();
    return next().text;
}

bool JetParser::atClauseEnd() const
{
    // A closing parenthesis counts as an end because a subquery's last clause stops there.
    return peek().type == JetTokenType::End || atSymbol(";") || atSymbol(")");
}

void JetParser::fail(int number, const QString& message) const
{
    const JetToken& token = peek();
    // An unterminated bracket, date or text at the current token overrides the error the caller
    // asked for, since it is the nearer cause.
    if (token.type == JetTokenType::Unterminated && token.text == QLatin1String("[")) {
        throw Error(3126, QStringLiteral("Nom entre crochets non valide '%1'.").arg(text_.mid(token.start).trimmed()));
    }
    if (token.type == JetTokenType::Unterminated) {
        const QString what =
            token.text == QLatin1String("#") ? QStringLiteral("la date") : QStringLiteral("la chaîne");
        // Criteria errors carry their own number and leave out the quoted expression.
        if (criteriaMode_)
            throw Error(3077, QStringLiteral("Erreur de syntaxe dans %1 dans l'expression.").arg(what));
        throw Error(3075, QStringLiteral("Erreur de syntaxe dans %1 dans l'expression '%2'.")
                              .arg(what, text_.mid(expressionStart_).trimmed()));
    }
    throw Error(number, message);
}

void JetParser::failClause() const
{
    fail(clause_.number, QString::fromUtf8(clause_.message));
}

void JetParser::failExpression() const
{
    if (criteriaMode_)
        fail(3077, QStringLiteral("Erreur de syntaxe (opérateur absent) dans l'expression."));
    const JetToken& token = peek();
    // The quote runs from the start of the expression through the token that stopped the reading:
    // "a = 1 2" stopped at 2 is quoted whole, without the text after it.
    const int end = token.type == JetTokenType::End ? static_cast<int>(text_.size()) : token.end;
    // The clamp to zero keeps mid() from getting a negative length, which Qt takes as "up to the
    // end of the text".
    const QString quoted = text_.mid(expressionStart_, std::max(0, end - expressionStart_)).trimmed();
    if (quoted.isEmpty())
        failClause(); // nothing where an expression belongs: the clause is what is wrong
    fail(3075, QStringLiteral("Erreur de syntaxe (opérateur absent) dans l'expression '%1'.").arg(quoted));
}

QString JetParser::placeholder()
{
    // Numbered, so a translation that moves a clause still binds the values in Jet's order.
    return QStringLiteral("?%1").arg(++placeholders_);
}

QString JetParser::expressionName()
{
    // Jet's names for unnamed columns of a query.
    return QStringLiteral("Expr%1").arg(1000 + expressionNames_++);
}

SqlTranslation JetParser::statement()
{
    SqlTranslation result;
    // Data definition passes through word for word; nothing after the first keyword is checked
    // here.
    if (atKeyword("CREATE") || atKeyword("ALTER") || atKeyword("DROP")) {
        result.kind = SqlKind::Ddl;
        result.sql = text_;
        return result;
    }
    if (atKeyword("SELECT")) {
        const Query q = query(true);
        result.kind = q.intoTable.isEmpty() ? SqlKind::Select : SqlKind::SelectInto;
        result.sql = q.sql;
        result.intoTable = q.intoTable;
        result.hasOrderBy = q.hasOrderBy;
        result.singleTable = q.singleTable;
        result.joinTables = q.joinTables;
        result.joinReferences = q.joinReferences;
    } else if (atKeyword("INSERT")) {
        result = insertStatement();
    } else if (atKeyword("UPDATE")) {
        result = updateStatement();
    } else if (atKeyword("DELETE")) {
        result = deleteStatement();
    } else {
        failClause();
    }
    // One closing semicolon is allowed. In "SELECT 1; SELECT 2" the second SELECT remains and
    // raises the trailing-characters error.
    acceptSymbol(";");
    if (peek().type != JetTokenType::End) {
        JetClauseScope scope(*this, jetclause::kTrailing);
        failClause();
    }
    return result;
}

QString JetParser::criteria()
{
    // Set before any reading, because fail() and failExpression() pick their messages by it.
    criteriaMode_ = true;
    const JetSqlExpr e = condition();
    // Unlike a statement, a criteria may not end in a semicolon: any token left over is an error.
    if (peek().type != JetTokenType::End)
        failExpression();
    return e.sql;
}

SqlTranslation TranslateJetSql(const QString& jet)
{
    // Routines run the same texts again and again (an INSERT per row, an UPDATE per account):
    // each is read once. The translation depends on the text alone.
    constexpr qsizetype kKeptTranslations = 512;
    // Each thread keeps its own table, so no lock is needed. The key is the exact text, so a
    // change of spacing or case makes a new entry.
    thread_local QHash<QString, SqlTranslation> translated;
    const auto found = translated.constFind(jet);
    if (found != translated.constEnd())
        return *found;
    JetParser parser(jet);
    // A malformed text throws here, before the insert, so failures are not kept and the text is
    // parsed again next time.
    SqlTranslation translation = parser.statement();
    // At 512 entries the whole table is emptied before the new one goes in, which bounds memory
    // without tracking use.
    if (translated.size() >= kKeptTranslations)
        translated.clear();
    translated.insert(jet, translation);
    return translation;
}

QString TranslateJetCriteria(const QString& criteria)
{
    JetParser parser(criteria);
    return parser.criteria();
}

} // namespace platform::db
