// The documents of one sending of the remote accounting closing ("Transmission des documents
// préparatoires à l'inspection"), made as PDF files in the sending folder: sending 1 from the
// archived closing editions, balances and reconciliation prints; sending 2 the last register page;
// sending 3 the attached files and the accounting extracts chosen in the window.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

namespace kvb {

// An accounting-extract row of the third sending (a fixed row or one added for an account root).
struct AuditExtractRow {
    QString tag;       // "RBQ", "ECR_POINTEES", "JOUR_SIMPLIFIEES", "JL70", "SUIVI_C_K_O_F", "CPT…"
    QString fileLabel; // the row's caption, the generated file's name before its period
    bool ticked = false;
    QString start; // "DD/MM/YYYY" as typed, or empty
    QString end;   // "DD/MM/YYYY" as typed, or empty
};

// A scanned-document row of the third sending; its files are those "liste PJ.txt" names.
struct AuditAttachmentRow {
    QString tag;
    QString fileLabel;
    bool ticked = false;
};

struct AuditDocumentsRequest {
    int sending = 1;       // 1 to 3
    QString closingFolder; // "…\Inspections\ARRETE DU YYYYMMDD\" (a path text ending with its separator)
    QDate closedDay;       // the cycle's closed day
    QString title;         // the window caption, the print jobs' title
    std::vector<AuditAttachmentRow> attachments; // third sending, in row order
    std::vector<AuditExtractRow> extracts;       // third sending, in row order
};

struct AuditDocumentsResult {
    // One line per document: its file name, or "MANQUANT : " & the expected name.
    QStringList documents;
    int missing = 0;
    // Full paths of the produced files, in generation order (the mail's attachments).
    QStringList attachmentPaths;
};

// "Envoi " & n & "\" of the closing folder.
QString AuditSendingFolder(const QString& closingFolder, int sending);

// Empties the sending folder and makes the documents of the request's sending into it.
AuditDocumentsResult GenerateAuditDocuments(const AuditDocumentsRequest& request);

} // namespace kvb
