// The files a step writes into the data folder, compared with the golden files of a test data
// folder ("<source>/golden/<folder>/<file>" against "<data>/<folder>/<file>").
#pragma once

#include "platform/os/files/textfile.h"

#include <QDir>
#include <QDirIterator>
#include <gtest/gtest.h>

namespace kvbtest {

// Answers how many golden files were compared.
inline int ExpectGoldenFiles(const QString& source, const QString& dataFolder)
{
    const QDir golden(source + QStringLiteral("/golden"));
    int compared = 0;
    for (QDirIterator it(golden.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString expected = it.next();
        const QString made = QDir(dataFolder).filePath(golden.relativeFilePath(expected));
        EXPECT_EQ(platform::ReadTextFile(made).toStdString(), platform::ReadTextFile(expected).toStdString()) << qPrintable(made);
        ++compared;
    }
    return compared;
}

} // namespace kvbtest
