// What every document of a generation shares: the result's lines and the job's conversion.
#pragma once

#include "tasks/auditfile/documents/auditdocuments.h"

#include <functional>

namespace kvb {

class AuditDocumentList {
public:
    explicit AuditDocumentList(AuditDocumentsResult& result) : result_(result) {}

    // The file at path, by its name when it exists, else as missing.
    void Take(const QString& path);
    void Produced(const QString& path);
    void Missing(const QString& name);

private:
    AuditDocumentsResult& result_;
};

// Runs the printing of one document; a failure of its files or databases (a closed year's copy
// gone or damaged) closes the jobs left open and answers false, the document being then missing.
bool RunAuditPrint(const std::function<void()>& print);

// The current job's pages (the job closed) converted into destination, with the conversion's
// progress window; true when the file was made.
bool ConvertAuditJob(const QString& destination);

// The path of a file named in "liste PJ.txt", in the closing folder; empty when the name is not a
// plain file name or no such file is there.
QString AuditClosingFile(const QString& closingFolder, const QString& name);

} // namespace kvb
