/*
 * Carries arguments and results between SQLite and the VB functions. JetCallVariant is the path of
 * a call: it converts the arguments, runs the function and hands back its result or its error. An
 * error travels as message text, because SQLite's error result has no place for a VB number, and
 * JetFunctionError later reads the number out of that text.
 */
#include "platform/db/jet/jetvalues.h"

#include "platform/db/jet/jetsql.h"
#include "platform/db/values/values.h"

#include <QRegularExpression>

#include <sqlite3.h>

#include <limits>

namespace platform::db {

Variant JetValueToVariant(sqlite3_value* value)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_NULL:
        return Variant::Null();
    case SQLITE_INTEGER: {
        const sqlite3_int64 number = sqlite3_value_int64(value);
        // A whole number that fits 32 bits becomes an int, a larger one a double: 2147483647 stays
        // an int, 2147483648 does not. A double holds whole numbers exactly only up to 2^53.
        if (number >= std::numeric_limits<std::int32_t>::min() && number <= std::numeric_limits<std::int32_t>::max())
            return Variant(static_cast<int>(number));
        return Variant(static_cast<double>(number));
    }
    case SQLITE_FLOAT:
        return Variant(sqlite3_value_double(value));
    case SQLITE_BLOB: {
        const auto* bytes = static_cast<const char*>(sqlite3_value_blob(value));
        return Variant::Bytes(QByteArray(bytes, sqlite3_value_bytes(value)));
    }
    default: {
        const auto* utf8 = reinterpret_cast<const char*>(sqlite3_value_text(value));
        // Asked after sqlite3_value_text, which may convert the value to UTF-8; the size must be
        // that of the converted bytes.
        const int size = sqlite3_value_bytes(value);
        // Read from the engine's bytes: most texts are no date, which their first characters tell.
        double serial = 0;
        if (ParseStorageDate(utf8, size, &serial))
            return Variant::Date(serial);
        return Variant(QString::fromUtf8(utf8, size));
    }
    }
}

void JetResultVariant(sqlite3_context* context, const Variant& value)
{
    switch (value.type()) {
    case VbType::Null:
        sqlite3_result_null(context);
        return;
    case VbType::Boolean:
    case VbType::Byte:
    case VbType::Integer:
    case VbType::Long:
        sqlite3_result_int64(context, static_cast<sqlite3_int64>(value.number()));
        return;
    case VbType::Single:
    case VbType::Double:
    case VbType::Currency:
        sqlite3_result_double(context, value.number());
        return;
    case VbType::ByteArray:
        // SQLITE_TRANSIENT makes SQLite copy the bytes before the call returns. The Variant, like
        // the local utf8 below, does not outlive the call.
        sqlite3_result_blob(context, value.bytes().constData(), static_cast<int>(value.bytes().size()),
                            SQLITE_TRANSIENT);
        return;
    default: {
        // Empty is Jet's zero-length text (Nz of a Null without a default).
        const QString text = value.isDate() ? DateToStorage(value.dateSerial()) : value.text();
        const QByteArray utf8 = text.toUtf8();
        sqlite3_result_text(context, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
        return;
    }
    }
}

void JetResultError(sqlite3_context* context, const Error& error)
{
    // The description is put in last, so a %1 inside it is not taken for a marker.
    // JetFunctionError matches this exact wording; change both together.
    const QByteArray message = QStringLiteral("Erreur %1 : %2").arg(error.number()).arg(error.description()).toUtf8();
    sqlite3_result_error(context, message.constData(), static_cast<int>(message.size()));
}

std::optional<Error> JetFunctionError(const QString& sqliteMessage)
{
    // The dot also matches line breaks, so a description of several lines comes back whole.
    // "Erreur 13 : abc" gives number 13 and text abc.
    static const QRegularExpression shape(QStringLiteral("^Erreur (\\d+) : (.*)$"),
                                          QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = shape.match(sqliteMessage);
    if (!m.hasMatch())
        return std::nullopt;
    return Error(m.captured(1).toInt(), m.captured(2));
}

void JetCallVariant(sqlite3_context* context, int argc, sqlite3_value** argv, JetVariantFunction function,
                    bool nullIn)
{
    std::vector<Variant> args;
    args.reserve(static_cast<size_t>(argc));
    for (int i = 0; i < argc; ++i) {
        args.push_back(JetValueToVariant(argv[i]));
        // The first Null ends the call, and the arguments after it are not converted.
        if (nullIn && args.back().isNull()) {
            sqlite3_result_null(context);
            return;
        }
    }
    // No exception may cross SQLite's C frames.
    try {
        JetResultVariant(context, function(args));
    } catch (const Error& error) {
        JetResultError(context, error);
    } catch (const std::exception& other) {
        // This message lacks the "Erreur n :" form that JetResultError writes. -1 lets SQLite find
        // the length from the closing zero.
        sqlite3_result_error(context, other.what(), -1);
    }
}

} // namespace platform::db
