// What the upgrade chain needs of its opener: the database operations around the chain (close,
// reopen exclusive or shared, reopen the parameter recordset), the shell's quit routine and the
// end of the program, and the names shown in the messages. The opener lends them; tests lend
// their own.
#pragma once

#include <QString>

namespace kvb {

class UpgradeHost {
public:
    virtual ~UpgradeHost() = default;

    // Closes the accounting-year database with its program-wide recordsets.
    virtual void CloseYearDb() = 0;
    // Opens the accounting-year database again as the program-wide handle, exclusive or shared;
    // answers 0, or the error number of a failed open (the database then stays closed).
    virtual int OpenYearDb(bool exclusive) = 0;
    // Opens the program-wide parameter recordset on the open database.
    virtual void ReopenPrefRs() = 0;
    // Closes the reference database "KvbRem.MDB".
    virtual void CloseReferenceDb() = 0;
    // MDIMain.doQuit: ask is 0 (ask nothing); -1 when the program was shut down, else 0.
    virtual int DoQuit(qint16& ask) = 0;
    // Ends the program; the chain returns at once after asking it.
    virtual void EndProgram() = 0;
    // The caption of the year's entry in the main window's year menu.
    virtual QString YearCaption() const = 0;
    // The program's full title (ProgramTitle2 by default).
    virtual QString ProgramFullTitle() const;
};

// The database operations on the program-wide handles of maindb.h, for the database open there
// when it is made. The shell's part (quit, end, year caption) is left to the opener.
class MainDbUpgradeHost : public UpgradeHost {
public:
    MainDbUpgradeHost();
    explicit MainDbUpgradeHost(const QString& databasePath);

    void CloseYearDb() override;
    int OpenYearDb(bool exclusive) override;
    void ReopenPrefRs() override;
    void CloseReferenceDb() override;

    const QString& DatabasePath() const { return path_; }

private:
    QString path_;
};

} // namespace kvb
