// Passwords are never kept as typed: the user table and the built-in profiles' parameters hold
// a salted PBKDF2-HMAC-SHA256 hash in a text that says how it was made,
// "pbkdf2-sha256$<iterations>$<salt in base64>$<hash in base64>" (about 90 characters).
// Databases carried over from the old program still hold passwords in clear; such a value is
// accepted once and its owner stores the hash in its place.
#pragma once

#include <QByteArray>
#include <QString>

namespace kvb {

// Rounds of the derivation for new hashes: enough to slow a guess, short enough for a login.
constexpr int PasswordHashIterations = 20000;

// A new hash of the password, with a fresh random salt.
QString HashPassword(const QString& password);

// The stored value is one of our hashes (as opposed to a password left in clear).
bool IsPasswordHash(const QString& stored);

enum class PasswordCheck {
    Wrong,
    Right,
    // Right, and the stored value is a clear password that must now be replaced by its hash.
    RightInClear,
};

// Compares in constant time. An empty stored value is no password: only an empty text matches
// it, and it needs no hash. A stored text that looks like a hash but cannot be read matches
// nothing.
PasswordCheck CheckPassword(const QString& stored, const QString& typed);

// Two secrets are the same, compared in a time that does not tell where they differ.
bool SameSecret(const QByteArray& a, const QByteArray& b);

} // namespace kvb
