// Jet expressions written as SQLite, keeping Jet's meaning where the two differ:
// "=NULL" tests Null, True is -1 (so a comparison used as a value gives -1/0), text compares
// through the JET collation, LIKE takes Jet's wildcards, "+" adds or concatenates by the
// operands' kinds at run time (and adds days to dates), "/" never divides integers. Where the
// text shows two numbers, SQLite's own operators are kept.
#include "platform/db/jet/jetdateliteral.h"
#include "platform/db/jet/jetparser.h"

namespace platform::db {

namespace {

QString jetExprWrapped(const JetSqlExpr& e, int parent, bool strict)
{
    const bool weaker = strict ? e.precedence <= parent : e.precedence < parent;
    return weaker ? QLatin1Char('(') + e.sql + QLatin1Char(')') : e.sql;
}

JetSqlExpr jetExprMake(const QString& sql, JetExprKind kind, int precedence, bool aggregate)
{
    JetSqlExpr e;
    e.sql = sql;
    e.kind = kind;
    e.precedence = precedence;
    e.aggregate = aggregate;
    return e;
}

// Left-associative binary operator: a right child of the same strength keeps its parentheses.
JetSqlExpr jetExprBinary(const JetSqlExpr& l, const char* op, const JetSqlExpr& r, int precedence, JetExprKind kind)
{
    const QString sql = jetExprWrapped(l, precedence, false) + QLatin1Char(' ') + QLatin1String(op)
        + QLatin1Char(' ') + jetExprWrapped(r, precedence, true);
    return jetExprMake(sql, kind, precedence, l.aggregate || r.aggregate);
}

// AND, OR: associative, so neither side needs parentheses at its own strength.
JetSqlExpr jetExprLogical(const JetSqlExpr& l, const char* op, const JetSqlExpr& r, int precedence)
{
    const QString sql = jetExprWrapped(l, precedence, false) + QLatin1Char(' ') + QLatin1String(op)
        + QLatin1Char(' ') + jetExprWrapped(r, precedence, false);
    return jetExprMake(sql, JetExprKind::Condition, precedence, l.aggregate || r.aggregate);
}

// Jet's True is -1: a condition used as a value is negated from SQLite's 1.
JetSqlExpr jetExprValue(const JetSqlExpr& e)
{
    if (e.kind != JetExprKind::Condition)
        return e;
    return jetExprMake(QLatin1Char('-') + jetExprWrapped(e, kJetUnary, false), JetExprKind::Number, kJetUnary,
                       e.aggregate);
}

JetSqlExpr jetExprCall(const QString& function, const std::vector<JetSqlExpr>& args, JetExprKind kind)
{
    QStringList written;
    bool aggregate = false;
    for (const JetSqlExpr& arg : args) {
        written << jetExprValue(arg).sql;
        aggregate = aggregate || arg.aggregate;
    }
    return jetExprMake(function + QLatin1Char('(') + written.join(QLatin1String(", ")) + QLatin1Char(')'), kind,
                       kJetAtom, aggregate);
}

bool jetExprPlainKind(JetExprKind kind)
{
    return kind == JetExprKind::Number || kind == JetExprKind::Date || kind == JetExprKind::Condition
        || kind == JetExprKind::Null;
}

// A column compares with its own collation (JET for texts); two computed values would compare
// byte-wise, so the JET collation is named.
bool jetExprNeedsCollation(const JetSqlExpr& a, const JetSqlExpr& b)
{
    return !a.column && !b.column && !jetExprPlainKind(a.kind) && !jetExprPlainKind(b.kind);
}

JetSqlExpr jetExprCollated(const JetSqlExpr& e)
{
    return jetExprMake(jetExprWrapped(e, kJetCollate, false) + QLatin1String(" COLLATE JET"), e.kind, kJetCollate,
                       e.aggregate);
}

JetSqlExpr jetExprIsNull(const JetSqlExpr& e, bool negated)
{
    return jetExprMake(jetExprWrapped(e, kJetEquality, true)
                           + (negated ? QLatin1String(" IS NOT NULL") : QLatin1String(" IS NULL")),
                       JetExprKind::Condition, kJetEquality, e.aggregate);
}

JetExprKind jetExprSumKind(JetExprKind a, JetExprKind b)
{
    if ((a == JetExprKind::Date && b == JetExprKind::Number) || (a == JetExprKind::Number && b == JetExprKind::Date))
        return JetExprKind::Date;
    return JetExprKind::Unknown;
}

JetExprKind jetExprDifferenceKind(JetExprKind a, JetExprKind b)
{
    if (a == JetExprKind::Date && b == JetExprKind::Number)
        return JetExprKind::Date;
    if (a == JetExprKind::Date && b == JetExprKind::Date)
        return JetExprKind::Number;
    return JetExprKind::Unknown;
}

} // namespace

JetSqlExpr JetParser::value()
{
    return jetExprValue(topExpression());
}

JetSqlExpr JetParser::condition()
{
    return topExpression();
}

JetSqlExpr JetParser::topExpression()
{
    const int saved = expressionStart_;
    expressionStart_ = peek().start;
    const JetSqlExpr e = orExpr();
    // Two operands in a row ("A=1 B=2") lack an operator between them.
    const JetToken& after = peek();
    const bool ends = after.type == JetTokenType::End || after.isSymbol(";") || after.isSymbol(")")
        || after.isSymbol(",") || (after.type == JetTokenType::Word && !atName());
    if (!ends)
        failExpression();
    expressionStart_ = saved;
    return e;
}

JetSqlExpr JetParser::orExpr()
{
    JetSqlExpr left = andExpr();
    while (acceptKeyword("OR"))
        left = jetExprLogical(left, "OR", andExpr(), kJetOr);
    return left;
}

JetSqlExpr JetParser::andExpr()
{
    JetSqlExpr left = notExpr();
    while (acceptKeyword("AND"))
        left = jetExprLogical(left, "AND", notExpr(), kJetAnd);
    return left;
}

JetSqlExpr JetParser::notExpr()
{
    const JetDepthGuard guard(*this);
    if (!acceptKeyword("NOT"))
        return comparison();
    const JetSqlExpr operand = notExpr();
    return jetExprMake(QLatin1String("NOT ") + jetExprWrapped(operand, kJetNot, false), JetExprKind::Condition, kJetNot,
                       operand.aggregate);
}

JetSqlExpr JetParser::comparison()
{
    return comparisonTail(concatenation());
}

JetSqlExpr JetParser::comparisonTail(JetSqlExpr left)
{
    static const char* const operators[] = {"=", "<>", "<", ">", "<=", ">="};
    for (;;) {
        const char* op = nullptr;
        for (const char* candidate : operators) {
            if (atSymbol(candidate))
                op = candidate;
        }
        if (op) {
            next();
            const JetSqlExpr right = concatenation();
            const bool equality = QLatin1String(op) == QLatin1String("=") || QLatin1String(op) == QLatin1String("<>");
            if (equality && (right.kind == JetExprKind::Null || left.kind == JetExprKind::Null)) {
                // Jet's "=NULL" and "<>NULL" test whether the value is Null.
                left = jetExprIsNull(right.kind == JetExprKind::Null ? left : right, op[0] == '<');
                continue;
            }
            const JetSqlExpr l = jetExprValue(left);
            JetSqlExpr r = jetExprValue(right);
            if (jetExprNeedsCollation(l, r))
                r = jetExprCollated(r);
            left = jetExprBinary(l, op, r, equality ? kJetEquality : kJetCompare, JetExprKind::Condition);
            continue;
        }
        if (acceptKeyword("IS")) {
            const bool negated = acceptKeyword("NOT");
            if (!acceptKeyword("NULL"))
                failExpression();
            left = jetExprIsNull(left, negated);
            continue;
        }
        const bool negated = atKeyword("NOT")
            && (atKeyword("LIKE", 1) || atKeyword("IN", 1) || atKeyword("BETWEEN", 1));
        if (negated)
            next();
        const JetSqlExpr subject = jetExprValue(left);
        if (acceptKeyword("LIKE")) {
            const JetSqlExpr pattern = concatenation();
            const JetSqlExpr match =
                jetExprCall(QStringLiteral("JET_LIKE"), {subject, pattern}, JetExprKind::Condition);
            left = negated
                ? jetExprMake(QLatin1String("NOT ") + match.sql, JetExprKind::Condition, kJetNot, match.aggregate)
                : match;
            continue;
        }
        if (acceptKeyword("IN")) {
            left = inList(subject, negated);
            continue;
        }
        if (acceptKeyword("BETWEEN")) {
            left = between(subject, negated);
            continue;
        }
        return left;
    }
}

JetSqlExpr JetParser::inList(JetSqlExpr subject, bool negated)
{
    if (!acceptSymbol("("))
        failExpression();
    QString list;
    bool aggregate = subject.aggregate;
    bool textual = true;
    if (atKeyword("SELECT")) {
        list = query(false).sql;
    } else {
        QStringList items;
        do {
            const JetSqlExpr item = jetExprValue(orExpr());
            items << item.sql;
            aggregate = aggregate || item.aggregate;
            textual = textual && !jetExprPlainKind(item.kind);
        } while (acceptSymbol(","));
        list = items.join(QLatin1String(", "));
    }
    if (!acceptSymbol(")"))
        failExpression();
    // IN compares with the collation of its left side.
    if (!subject.column && !jetExprPlainKind(subject.kind) && textual)
        subject = jetExprCollated(subject);
    return jetExprMake(jetExprWrapped(subject, kJetEquality, true)
                           + (negated ? QLatin1String(" NOT IN (") : QLatin1String(" IN (")) + list + QLatin1Char(')'),
                       JetExprKind::Condition, kJetEquality, aggregate);
}

JetSqlExpr JetParser::between(JetSqlExpr subject, bool negated)
{
    const JetSqlExpr low = jetExprValue(concatenation());
    if (!acceptKeyword("AND"))
        failExpression();
    const JetSqlExpr high = jetExprValue(concatenation());
    if (jetExprNeedsCollation(subject, low) && jetExprNeedsCollation(subject, high))
        subject = jetExprCollated(subject);
    return jetExprMake(jetExprWrapped(subject, kJetEquality, true)
                           + (negated ? QLatin1String(" NOT BETWEEN ") : QLatin1String(" BETWEEN "))
                           + jetExprWrapped(low, kJetEquality, true) + QLatin1String(" AND ")
                           + jetExprWrapped(high, kJetEquality, true),
                       JetExprKind::Condition, kJetEquality, subject.aggregate || low.aggregate || high.aggregate);
}

JetSqlExpr JetParser::concatenation()
{
    JetSqlExpr left = additive();
    while (acceptSymbol("&")) {
        const JetSqlExpr right = additive();
        left = jetExprCall(QStringLiteral("JET_CONCAT"), {left, right}, JetExprKind::Text);
    }
    return left;
}

JetSqlExpr JetParser::additive()
{
    JetSqlExpr left = modulo();
    for (;;) {
        const bool plus = atSymbol("+");
        if (!plus && !atSymbol("-"))
            return left;
        next();
        const JetSqlExpr l = jetExprValue(left);
        const JetSqlExpr r = jetExprValue(modulo());
        const bool numbers = l.kind == JetExprKind::Number && r.kind == JetExprKind::Number;
        if (numbers)
            left = jetExprBinary(l, plus ? "+" : "-", r, kJetAdd, JetExprKind::Number);
        else if (plus && l.kind == JetExprKind::Text && r.kind == JetExprKind::Text)
            left = jetExprBinary(l, "||", r, kJetConcat, JetExprKind::Text); // Null propagates, as with Jet's +
        else if (plus)
            left = jetExprCall(QStringLiteral("JET_ADD"), {l, r}, jetExprSumKind(l.kind, r.kind));
        else
            left = jetExprCall(QStringLiteral("JET_SUB"), {l, r}, jetExprDifferenceKind(l.kind, r.kind));
    }
}

JetSqlExpr JetParser::modulo()
{
    JetSqlExpr left = integerDivision();
    while (acceptKeyword("MOD"))
        left = jetExprCall(QStringLiteral("JET_MOD"), {left, integerDivision()}, JetExprKind::Number);
    return left;
}

JetSqlExpr JetParser::integerDivision()
{
    JetSqlExpr left = multiplicative();
    while (acceptSymbol("\\"))
        left = jetExprCall(QStringLiteral("JET_INTDIV"), {left, multiplicative()}, JetExprKind::Number);
    return left;
}

JetSqlExpr JetParser::multiplicative()
{
    JetSqlExpr left = unary();
    for (;;) {
        if (acceptSymbol("*")) {
            const JetSqlExpr l = jetExprValue(left);
            const JetSqlExpr r = jetExprValue(unary());
            // A text factor is read as the workstation reads numbers ("1,5"), as "+" does.
            left = l.kind == JetExprKind::Number && r.kind == JetExprKind::Number
                ? jetExprBinary(l, "*", r, kJetMul, JetExprKind::Number)
                : jetExprCall(QStringLiteral("JET_MUL"), {l, r}, JetExprKind::Number);
        } else if (acceptSymbol("/"))
            left = jetExprCall(QStringLiteral("JET_DIV"), {left, unary()}, JetExprKind::Number);
        else
            return left;
    }
}

JetSqlExpr JetParser::unary()
{
    const JetDepthGuard guard(*this);
    if (acceptSymbol("+"))
        return unary();
    if (!acceptSymbol("-"))
        return power();
    const JetSqlExpr operand = jetExprValue(unary());
    // "--" would open an SQL comment.
    const bool wrap = operand.precedence < kJetUnary || operand.sql.startsWith(QLatin1Char('-'));
    return jetExprMake(QLatin1Char('-') + (wrap ? QLatin1Char('(') + operand.sql + QLatin1Char(')') : operand.sql),
                       operand.kind == JetExprKind::Number ? JetExprKind::Number : JetExprKind::Unknown, kJetUnary,
                       operand.aggregate);
}

JetSqlExpr JetParser::power()
{
    JetSqlExpr left = primary();
    while (acceptSymbol("^")) {
        const JetSqlExpr exponent = atSymbol("-") || atSymbol("+") ? unary() : primary();
        left = jetExprCall(QStringLiteral("JET_POWER"), {left, exponent}, JetExprKind::Number);
    }
    return left;
}

JetSqlExpr JetParser::primary()
{
    const JetDepthGuard guard(*this);
    const JetToken& token = peek();
    switch (token.type) {
    case JetTokenType::Number:
        return jetExprMake(next().text, JetExprKind::Number, kJetAtom, false);
    case JetTokenType::String:
        return jetExprMake(JetSqlText(next().text), JetExprKind::Text, kJetAtom, false);
    case JetTokenType::Date: {
        QString storage;
        if (!JetDateLiteralToStorage(token.text, &storage)) {
            if (criteriaMode_)
                fail(3077, QStringLiteral("Erreur de syntaxe dans la date dans l'expression."));
            fail(3075, QStringLiteral("Erreur de syntaxe dans la date dans l'expression '%1'.")
                           .arg(text_.mid(expressionStart_, token.end - expressionStart_).trimmed()));
        }
        next();
        return jetExprMake(JetSqlText(storage), JetExprKind::Date, kJetAtom, false);
    }
    case JetTokenType::Placeholder:
        next();
        return jetExprMake(placeholder(), JetExprKind::Unknown, kJetAtom, false);
    case JetTokenType::BracketName:
        return nameOrCall();
    case JetTokenType::Symbol:
        if (acceptSymbol("(")) {
            if (atKeyword("SELECT"))
                return subquery();
            const JetSqlExpr inner = orExpr();
            if (!acceptSymbol(")"))
                failExpression();
            return inner;
        }
        break;
    case JetTokenType::Word:
        if (acceptKeyword("NULL"))
            return jetExprMake(QStringLiteral("NULL"), JetExprKind::Null, kJetAtom, false);
        // Jet's Yes/No constants are left out: the system has fields named NO.
        if (acceptKeyword("TRUE"))
            return jetExprMake(QStringLiteral("-1"), JetExprKind::Number, kJetAtom, false);
        if (acceptKeyword("FALSE"))
            return jetExprMake(QStringLiteral("0"), JetExprKind::Number, kJetAtom, false);
        if (acceptKeyword("EXISTS")) {
            if (!acceptSymbol("(") || !atKeyword("SELECT"))
                failExpression();
            const JetSqlExpr inner = subquery();
            return jetExprMake(QLatin1String("EXISTS ") + inner.sql, JetExprKind::Condition, kJetAtom, false);
        }
        // LEFT and RIGHT shape joins, but before "(" they are Jet's functions.
        if (atName() || ((atKeyword("LEFT") || atKeyword("RIGHT")) && peek(1).isSymbol("(")))
            return nameOrCall();
        break;
    default:
        break;
    }
    failExpression();
}

JetSqlExpr JetParser::subquery()
{
    const Query q = query(false);
    if (!acceptSymbol(")"))
        failExpression();
    return jetExprMake(QLatin1Char('(') + q.sql + QLatin1Char(')'), JetExprKind::Unknown, kJetAtom, false);
}

JetSqlExpr JetParser::nameOrCall()
{
    const JetToken first = next();
    if (first.type == JetTokenType::Word && atSymbol("("))
        return call(first.text, first.start);
    QString sql = JetSqlName(first.text);
    // Jet writes TABLE.FIELD, and TABLE!FIELD as well.
    if ((atSymbol(".") || atSymbol("!"))
        && (peek(1).type == JetTokenType::Word || peek(1).type == JetTokenType::BracketName)) {
        next();
        sql += QLatin1Char('.') + JetSqlName(next().text);
    }
    JetSqlExpr e = jetExprMake(sql, JetExprKind::Unknown, kJetAtom, false);
    e.column = true;
    return e;
}

std::vector<JetSqlExpr> JetParser::arguments()
{
    std::vector<JetSqlExpr> args;
    if (!acceptSymbol("("))
        failExpression();
    if (acceptSymbol(")"))
        return args;
    do {
        args.push_back(orExpr());
    } while (acceptSymbol(","));
    if (!acceptSymbol(")"))
        failExpression();
    return args;
}

JetSqlExpr JetParser::call(const QString& name, int nameStart)
{
    QString upper = name.toUpper();
    if (upper.endsWith(QLatin1Char('$')))
        upper.chop(1);
    static const char* const aggregates[] = {"COUNT", "SUM", "AVG", "MIN", "MAX", "FIRST", "LAST"};
    for (const char* aggregate : aggregates) {
        if (upper == QLatin1String(aggregate))
            return aggregateCall(upper);
    }
    const JetFunction* function = FindJetFunction(upper);
    const bool special = upper == QLatin1String("IIF") || upper == QLatin1String("ISNULL");
    if (!function && !special) {
        fail(3085, QStringLiteral("Fonction '%1' non définie dans l'expression.").arg(name));
    }
    const std::vector<JetSqlExpr> args = arguments();
    const int count = static_cast<int>(args.size());
    const int minArgs = special ? (upper == QLatin1String("IIF") ? 3 : 1) : function->minArgs;
    const int maxArgs = special ? minArgs : function->maxArgs;
    if (count < minArgs || count > maxArgs) {
        const int end = tokens_[pos_ - 1].end;
        fail(3075, QStringLiteral("Nombre d'arguments incorrect utilisé avec la fonction dans l'expression '%1'.")
                       .arg(text_.mid(nameStart, end - nameStart)));
    }
    if (upper == QLatin1String("ISNULL"))
        return jetExprIsNull(jetExprValue(args[0]), false);
    if (upper == QLatin1String("IIF")) {
        // A CASE evaluates only the branch taken, and a Null condition takes the False one, as Jet.
        const JetSqlExpr yes = jetExprValue(args[1]);
        const JetSqlExpr no = jetExprValue(args[2]);
        const JetExprKind kind = yes.kind == no.kind ? yes.kind
            : yes.kind == JetExprKind::Null         ? no.kind
            : no.kind == JetExprKind::Null          ? yes.kind
                                                    : JetExprKind::Unknown;
        return jetExprMake(QLatin1String("CASE WHEN ") + args[0].sql + QLatin1String(" THEN ") + yes.sql
                               + QLatin1String(" ELSE ") + no.sql + QLatin1String(" END"),
                           kind, kJetAtom, args[0].aggregate || yes.aggregate || no.aggregate);
    }
    return jetExprCall(JetSqliteName(*function), args, function->result);
}

JetSqlExpr JetParser::aggregateCall(const QString& upperName)
{
    if (!acceptSymbol("("))
        failExpression();
    JetSqlExpr result;
    if (upperName == QLatin1String("COUNT") && acceptSymbol("*")) {
        result = jetExprMake(QStringLiteral("COUNT(*)"), JetExprKind::Number, kJetAtom, true);
    } else {
        const bool distinct = acceptKeyword("DISTINCT");
        const JetSqlExpr arg = jetExprValue(orExpr());
        const bool firstOrLast = upperName == QLatin1String("FIRST") || upperName == QLatin1String("LAST");
        const bool counting = upperName == QLatin1String("COUNT") || upperName == QLatin1String("SUM")
            || upperName == QLatin1String("AVG");
        const QString sql = (firstOrLast ? QLatin1String("JET_") : QLatin1String()) + upperName + QLatin1Char('(')
            + (distinct ? QLatin1String("DISTINCT ") : QLatin1String()) + arg.sql + QLatin1Char(')');
        result = jetExprMake(sql, counting ? JetExprKind::Number : arg.kind, kJetAtom, true);
    }
    if (!acceptSymbol(")"))
        failExpression();
    return result;
}

} // namespace platform::db
