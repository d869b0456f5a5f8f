/*
 * Turns an error number into a thrown Error carrying a French message, and turns a failed SQLite
 * call into one of those numbers. RaiseSqlite picks the number from the result code first, and
 * reads SQLite's message text only for codes that say too little by themselves. Its Jet errors
 * leave through RaiseJet, which has JetErrorText look up the wording in one constant table and
 * fill in the arguments. An error that a registered function left in the message is thrown with
 * its own number instead. Nothing here returns a failure to the caller: both Raise functions end
 * by throwing.
 */
#include "platform/db/values/daoerrors.h"
#include "platform/db/jet/jetsql.h"

#include "platform/vb/variant/error.h"

#include <sqlite3.h>

namespace platform::db {

namespace {

// One row of the table below. Rows are searched by number and not by position, so their order is
// free, but a number entered twice would show only its first text.
struct DaoErrorEntry {
    int number;
    // UTF-8 text with static lifetime. "|1" and "|2" mark where the arguments go, and a text
    // without marks ignores them.
    const char* text;
};

// The texts a French Jet 3.5 gives (a few shortened where Jet names a user or a machine that
// SQLite cannot know).
constexpr DaoErrorEntry kDaoErrorTexts[] = {
    {jeterr::ObjectNotSet, "Variable objet ou variable de bloc With non définie"},
    {jeterr::EngineFailure, "Erreur du moteur de base de données : |1"},
    {jeterr::InvalidArgument, "Argument non valide."},
    {jeterr::TooManyTransactions, "Impossible de démarrer la transaction ; trop de transactions imbriquées."},
    {jeterr::TableExists, "La table '|1' existe déjà."},
    {jeterr::NotAnIndex, "'|1' n'est pas un index de cette table."},
    {jeterr::NoCurrentIndex, "Opération non valide sans index en cours."},
    {jeterr::UpdateWithoutEdit, "Update ou CancelUpdate sans AddNew ou Edit."},
    {jeterr::NoCurrentRecord, "Aucun enregistrement en cours."},
    {jeterr::DuplicateKey,
     "Les modifications apportées à la table n'ont pas été effectuées car elles créeraient des valeurs en "
     "double dans l'index, la clé primaire ou la relation."},
    {jeterr::FileNotFound, "Fichier '|1' introuvable."},
    {jeterr::DiskFull, "Espace disque insuffisant."},
    {jeterr::ReadOnly, "Impossible de mettre à jour. La base de données ou l'objet est en lecture seule."},
    {jeterr::CommitWithoutBegin, "Vous avez tenté de valider ou d'annuler une transaction sans l'avoir commencée."},
    {jeterr::DiskError, "Erreur de disque ou de réseau."},
    {jeterr::InvalidPath, "'|1' n'est pas un chemin d'accès valide."},
    {jeterr::FileInUse, "Impossible d'utiliser '|1' ; fichier déjà utilisé."},
    {jeterr::DamagedFile,
     "Le fichier '|1' est endommagé : une partie ne peut plus en être lue (|2). Rien n'y a été écrit. "
     "Réparez-le par les utilitaires de démarrage (touche Ctrl tenue au lancement du programme) ou "
     "restaurez sa dernière sauvegarde."},
    {jeterr::CannotOpenFile,
     "Le moteur de base de données Microsoft Jet ne peut pas ouvrir le fichier '|1'. Il est déjà ouvert en "
     "mode exclusif par un autre utilisateur, ou vous devez avoir l'autorisation de visualiser ses données."},
    {jeterr::NullInIndex, "L'index ou la clé primaire ne peut pas contenir une valeur Null."},
    {jeterr::TooFewParameters, "Trop peu de paramètres. |1 attendu."},
    {jeterr::CannotExecuteSelect, "Impossible d'exécuter une requête Sélection."},
    {jeterr::UnknownName,
     "Le moteur de base de données Microsoft Jet ne reconnaît pas '|1' comme un nom de champ ou une expression "
     "correcte."},
    {jeterr::TableNotFound,
     "Le moteur de base de données Microsoft Jet ne peut pas trouver la table ou la requête source '|1'."},
    {jeterr::BadName, "'|1' n'est pas un nom correct."},
    {jeterr::InvalidBookmark, "Signet non valide."},
    {jeterr::FieldTooSmall,
     "Le champ est trop petit pour accepter la quantité de données que vous avez tenté d'ajouter."},
    {jeterr::FieldNotUpdatable, "Impossible de mettre à jour le champ."},
    {jeterr::RecordDeleted, "L'enregistrement est supprimé."},
    {jeterr::WriteConflict,
     "Le moteur de base de données Microsoft Jet a arrêté le processus car vous et un autre utilisateur "
     "tentez de modifier les mêmes données au même moment."},
    {jeterr::FieldDefinedTwice, "Impossible de définir le champ plus d'une fois."},
    {jeterr::DatabaseExists, "La base de données existe déjà."},
    {jeterr::TableInUse,
     "Le moteur de base de données n'a pas pu verrouiller la table '|1' car elle est déjà utilisée par une "
     "autre personne ou un autre processus."},
    {jeterr::Locked, "Impossible de mettre à jour ; actuellement verrouillé."},
    {jeterr::InvalidOperation, "Opération non valide."},
    {jeterr::NotSupported, "Opération non supportée pour ce type d'objet."},
    {jeterr::InvalidFieldType, "Type de données de champ non valide."},
    {jeterr::RecordLocked, "Impossible de mettre à jour ; actuellement verrouillé par un autre utilisateur."},
    {jeterr::NoFields, "Aucun champ défini ; impossible d'ajouter un objet TableDef ou Index."},
    {jeterr::ItemNotFound, "Élément non trouvé dans cette collection."},
    {jeterr::FieldInIndex, "Impossible de supprimer un champ faisant partie d'un index ou nécessaire au système."},
    {jeterr::PrimaryKeyExists, "La clé primaire existe déjà."},
    {jeterr::IndexExists, "L'index existe déjà."},
    {jeterr::ConstraintSyntax, "Erreur de syntaxe dans la clause CONSTRAINT."},
    {jeterr::CreateTableSyntax, "Erreur de syntaxe dans l'instruction CREATE TABLE."},
    {jeterr::CreateIndexSyntax, "Erreur de syntaxe dans l'instruction CREATE INDEX."},
    {jeterr::FieldDefinitionSyntax, "Erreur de syntaxe dans la définition de champ."},
    {jeterr::AlterTableSyntax, "Erreur de syntaxe dans l'instruction ALTER TABLE."},
    {jeterr::DropSyntax, "Erreur de syntaxe dans l'instruction DROP TABLE ou DROP INDEX."},
    {jeterr::RequiredIsNull,
     "Le champ '|1' ne peut pas contenir une valeur Null car sa propriété Required a la valeur True. Entrez "
     "une valeur dans ce champ."},
    {jeterr::ZeroLength, "Le champ '|1' ne peut pas être une chaîne de longueur nulle."},
    {jeterr::UnrecognizedFormat, "Format de base de données non reconnu : '|1'."},
    {jeterr::NumericOverflow, "Dépassement de capacité numérique du champ."},
    {jeterr::OpenedExclusively,
     "Vous avez tenté d'ouvrir une base de données déjà ouverte en mode exclusif par un autre utilisateur. "
     "Réessayez lorsque la base de données sera disponible."},
    {jeterr::NameInCollection, "Impossible d'ajouter. Un objet portant ce nom existe déjà dans la collection."},
    {jeterr::ConstraintNotFound, "Table ou contrainte introuvable."},
    {jeterr::TableDoesNotExist, "La table '|1' n'existe pas."},
    {jeterr::FieldExists, "Un champ nommé '|1' existe déjà dans la table '|2'."},
    {jeterr::InvalidObject, "Objet invalide ou n'est plus défini."},
    {jeterr::ConversionError, "Erreur de conversion de type de données."},
};

// SQLite's message after "no such table: " or "no such column: ".
QString daoErrorsNameAfter(const QString& message, QLatin1String prefix)
{
    // A missing prefix gives an empty string, which the caller uses as "this is not that kind of
    // message". With the prefix "no such table: ", the message "no such table: main.Clients" gives
    // "main.Clients".
    const qsizetype at = message.indexOf(prefix);
    return at < 0 ? QString() : message.mid(at + prefix.size()).trimmed();
}

} // namespace

// A caller that leaves out an argument still gets a whole sentence, because the mark is replaced
// by an empty text and never shown to the user.
QString JetErrorText(int number, const QString& arg1, const QString& arg2)
{
    // A linear scan is enough here, since it runs only when an error is being reported.
    for (const DaoErrorEntry& entry : kDaoErrorTexts) {
        if (entry.number != number)
            continue;
        // The literals hold accented letters, so they must be decoded as UTF-8. For FieldExists
        // with "Nom" and "Clients" the result is "Un champ nommé 'Nom' existe déjà dans la table
        // 'Clients'."
        QString text = QString::fromUtf8(entry.text);
        text.replace(QLatin1String("|1"), arg1);
        text.replace(QLatin1String("|2"), arg2);
        return text;
    }
    // A number without a row still gives a usable message, for instance "Erreur 3999". A constant
    // added to jeterr therefore needs a row above to be explained to the user.
    return QStringLiteral("Erreur %1").arg(number);
}

// Declared noreturn, and the switch in RaiseSqlite depends on it: its cases have no break after
// this call.
void RaiseJet(int number, const QString& arg1, const QString& arg2)
{
    throw Error(number, JetErrorText(number, arg1, arg2));
}

// Must be called right after the failed call, before the connection is used again, because SQLite
// keeps only the message of the latest call. A null connection is accepted, and the text then
// comes from the code alone.
void RaiseSqlite(sqlite3* connection, int code, const QString& path)
{
    const QString message =
        connection ? QString::fromUtf8(sqlite3_errmsg(connection)) : QString::fromUtf8(sqlite3_errstr(code));
    // The low byte is the primary result code, and the bits above it hold the extended detail.
    // SQLITE_BUSY_SNAPSHOT, 517, becomes 517 & 255 = 5, which is SQLITE_BUSY, so the extended
    // forms of a code reach the same case.
    switch (code & 0xff) {
    case SQLITE_BUSY:
        RaiseJet(jeterr::Locked);
    // The text for this number names a table, but the code does not tell which one, so path fills
    // the mark.
    case SQLITE_LOCKED:
        RaiseJet(jeterr::TableInUse, path);
    case SQLITE_CONSTRAINT:
        // Compares the whole code, as the primary code cannot tell a missing value from a
        // duplicate. This needs extended result codes from the caller. "NOT NULL constraint
        // failed: Clients.Nom" puts "Clients.Nom" in the text.
        if (code == SQLITE_CONSTRAINT_NOTNULL)
            RaiseJet(jeterr::RequiredIsNull, daoErrorsNameAfter(message, QLatin1String("failed: ")));
        // The remaining constraint failures, and a plain SQLITE_CONSTRAINT without extended bits,
        // are reported as 3022.
        RaiseJet(jeterr::DuplicateKey);
    case SQLITE_READONLY:
        RaiseJet(jeterr::ReadOnly);
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        RaiseJet(jeterr::UnrecognizedFormat, path);
    case SQLITE_FULL:
        RaiseJet(jeterr::DiskFull);
    case SQLITE_IOERR:
        RaiseJet(jeterr::DiskError);
    // Three different refusals share one number, as the handlers only need to know that the file
    // could not be opened.
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        RaiseJet(jeterr::CannotOpenFile, path);
    // SQLITE_ERROR lands here. It covers many failures of a statement, so only the message can
    // separate them.
    default:
        break;
    }
    const QString table = daoErrorsNameAfter(message, QLatin1String("no such table: "));
    // Only the part after the last dot is kept, so the schema name is dropped: "main.Clients" is
    // reported as "Clients". A name without a dot passes whole.
    if (!table.isEmpty())
        RaiseJet(jeterr::TableNotFound, table.section(QLatin1Char('.'), -1));
    // The count is fixed at 1, since SQLite stops at the first unknown column and its message does
    // not say how many others there are.
    if (message.contains(QLatin1String("no such column: ")))
        RaiseJet(jeterr::TooFewParameters, QStringLiteral("1"));
    // A registered function that failed (a text added to a number) wrote its VB error there.
    if (const std::optional<Error> failure = JetFunctionError(message))
        throw *failure;
    // Last resort, reached when neither the code nor the message was recognised. SQLite's own
    // words are kept in the text so the cause is not lost.
    RaiseJet(jeterr::EngineFailure, message);
}

} // namespace platform::db
