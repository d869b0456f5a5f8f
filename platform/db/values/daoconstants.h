// DAO's constants as the system passes them.
#pragma once

namespace platform::db {

// OpenRecordset types.
constexpr int dbOpenTable = 1;
constexpr int dbOpenDynaset = 2;
constexpr int dbOpenSnapshot = 4;
constexpr int dbOpenForwardOnly = 8;

// OpenRecordset and Execute options.
constexpr int dbDenyWrite = 1;
constexpr int dbDenyRead = 2;
constexpr int dbReadOnly = 4;
constexpr int dbAppendOnly = 8;
constexpr int dbSQLPassThrough = 64;
constexpr int dbFailOnError = 128;
constexpr int dbForwardOnly = 256;
constexpr int dbSeeChanges = 512;

// Recordset.EditMode.
constexpr int dbEditNone = 0;
constexpr int dbEditInProgress = 1;
constexpr int dbEditAdd = 2;

// Attribute of an index's field.
constexpr int dbDescending = 1;

} // namespace platform::db
