#include "platform/db/files/compact.h"

#include "platform/db/files/connection.h"
#include "platform/db/values/daoerrors.h"
#include "platform/db/files/openlock.h"
#include "platform/db/statements/statement.h"

#include <QFileInfo>
#include <sqlite3.h>

namespace platform::db {

void CompactDatabase(const QString& source, const QString& destination)
{
    CheckDatabaseFile(source, false);
    CheckDatabaseFile(destination, true);
    // Jet compacts a database nobody has open; the lock keeps others out while it copies.
    const std::unique_ptr<OpenLock> lock = OpenLock::Acquire(source, OpenLock::Mode::Exclusive, false);
    ConnectionOptions options;
    options.readOnly = true;
    options.exclusive = true;
    Connection connection(source, options);
    StatementScope vacuum(connection, "VACUUM INTO ?1");
    const QByteArray target = QFile::encodeName(destination);
    sqlite3_bind_text(vacuum.get(), 1, target.constData(), int(target.size()), SQLITE_TRANSIENT);
    vacuum.Run();
}

} // namespace platform::db
