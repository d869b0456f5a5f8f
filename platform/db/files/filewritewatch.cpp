#include "platform/db/files/filewritewatch.h"

#include "platform/db/files/freelist.h"
#include "platform/db/values/daoerrors.h"
#include "platform/vb/variant/error.h"

#include <sqlite3.h>

namespace platform::db {

QString WholeFileDamage(Connection& connection)
{
    QString found;
    try {
        found = connection.ExecWaiting("PRAGMA quick_check(1)");
    } catch (const Error& error) {
        if (error.number() == jeterr::RecordLocked)
            throw;
        found = error.description();
    }
    return found == QLatin1String("ok") ? QString() : found;
}

FileWriteWatch::~FileWriteWatch()
{
    if (daysCheck_ && wroteDuringCheck_)
        daysCheck_->Wait();
    // A check that ended whole while the file was only read still counts for the day.
    SettleDaysCheck();
}

void FileWriteWatch::StartDaysCheck()
{
    daysCheck_ = std::make_unique<BackgroundCheck>(connection_.path());
    // Each page read is checked as it is read until the check has read them all.
    sqlite3_exec(connection_.handle(), "PRAGMA cell_size_check=ON", nullptr, nullptr, nullptr);
}

void FileWriteWatch::EndDaysCheck()
{
    if (!daysCheck_)
        return;
    daysCheck_.reset();
    sqlite3_exec(connection_.handle(), "PRAGMA cell_size_check=OFF", nullptr, nullptr, nullptr);
}

void FileWriteWatch::SettleDaysCheck()
{
    if (!daysCheck_ || !daysCheck_->Done())
        return;
    const std::optional<QString> damage = daysCheck_->Answer();
    if (damage && !damage->isEmpty()) {
        Refuse(*damage);
        return;
    }
    // A check that could not run leaves the file due: the next open checks it again.
    if (damage)
        lock_.NoteDaysCheck(daysCheck_->CheckedState());
    EndDaysCheck();
}

void FileWriteWatch::Refuse(const QString& damage)
{
    refusal_ = damage;
    EndDaysCheck();
    lock_.NoteDamage();
}

QString FileWriteWatch::BeforeWrite()
{
    if (!checks_)
        return {};
    SettleDaysCheck();
    if (!refusal_.isEmpty())
        return refusal_;
    if (lock_.MovedWithoutNote()) {
        if (const QString damage = WholeFileDamage(connection_); !damage.isEmpty()) {
            Refuse(damage);
            return refusal_;
        }
        lock_.NoteWholeCheck();
        EndDaysCheck();
        return {};
    }
    // The free pages a write may take, once, under a read lock at least (a write transaction
    // begun holds one).
    if (daysCheck_ && !freelistChecked_) {
        freelistChecked_ = true;
        ReadTransaction read(connection_);
        connection_.ExecWaiting("SELECT count(*) FROM sqlite_schema");
        if (const QString damage = FreelistDamage(connection_.path()); !damage.isEmpty())
            Refuse(damage);
    }
    return refusal_;
}

QString FileWriteWatch::BeforeCommit()
{
    SettleDaysCheck();
    if (refusal_.isEmpty())
        lock_.BeginCommit();
    return refusal_;
}

void FileWriteWatch::WriteEnded()
{
    wroteDuringCheck_ = wroteDuringCheck_ || daysCheck_ != nullptr;
    lock_.WriteEnded();
}

bool FileWriteWatch::Damaged(const QString& found)
{
    if (!checks_)
        return false;
    if (refusal_.isEmpty())
        Refuse(found);
    return true;
}

void FileWriteWatch::Waiting()
{
    if (daysCheck_)
        daysCheck_->GiveWay();
}

} // namespace platform::db
