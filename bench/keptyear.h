// A year that takes long to make, kept between runs of a benchmark: with KVB_BENCH_YEARS naming a
// folder, the year is made there once under its name and taken again by the next runs (delete it
// when the way it is made changes); without, it is made in the benchmark's own folder for the run.
#pragma once

#include "bench/benchaccounts.h"

#include <QDir>
#include <QFile>
#include <functional>

namespace kvbbench {

// The path of the year called name; make writes it at the path it is given when it is not there.
inline QString KeptYear(const QString& name, const std::function<void(const QString& path)>& make)
{
    const QString folder = qEnvironmentVariable("KVB_BENCH_YEARS");
    if (folder.isEmpty()) {
        const QString path = BenchFolder().filePath(name);
        make(path);
        return path;
    }
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(name);
    if (QFile::exists(path))
        return path;
    // Made beside and renamed once whole, so that a run stopped halfway leaves no year to take.
    const QString partial = path + QStringLiteral(".part");
    QFile::remove(partial);
    make(partial);
    QFile::rename(partial, path);
    return path;
}

} // namespace kvbbench
