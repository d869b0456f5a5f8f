// What an open for writing asks of each of its writes, so that none lands on a damaged file:
// - the file moved since the sessions' writes last left it (a tool, a copy, a fault while another
//   post held it): it is read whole first, and a damaged one refuses the write and every later one;
// - the day's check still running beside the session: the write goes on without waiting for it,
//   on pages found sound as the write read them (their cells checked at each read) and with a
//   list of free pages found whole; the check gives way to the write's commit and reads on
//   after it. Its damage, once found, refuses every later write.
// Each write that reached the file is noted in the side file, so that the other posts know it
// from a write no one noted. A session that wrote while the day's check ran waits for its end when
// it closes, so that the check counts for the day; one that only read gives it up.
#pragma once

#include "platform/db/files/backgroundcheck.h"
#include "platform/db/files/connection.h"
#include "platform/db/files/openlock.h"

#include <memory>

namespace platform::db {

class FileWriteWatch : public WriteWatch {
public:
    // checks: whether writes are checked at all (the repair, which must write a damaged file,
    // goes without; its writes are noted all the same).
    FileWriteWatch(OpenLock& lock, Connection& connection, bool checks) : lock_(lock), connection_(connection), checks_(checks) {}
    ~FileWriteWatch() override;

    // The day's check, read beside the session from now on.
    void StartDaysCheck();

    QString BeforeWrite() override;
    QString BeforeCommit() override;
    void WriteEnded() override;
    void Waiting() override;
    bool Damaged(const QString& found) override;

private:
    // The day's check's answer taken in once it is there.
    void SettleDaysCheck();
    void Refuse(const QString& damage);
    // The end of the day's check, whatever its answer: pages read no longer checked one by one.
    void EndDaysCheck();

    OpenLock& lock_;
    Connection& connection_;
    bool checks_ = true;
    std::unique_ptr<BackgroundCheck> daysCheck_;
    bool freelistChecked_ = false;
    bool wroteDuringCheck_ = false; // the session owes the day its check
    QString refusal_;
};

// Empty when every page of the file reads as a page of its tree; else what the engine found, as
// it says it. The quick check reads each page once and compares no index with its table.
QString WholeFileDamage(Connection& connection);

} // namespace platform::db
