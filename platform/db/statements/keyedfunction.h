// Numbers a caller holds by key, read by one statement in the engine's own SQL through a function
// of the connection, so a whole table can be written in one pass from memory: name(key) is 1 when
// a row is held under the key, else 0; name(key, column) is that row's number (Null when none).
// For set-based writes where a statement run per row would cost more than the engine's own work.
// The function exists on the connection while the object lives; the source must outlive it.
#pragma once

#include "platform/db/files/database.h"

#include <QtGlobal>

namespace platform::db {

class Connection;

class KeyedNumbersSource {
public:
    virtual ~KeyedNumbersSource() = default;
    // Makes the row held under key the current one; false when there is none.
    virtual bool Find(qint64 key) = 0;
    // The current row's number at column (from 0).
    virtual double Number(int column) const = 0;
};

class KeyedNumbersFunction {
public:
    KeyedNumbersFunction(const Database& database, const char* name, KeyedNumbersSource& source);
    ~KeyedNumbersFunction();
    KeyedNumbersFunction(const KeyedNumbersFunction&) = delete;
    KeyedNumbersFunction& operator=(const KeyedNumbersFunction&) = delete;

private:
    Connection& connection_;
    const char* name_;
};

} // namespace platform::db
