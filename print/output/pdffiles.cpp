/*
 * Merges PDF files by running an external program and turns its failures into a false answer,
 * removing whatever it had begun to write.
 */
#include "print/output/pdffiles.h"

#include "platform/os/paths/paths.h"
#include "platform/os/processes/process.h"
#include "platform/vb/variant/error.h"

#include <QFile>
#include <QStandardPaths>

#include <chrono>

namespace kvb {

namespace {

constexpr std::chrono::minutes pdffilesMergeTimeout(5);

} // namespace

bool PdfMergeAvailable()
{
    return !QStandardPaths::findExecutable(PdfMergeProgram).isEmpty();
}

bool MergePdfFiles(const QStringList& sources, const QString& target)
{
    const QString output = platform::MapPath(target);
    // The old target goes first: a failed merge then leaves no earlier file to be taken for the
    // result, and QFile::copy refuses to overwrite. The target must therefore not be one of the
    // sources.
    QFile::remove(output);
    if (sources.isEmpty() || !PdfMergeAvailable())
        return false;
    QStringList arguments;
    for (const QString& source : sources)
        arguments << platform::MapPath(source);
    // With a single source pdfunite refuses: the copy is the merge.
    if (arguments.size() == 1)
        return QFile::copy(arguments.first(), output);
    // pdfunite takes its output as the last argument: a.pdf, b.pdf, then the target.
    arguments << output;
    try {
        platform::Process process = platform::Process::start(PdfMergeProgram, arguments);
        if (!process.waitForEnd(pdffilesMergeTimeout)) {
            process.kill();
            QFile::remove(output);
            return false;
        }
        if (process.crashed() || process.exitCode() != 0) {
            QFile::remove(output);
            return false;
        }
    } catch (const platform::Error&) {
        // A platform error while starting or waiting counts as a failed merge; other exceptions
        // pass through.
        QFile::remove(output);
        return false;
    }
    return QFile::exists(output);
}

} // namespace kvb
