/*
 * Reads a DefaultValue text into a rule and puts that rule to use in two ways. ParseDefault
 * classifies the text, DefaultDeclaration writes the rule as SQL, and EvaluateDefault computes a
 * value for a field type. Today and Now stay symbolic in the rule, so the date is taken when a row
 * is made and not when the text is parsed.
 */
#include "platform/db/tabledefs/fielddefaults.h"

#include "platform/db/values/values.h"
#include "platform/vb/dates/dates.h"
#include "platform/vb/variant/error.h"

namespace platform::db {

namespace {

bool fieldDefaultsIsWord(const QString& text, std::initializer_list<const char*> words)
{
    for (const char* word : words) {
        if (text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

DefaultRule ParseDefault(const QString& text)
{
    QString body = text.trimmed();
    if (body.startsWith(QLatin1Char('=')))
        body = body.mid(1).trimmed();
    DefaultRule rule;
    if (body.isEmpty())
        return rule;
    const QChar first = body.front();
    // Tested before the words, so a quoted 'Yes' stays a text; the size test keeps a lone quote
    // from serving as both ends. 'it''s' gives it's, and '' gives an empty text, which is a value,
    // unlike an empty body.
    if ((first == QLatin1Char('"') || first == QLatin1Char('\'')) && body.size() >= 2 && body.back() == first) {
        QString inner = body.mid(1, body.size() - 2);
        inner.replace(QString(2, first), QString(first));
        rule.kind = DefaultRule::Kind::Value;
        rule.value = Variant(inner);
        return rule;
    }
    if (fieldDefaultsIsWord(body, {"True", "Yes", "Vrai", "Oui", "On"})) {
        rule.kind = DefaultRule::Kind::Value;
        rule.value = Variant::Long(-1);
        return rule;
    }
    if (fieldDefaultsIsWord(body, {"False", "No", "Faux", "Non", "Off"})) {
        rule.kind = DefaultRule::Kind::Value;
        rule.value = Variant::Long(0);
        return rule;
    }
    if (fieldDefaultsIsWord(body, {"Date()", "Date", "Today()"})) {
        rule.kind = DefaultRule::Kind::Today;
        return rule;
    }
    if (fieldDefaultsIsWord(body, {"Now()", "Now"})) {
        rule.kind = DefaultRule::Kind::Now;
        return rule;
    }
    bool ok = false;
    const double number = body.toDouble(&ok);
    if (ok) {
        rule.kind = DefaultRule::Kind::Value;
        // 5 becomes a Long, while 2.5 and 3000000000 become a Double. The range is tested before
        // the cast, which is undefined for a number outside 32 bits.
        rule.value = number == std::trunc(number) && std::fabs(number) < 2147483648.0
                         ? Variant::Long(std::int32_t(number))
                         : Variant::Double(number);
    }
    return rule;
}

QByteArray DefaultDeclaration(const DefaultRule& rule)
{
    switch (rule.kind) {
    case DefaultRule::Kind::None:
        return {};
    case DefaultRule::Kind::Today:
        // SQLite accepts an expression as a default only in parentheses, and evaluates it for each
        // inserted row.
        return " DEFAULT (date('now','localtime'))";
    case DefaultRule::Kind::Now:
        return " DEFAULT (datetime('now','localtime'))";
    case DefaultRule::Kind::Value:
        break;
    }
    if (rule.value.isString()) {
        QByteArray literal = rule.value.text().toUtf8();
        literal.replace('\'', "''");
        return " DEFAULT '" + literal + "'";
    }
    // 17 significant digits are enough for a double to read back unchanged.
    return " DEFAULT " + QByteArray::number(rule.value.number(), 'g', 17);
}

Variant EvaluateDefault(const DefaultRule& rule, DaoType type)
{
    // An Error from the conversion is swallowed and control reaches the Null at the end.
    try {
        switch (rule.kind) {
        case DefaultRule::Kind::None:
            return Variant::Null();
        case DefaultRule::Kind::Today:
            return CoerceToField(platform::Date(), type);
        case DefaultRule::Kind::Now:
            return CoerceToField(platform::Now(), type);
        case DefaultRule::Kind::Value:
            return CoerceToField(rule.value, type);
        }
    } catch (const Error&) {
    }
    return Variant::Null();
}

} // namespace platform::db
