#include "platform/db/fielddefaults.h"

#include "platform/db/values.h"
#include "platform/vb/dates.h"
#include "platform/vb/error.h"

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

DefaultSpec ParseDefault(const QString& text)
{
    QString body = text.trimmed();
    if (body.startsWith(QLatin1Char('=')))
        body = body.mid(1).trimmed();
    DefaultSpec spec;
    if (body.isEmpty())
        return spec;
    const QChar first = body.front();
    if ((first == QLatin1Char('"') || first == QLatin1Char('\'')) && body.size() >= 2 && body.back() == first) {
        QString inner = body.mid(1, body.size() - 2);
        inner.replace(QString(2, first), QString(first));
        spec.kind = DefaultSpec::Kind::Value;
        spec.value = Variant(inner);
        return spec;
    }
    if (fieldDefaultsIsWord(body, {"True", "Yes", "Vrai", "Oui", "On"})) {
        spec.kind = DefaultSpec::Kind::Value;
        spec.value = Variant::Long(-1);
        return spec;
    }
    if (fieldDefaultsIsWord(body, {"False", "No", "Faux", "Non", "Off"})) {
        spec.kind = DefaultSpec::Kind::Value;
        spec.value = Variant::Long(0);
        return spec;
    }
    if (fieldDefaultsIsWord(body, {"Date()", "Date", "Today()"})) {
        spec.kind = DefaultSpec::Kind::Today;
        return spec;
    }
    if (fieldDefaultsIsWord(body, {"Now()", "Now"})) {
        spec.kind = DefaultSpec::Kind::Now;
        return spec;
    }
    bool ok = false;
    const double number = body.toDouble(&ok);
    if (ok) {
        spec.kind = DefaultSpec::Kind::Value;
        spec.value = number == std::trunc(number) && std::fabs(number) < 2147483648.0
                         ? Variant::Long(std::int32_t(number))
                         : Variant::Double(number);
    }
    return spec;
}

QByteArray DefaultDeclaration(const DefaultSpec& spec)
{
    switch (spec.kind) {
    case DefaultSpec::Kind::None:
        return {};
    case DefaultSpec::Kind::Today:
        return " DEFAULT (date('now','localtime'))";
    case DefaultSpec::Kind::Now:
        return " DEFAULT (datetime('now','localtime'))";
    case DefaultSpec::Kind::Value:
        break;
    }
    if (spec.value.isString()) {
        QByteArray literal = spec.value.text().toUtf8();
        literal.replace('\'', "''");
        return " DEFAULT '" + literal + "'";
    }
    return " DEFAULT " + QByteArray::number(spec.value.number(), 'g', 17);
}

Variant EvaluateDefault(const DefaultSpec& spec, DaoType type)
{
    try {
        switch (spec.kind) {
        case DefaultSpec::Kind::None:
            return Variant::Null();
        case DefaultSpec::Kind::Today:
            return CoerceToField(platform::Date(), type);
        case DefaultSpec::Kind::Now:
            return CoerceToField(platform::Now(), type);
        case DefaultSpec::Kind::Value:
            return CoerceToField(spec.value, type);
        }
    } catch (const Error&) {
    }
    return Variant::Null();
}

} // namespace platform::db
