// A disk that fills on demand: while a FullDisk is alive, SQLite's files are opened through a
// thin layer over the system's own that, once Fill() is called, refuses with "disk full" every
// write into a database file (the journal, already made, still takes the pages it keeps): a
// transaction that spills its pages into the file then fails there, and the engine rolls the
// whole of it back itself.
#pragma once

#include <sqlite3.h>

namespace dbtest {

class FullDisk {
public:
    FullDisk()
    {
        real() = sqlite3_vfs_find(nullptr);
        vfs_ = *real();
        vfs_.zName = "kvb_fulldisk";
        vfs_.szOsFile = int(sizeof(File)) + real()->szOsFile;
        vfs_.xOpen = &Open;
        full() = false;
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~FullDisk()
    {
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(real(), 1);
        full() = false;
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    void Fill() { full() = true; }
    void Free() { full() = false; }

private:
    struct File {
        sqlite3_file base;
        sqlite3_file* inner;
        bool database;
    };

    static sqlite3_vfs*& real()
    {
        static sqlite3_vfs* vfs = nullptr;
        return vfs;
    }
    static bool& full()
    {
        static bool filled = false;
        return filled;
    }
    static sqlite3_file* inner(sqlite3_file* file) { return reinterpret_cast<File*>(file)->inner; }

    static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
    {
        File* wrapped = reinterpret_cast<File*>(file);
        wrapped->inner = reinterpret_cast<sqlite3_file*>(wrapped + 1);
        wrapped->database = (flags & SQLITE_OPEN_MAIN_DB) != 0;
        const int rc = real()->xOpen(real(), name, wrapped->inner, flags, outFlags);
        wrapped->base.pMethods = wrapped->inner->pMethods ? Methods(wrapped->inner->pMethods) : nullptr;
        return rc;
    }

    static const sqlite3_io_methods* Methods(const sqlite3_io_methods* innerMethods)
    {
        static sqlite3_io_methods methods;
        static const sqlite3_io_methods* from = nullptr;
        if (from == innerMethods)
            return &methods;
        from = innerMethods;
        methods = *innerMethods;
        methods.xClose = [](sqlite3_file* f) { return inner(f)->pMethods->xClose(inner(f)); };
        methods.xRead = [](sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
            return inner(f)->pMethods->xRead(inner(f), data, amount, offset);
        };
        methods.xWrite = [](sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
            if (full() && reinterpret_cast<File*>(f)->database)
                return SQLITE_FULL;
            return inner(f)->pMethods->xWrite(inner(f), data, amount, offset);
        };
        methods.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) { return inner(f)->pMethods->xTruncate(inner(f), size); };
        methods.xSync = [](sqlite3_file* f, int flags) { return inner(f)->pMethods->xSync(inner(f), flags); };
        methods.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) { return inner(f)->pMethods->xFileSize(inner(f), size); };
        methods.xLock = [](sqlite3_file* f, int level) { return inner(f)->pMethods->xLock(inner(f), level); };
        methods.xUnlock = [](sqlite3_file* f, int level) { return inner(f)->pMethods->xUnlock(inner(f), level); };
        methods.xCheckReservedLock = [](sqlite3_file* f, int* out) {
            return inner(f)->pMethods->xCheckReservedLock(inner(f), out);
        };
        methods.xFileControl = [](sqlite3_file* f, int op, void* arg) {
            return inner(f)->pMethods->xFileControl(inner(f), op, arg);
        };
        methods.xSectorSize = [](sqlite3_file* f) { return inner(f)->pMethods->xSectorSize(inner(f)); };
        methods.xDeviceCharacteristics = [](sqlite3_file* f) {
            return inner(f)->pMethods->xDeviceCharacteristics(inner(f));
        };
        // No shared memory (the rollback journal) and no memory mapping: the write path stays
        // the one that can be refused.
        methods.iVersion = 1;
        return &methods;
    }

    sqlite3_vfs vfs_{};
};

} // namespace dbtest
