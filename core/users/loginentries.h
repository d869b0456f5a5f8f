// What the login dialog logs in: its list of entries (the administrator, the consultation post,
// then the users of USERLIST), the check of a typed password against the stored one, the login
// itself that sets the current user, and the technician's reset of the built-in passwords.
// Passwords are kept hashed (passwordhash.h): parameter 39 for the administrator, 40 for the
// consultation post, PWD for each user.
#pragma once

#include <QString>
#include <vector>

namespace kvb {

struct LoginEntry {
    enum class Kind { Administrator, Consultation, User };
    Kind kind = Kind::User;
    // "Administrateur", "Poste de consultation", or REF + " - " + first name, a non-breaking
    // space and surname.
    QString text;
    // NUM of USERLIST; 0 for a built-in entry.
    qint32 num = 0;
    // As stored: a hash, or a password left in clear by the old program.
    QString storedPassword;
    // REF of USERLIST, the user's own reference (it may hold a "-": the text cannot tell it).
    QString ref;
};

// The two built-in entries, then the users by REF; only the built-in ones when the database has
// no user table.
std::vector<LoginEntry> LoadLoginEntries();

// The entry to select: the first whose text is KVB.INI [PARAM] PROFIL (by default
// "Administrateur"), else 0.
int PreselectedLoginEntry(const std::vector<LoginEntry>& entries);

// The typed password is the entry's (exact, case counts). A password still stored in clear is
// replaced by its hash once it has been given right, where its field can hold the hash.
bool CheckLoginPassword(LoginEntry& entry, const QString& typed);

// Logs the entry in: the current user gets its reference, names, profile, rights and debit
// limit; a user no longer in USERLIST gets profile 2 and no right. Outside a technician
// intervention the entry is remembered in KVB.INI [PARAM] PROFIL; a consultation post without a
// workstation number draws one from 101 to 159.
void LogInEntry(const LoginEntry& entry);

// A new hash of the administrator's default password (KVB.INI [PARAM] MDPADMIN, "7319" unless
// set): what every new office's year holds and the technician's reset puts back.
QString DefaultAdministratorPasswordHash();

// The technician's reset: parameters 39 and 40 get the hashes of the passwords KVB.INI [PARAM]
// MDPADMIN and MDPCONSULT give ("7319" and "8462" unless set), the built-in entries take them,
// and a warning says the passwords were reset, without showing them. Nobody is logged in.
void ResetBuiltinPasswords(std::vector<LoginEntry>& entries);

} // namespace kvb
