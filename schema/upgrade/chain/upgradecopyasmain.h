// A copy of a closed year put in place of the program's database for a while, so that routines
// that work on the open database work on the copy: the database is closed, the copy opened as
// the open database with its parameter recordset, and whatever happens (a failure included) the
// program's database comes back as the open database and the copy file is deleted.
#pragma once

#include <QString>

namespace kvb {

class CopyAsMainDb {
public:
    // Copies source to copyPath (replacing any earlier file) and opens the copy in place of the
    // program's database. A failure leaves the program's database open and no copy file.
    CopyAsMainDb(const QString& source, const QString& copyPath);
    // Puts the program's database back (when not done yet) and deletes the copy file, errors ignored.
    ~CopyAsMainDb();
    CopyAsMainDb(const CopyAsMainDb&) = delete;
    CopyAsMainDb& operator=(const CopyAsMainDb&) = delete;

    // Closes the copy and opens the program's database again as the open database.
    void Restore();
    const QString& CopyPath() const { return copy_; }

private:
    QString main_;
    QString copy_;
    bool swapped_ = false;
};

} // namespace kvb
