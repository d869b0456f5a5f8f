#include "core/users/passwordhash.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QStringList>
#include <algorithm>
#include <optional>

namespace kvb {

namespace {

const QString passwordhashScheme = QStringLiteral("pbkdf2-sha256");
const QString passwordhashFamily = QStringLiteral("pbkdf2-");
constexpr int passwordhashSaltBytes = 16;
// A stored count beyond this is not ours: refusing it keeps a tampered value from stalling the
// login.
constexpr int passwordhashMaxIterations = 10'000'000;

// PBKDF2 with HMAC-SHA256, one block: exactly the 32 bytes of the hash we keep.
QByteArray passwordhashDerive(const QByteArray& password, const QByteArray& salt, int iterations)
{
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password);
    mac.addData(salt);
    mac.addData(QByteArray::fromRawData("\0\0\0\1", 4));
    QByteArray u = mac.result();
    QByteArray derived = u;
    for (int round = 1; round < iterations; ++round) {
        mac.reset();
        mac.addData(u);
        u = mac.result();
        for (qsizetype i = 0; i < derived.size(); ++i)
            derived[i] = static_cast<char>(derived[i] ^ u[i]);
    }
    return derived;
}

struct PasswordhashParts {
    int iterations = 0;
    QByteArray salt;
    QByteArray hash;
};

std::optional<PasswordhashParts> passwordhashRead(const QString& stored)
{
    const QStringList parts = stored.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts[0] != passwordhashScheme)
        return std::nullopt;
    bool numeric = false;
    PasswordhashParts read;
    read.iterations = parts[1].toInt(&numeric);
    if (!numeric || read.iterations < 1 || read.iterations > passwordhashMaxIterations)
        return std::nullopt;
    const auto decode = [](const QString& text) {
        return QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    };
    const auto salt = decode(parts[2]);
    const auto hash = decode(parts[3]);
    if (!salt || !hash || salt.decoded.isEmpty() || hash.decoded.size() != 32)
        return std::nullopt;
    read.salt = salt.decoded;
    read.hash = hash.decoded;
    return read;
}

} // namespace

bool SameSecret(const QByteArray& a, const QByteArray& b)
{
    unsigned char difference = a.size() == b.size() ? 0 : 1;
    const qsizetype length = std::max(a.size(), b.size());
    for (qsizetype i = 0; i < length; ++i) {
        const unsigned char x = i < a.size() ? static_cast<unsigned char>(a[i]) : 0;
        const unsigned char y = i < b.size() ? static_cast<unsigned char>(b[i]) : 0;
        difference |= x ^ y;
    }
    return difference == 0;
}

QString HashPassword(const QString& password)
{
    QByteArray salt(passwordhashSaltBytes, Qt::Uninitialized);
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    const QByteArray hash = passwordhashDerive(password.toUtf8(), salt, PasswordHashIterations);
    return passwordhashScheme + QLatin1Char('$') + QString::number(PasswordHashIterations) + QLatin1Char('$')
        + QString::fromLatin1(salt.toBase64()) + QLatin1Char('$') + QString::fromLatin1(hash.toBase64());
}

bool IsPasswordHash(const QString& stored)
{
    return stored.startsWith(passwordhashScheme + QLatin1Char('$'));
}

PasswordCheck CheckPassword(const QString& stored, const QString& typed)
{
    // No password: there is nothing to hide, and it stays as it is.
    if (stored.isEmpty())
        return typed.isEmpty() ? PasswordCheck::Right : PasswordCheck::Wrong;
    // A hash cut by a field too short for it is still no password in clear: it matches nothing.
    if (!stored.startsWith(passwordhashFamily))
        return SameSecret(stored.toUtf8(), typed.toUtf8()) ? PasswordCheck::RightInClear
                                                                       : PasswordCheck::Wrong;
    const std::optional<PasswordhashParts> parts = passwordhashRead(stored);
    if (!parts)
        return PasswordCheck::Wrong;
    const QByteArray derived = passwordhashDerive(typed.toUtf8(), parts->salt, parts->iterations);
    return SameSecret(derived, parts->hash) ? PasswordCheck::Right : PasswordCheck::Wrong;
}

} // namespace kvb
