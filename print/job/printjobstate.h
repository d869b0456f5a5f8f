// The print engine's program-wide state: one current job, the copy job's file, the attachment
// request of the print dialog and the values features set around a print. There is no job object
// and no nesting: features set JobPath before opening another file and put it back afterwards.
#pragma once

#include "print/job/format/printjobrecord.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace kvb {

struct PrintJobEngineState {
    // The path the next OpenPrintJob, ReopenPrintJob or OpenPrintJobForRead uses; "prJob.tmp" of
    // the working folder once InitPrintJobPaths has run.
    QString JobPath;
    // The open job's path, copied from JobPath when it opens, and its companion ini.
    QString CurrentJobPath;
    QString JobIniPath;
    // The open job's file handle (printjobfiles.h; 0 when no job is open) and its header.
    qint32 JobHandle = 0;
    PrintJobHeader JobHeader;

    // Pages begun in the current job.
    qint16 PageCounter = 0;
    // Bytes of the records written since the last NewPrintPage, and where that page's length
    // field lies. The one counter serves the copy job too: its users save and restore it.
    qint32 PageLength = 0;
    qint64 PageLengthPos = 0;

    // While set, records go to the copy job (CopyJobHandle) instead of the current job.
    bool CopyTarget = false;
    qint32 CopyJobHandle = 0;

    // When the current job was opened (the report header's "Edité le").
    QDateTime JobStartTime;
    // Put in place of an empty Title by the readers of a job.
    QString DefaultJobTitle;
    // 1 portrait (set by OpenPrintJob), 2 landscape (set by landscape prints after opening).
    qint16 PageOrientation = 1;
    // The print dialog lets the user choose copies and a page range.
    bool RangeAllowed = true;
    // Set by the outputs when the job was really printed, stored or saved.
    bool JobOutputDone = false;

    // The attachment request that the print dialog leaves for ClosePrintJob.
    qint32 AttachCptNum = 0;      // the account whose documents may be attached; 0: none
    bool AttachPending = false;   // "Joindre les justificatif(s)" was ticked
    qint16 AttachCptKind = 0;     // 0 none, 1 edition of the account, 2 statement
    qint16 AttachFeeKind = 0;     // 0 none, 1 detailed fee statement, 2 summary
    bool AttachInvoiceCopies = false;
    QList<qint32> AttachFeeNums;  // TAXE.NUM of the chosen fee notes, in list order
    bool FeeLetterMode = false;   // set by the fee window while it prints a letter

    // The five temporary job files of the working folder (InitPrintJobPaths).
    QString DefaultJobFile;  // "prJob.tmp"
    QString CopyJobFile;     // "prJobCopy.tmp"
    QString DupliJobFile;    // "prJobDupli.tmp"
    QString DummyJobFile;    // "prJobDummy.tmp"
    QString ClotJobFile;     // "prJobClot.tmp"

    // The device name of the program's printer, set when a printer is chosen; empty means the
    // workstation's default printer (CurrentPrinterDeviceName).
    QString PrinterDeviceName;
};

PrintJobEngineState& PrintJobEngine();

// Archive capture mode, switched on at start-up by a marker file of the data folder: every page
// is stamped "Imprimé le" and outputs are copied into the capture folder.
struct ArchiveCaptureState {
    bool ArchiveCaptureMode = false;
    QString CaptureFolder;
    bool CapturePaper = false;  // paper printing goes on as well
    QDateTime CaptureStartTime; // when the program started in that mode
    QString PaperPrinter;       // the marker's "PAPIER=" setting
    QString PdfPrinter;         // the marker's "PDF=" setting
};

ArchiveCaptureState& ArchiveCapture();

// The program's printer: PrinterDeviceName when set, else the workstation's default printer
// ("" when there is none).
QString CurrentPrinterDeviceName();

// Sets the five temporary job file names in the working folder and JobPath to "prJob.tmp".
void InitPrintJobPaths();

} // namespace kvb
