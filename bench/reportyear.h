// The year of a report benchmark opened as the program's, with the print engine's work folder and
// a fixed last entry number for the page headers; closed with the object.
#pragma once

#include "accounts/records/classtable.h"
#include "demo/demofile.h"
#include "core/records/year/maindb.h"
#include "platform/db/files/database.h"
#include "platform/os/paths/programfolders.h"
#include "print/job/printjobstate.h"
#include "print/layout/reportheaderentryno.h"

#include <QTemporaryDir>

namespace kvbbench {

// The generator's year of that many lines over that many clients, up to the end of 2026, made once
// per process in a temporary folder under that file name.
inline QString LargeDemoYear(const QString& fileName, int lines, int clients)
{
    static QTemporaryDir folder;
    const QString made = folder.filePath(fileName);
    kvb::DemoOptions options;
    options.seed = 1;
    options.lines = lines;
    options.clients = clients;
    options.until = QDate(2026, 12, 31);
    kvb::FillDemoFile(made, options);
    return made;
}

class ReportYear {
public:
    explicit ReportYear(const QString& path)
    {
        static QTemporaryDir work;
        platform::ProgramFolders::setWork(work.path());
        kvb::InitPrintJobPaths();
        kvb::InstallReportLastEntryNo([](const QString&, platform::db::Database) { return qint32(1); });
        year_ = platform::db::Database::Open(path);
        kvb::InstallMainDb(year_);
        kvb::LoadClassesAux();
    }
    ~ReportYear()
    {
        kvb::ForgetMainDb();
        year_.Close();
    }
    ReportYear(const ReportYear&) = delete;
    ReportYear& operator=(const ReportYear&) = delete;

private:
    platform::db::Database year_;
};

} // namespace kvbbench
