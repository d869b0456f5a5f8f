// The text of a PDF as poppler's pdftotext reads it, pages ended by a form feed. The tool is a
// package the project installs: its absence fails the test.
#pragma once

#include <QProcess>
#include <QString>
#include <gtest/gtest.h>

namespace kvbtest {

inline QString PdfText(const QString& pdfPath)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdfPath,
                                                QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext could not read " << pdfPath.toStdString() << ": "
                      << process.errorString().toStdString();
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline int PdfPageCount(const QString& text)
{
    return int(text.count(u'\f'));
}

} // namespace kvbtest
