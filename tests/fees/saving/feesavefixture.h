// A year holding the fee tables a save writes (TAXE, LIGNES_TAXE, FACTMP), its lock file open with
// stand-in workstation services, the counters at known values, and the save of the fixture's note.
#pragma once

#include "core/workstation/posts/lockfile.h"
#include "fees/saving/feenotesave.h"
#include "tests/core/workstationfixture.h"
#include "tests/fees/note/feenotefixture.h"
#include "print/job/outputs/printjobattachments.h"
#include "print/job/format/printjobwriters.h"
#include "tests/print/pdfprinter.h"
#include "tests/print/printjobfixture.h"
#include "tests/support/queryrows.h"

#include <memory>

namespace kvbtest {

// Save() writes back into the request, noteNum included, so successive saves in one test concern
// the same note. A test that wants another note clears the note and sets noteNum to 0 or resets
// the whole request.
class FeeSaveTest : public FeeNoteTest {
protected:
    // The order matters: the base class prepares the database first, the tables exist before they
    // are used, and the services and the lock file path are in place before the lock file is
    // opened.
    void SetUp() override
    {
        FeeNoteTest::SetUp();
        // The counter NUM identifies the note; the other tables refer to it through NUMJTX.
        db.Execute("CREATE TABLE TAXE (NUM COUNTER, NUMKVB LONG, NTAXE TEXT(20), REF TEXT(7), DATE DATETIME, OBJET TEXT(255), "
                   "CANEVAS TEXT(35), PROVISION DOUBLE, TOTAL DOUBLE, TERMINE SHORT, ITYPEACTE SHORT, DESC TEXT(255), "
                   "REPERTOIRE SHORT, TVA TEXT(1), TIMMIN DOUBLE, TIMAUT DOUBLE, HYPO TEXT(4), "
                   "INOT2 SHORT, INOT2COUNT LONG, IEMOLREM SHORT, IEMOLREMCOUNT LONG, IEMOLREMOBLI SHORT, IREM SHORT, "
                   "NUMLF LONG, REM MEMO, DECRET SHORT, ITARIF SHORT, ECRET_STADE SHORT, ECRET_BASE706 DOUBLE, "
                   "ECRET_MTAJUST DOUBLE, ECRET_TEXT TEXT(255), ITYPETVA SHORT, TYPEREM SHORT, PROFESSION TEXT(30), "
                   "MOTIF TEXT(30))");
        db.Execute("CREATE TABLE PARTAP (NUM COUNTER, NUMJTX LONG)");
        db.Execute("CREATE TABLE PARTAR (NUM COUNTER, NUMJTX LONG, [DATE] DATETIME, DTREGLE1 DATETIME, DTACCEPT DATETIME, "
                   "NUMCPT LONG, AFFAIRE TEXT(50), REF TEXT(7), TOTAL DOUBLE)");
        db.Execute("CREATE TABLE REMOBLI (NUM COUNTER, NUMJTX LONG, NUMREMMOD LONG, NUMLIGNESTAXE LONG, NUMTAXENOT LONG)");
        db.Execute("CREATE TABLE PERVAL (NUM COUNTER, NUMJTX LONG, ETAT SHORT, NOREP TEXT(9), [DATE] DATETIME, "
                   "[DESC] TEXT(255))");
        db.Execute("CREATE TABLE PROJET (NUM COUNTER, NOM TEXT(255))");
        db.Execute("CREATE TABLE LIGNES_TAXE (NUM COUNTER, NUMJTX LONG, NUMFAC TEXT(10), DATEKVB DATETIME, CPT TEXT(8), "
                   "LIB TEXT(255), QTBASE TEXT(50), STAT TEXT(25), SERIE TEXT(25), PRIX TEXT(50), MT DOUBLE, NEUF TEXT(10), "
                   "NEGO TEXT(10), TYPE TEXT(10), UNIQUE_ID SHORT, PASREPORT SHORT, MIN TEXT(50))");
        db.Execute("CREATE TABLE FACTMP (NUM COUNTER, NUMFAC TEXT(10), NUMJTX LONG)");
        // Placed after the last CREATE TABLE. Empty strings are real data here: the note's own
        // lines are the rows whose NUMFAC is ''.
        AllowZeroLength(db);
        // The first invoice of a test is therefore F00013, and the first credit note A00001.
        PutPref(db, kvb::Pref(6), QStringLiteral("12"));
        PutPref(db, kvb::Pref(7), QStringLiteral("0"));
        // With 1 a new invoice waits in FACTMP, where later changes can join it; tests set 0 to
        // have it printed at entry.
        PutPref(db, kvb::Pref::EditionDesFactures, QStringLiteral("1"));
        // Counter values start above 0, so no line counts as posted until a test raises this.
        PutPref(db, kvb::Pref::DernierNumLignesTaxeReporte, QStringLiteral("0"));
        Tariff(0, "15/01/2022");
        kvb::InstallWorkstationServices(&services);
        kvb::SetOccLockFilePath(db.Name() + QStringLiteral(".OCC"));
        kvb::OpenOccLockFile();
        request.clientAccount = 5;
        request.noteNumber = QStringLiteral("0001");
        // Invoices printed at entry go to a PDF printer; the statement routine records its pages.
        StartPrintEngine(path(QStringLiteral("work")));
        printer = std::make_unique<ScopedPdfPrinter>(path(QStringLiteral("paper.pdf")));
        // The lambda captures the fixture, so TearDown must detach it before the object goes. A
        // recorded page reads like 1|F00013|31/12/2022|original.
        kvb::PrintJobAttachments().PrintDecompteTaxe = [this](qint32 fee, const kvb::FeeInvoiceSelector& selector, bool duplicate,
                                                          bool) {
            printedPages << QStringLiteral("%1|%2|%3|%4")
                                .arg(fee)
                                .arg(selector.number, selector.date.toString(QStringLiteral("dd/MM/yyyy")))
                                .arg(duplicate ? "duplicata" : "original");
            kvb::PrintJobText({10, 100, 700, 120}, selector.number, 0);
        };
    }

    // Undoes SetUp roughly in reverse: the printer goes before the engine stops, and the lock file
    // is closed before its path is cleared and the services are withdrawn.
    void TearDown() override
    {
        kvb::PrintJobAttachments().PrintDecompteTaxe = nullptr;
        printer.reset();
        StopPrintEngine();
        kvb::CloseOccLockFile();
        kvb::SetOccLockFilePath(QString());
        kvb::InstallWorkstationServices(nullptr);
        FeeNoteTest::TearDown();
    }

    // A line of the note at an amount typed as its total.
    int Amount(const char* account, const char* total)
    {
        // The row number doubles as the line's Id, so each line of the note has a distinct one.
        const int row = Line(account, "Ligne", "");
        note.SetCell(row, kvb::FeeCol::Id, QString::number(row));
        note.SetCell(row, kvb::FeeCol::Total, QString::fromLatin1(total));
        return row;
    }

    kvb::FeeNoteSaveResult Save() { return kvb::SaveCalculs(note, request); }

    // The note's increments: invoice, account and amount of each, in order.
    QStringList Increments()
    {
        // Limited to the current noteNum, so resetting the request hides earlier notes. Ordering
        // by NUM makes last() the newest increment, for example F00013|70641000|-20.
        return QueryRows(db, "SELECT NUMFAC, CPT, MT FROM LIGNES_TAXE WHERE NUMJTX=? AND NUMFAC<>'' ORDER BY NUM",
                         {request.noteNum});
    }

    // Unlike Increments(), this is not limited to the current note: the query sees all the rows a
    // test has left. Columns come back joined by a bar, one string per row.
    QStringList Rows(const char* sql) { return QueryRows(db, QString::fromLatin1(sql)); }

    kvb::FeeNoteSaveRequest request;
    // Installed by address, so it has to stay alive until TearDown installs nullptr.
    FakeWorkstationServices services;
    // Held by pointer so that it can be created after the print engine starts and destroyed before
    // it stops.
    std::unique_ptr<ScopedPdfPrinter> printer;
    QStringList printedPages; // note|selector|original or duplicata
};

} // namespace kvbtest
