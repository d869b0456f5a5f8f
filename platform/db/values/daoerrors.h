// The errors the database layer raises: Jet's numbers with Jet's French texts, so the system's
// handlers that test Err.Number keep working, and SQLite's failures told in those terms.
#pragma once

#include <QString>

struct sqlite3;

namespace platform::db {

namespace jeterr {
constexpr int ObjectNotSet = 91; // VB: object variable not set
constexpr int EngineFailure = 3000;
constexpr int InvalidArgument = 3001;
constexpr int TooManyTransactions = 3003;
constexpr int TableExists = 3010;
constexpr int NotAnIndex = 3015;
constexpr int NoCurrentIndex = 3019;
constexpr int UpdateWithoutEdit = 3020;
constexpr int NoCurrentRecord = 3021;
constexpr int DuplicateKey = 3022;
constexpr int FileNotFound = 3024;
constexpr int DiskFull = 3026;
constexpr int ReadOnly = 3027;
constexpr int CommitWithoutBegin = 3034;
constexpr int DiskError = 3043;
constexpr int InvalidPath = 3044;
constexpr int FileInUse = 3045;
constexpr int DamagedFile = 3049;
constexpr int CannotOpenFile = 3051;
constexpr int NullInIndex = 3058;
constexpr int TooFewParameters = 3061;
constexpr int CannotExecuteSelect = 3065;
constexpr int UnknownName = 3070;
constexpr int TableNotFound = 3078;
constexpr int BadName = 3125;
constexpr int InvalidBookmark = 3159;
constexpr int FieldTooSmall = 3163;
constexpr int FieldNotUpdatable = 3164;
constexpr int RecordDeleted = 3167;
constexpr int WriteConflict = 3197;
constexpr int FieldDefinedTwice = 3191;
constexpr int DatabaseExists = 3204;
constexpr int TableInUse = 3211;
constexpr int Locked = 3218;
constexpr int InvalidOperation = 3219;
constexpr int NotSupported = 3251;
constexpr int InvalidFieldType = 3259;
constexpr int RecordLocked = 3260;
constexpr int NoFields = 3264;
constexpr int ItemNotFound = 3265;
constexpr int FieldInIndex = 3280;
constexpr int PrimaryKeyExists = 3283;
constexpr int IndexExists = 3284;
constexpr int ConstraintSyntax = 3289;
constexpr int CreateTableSyntax = 3290;
constexpr int CreateIndexSyntax = 3291;
constexpr int FieldDefinitionSyntax = 3292;
constexpr int AlterTableSyntax = 3293;
constexpr int DropSyntax = 3295;
constexpr int RequiredIsNull = 3314;
constexpr int ZeroLength = 3315;
constexpr int UnrecognizedFormat = 3343;
constexpr int NumericOverflow = 3349;
constexpr int OpenedExclusively = 3356;
constexpr int NameInCollection = 3367;
constexpr int ConstraintNotFound = 3371;
constexpr int TableDoesNotExist = 3376;
constexpr int FieldExists = 3380;
constexpr int InvalidObject = 3420;
constexpr int ConversionError = 3421;
} // namespace jeterr

// Jet's French text for a number, its "|1" and "|2" filled with the arguments.
QString JetErrorText(int number, const QString& arg1 = {}, const QString& arg2 = {});
[[noreturn]] void RaiseJet(int number, const QString& arg1 = {}, const QString& arg2 = {});

// A failed SQLite call told as Jet would: a busy file is "locked", a duplicate is 3022, a file
// that is not a database is 3343, an unknown table 3078, an unknown column 3061 (Jet takes an
// unknown name for a parameter). path names the file in the texts that need it.
[[noreturn]] void RaiseSqlite(sqlite3* connection, int code, const QString& path);

} // namespace platform::db
