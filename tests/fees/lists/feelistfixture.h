// Fee notes for the fee list and its capping statistics: notes with their flags and the
// invoiced lines the statistics read.
#pragma once

#include "tests/fees/print/feedocumentfixture.h"

namespace kvbtest {

class FeeListTest : public FeeDocumentTest {
protected:
    struct Note {
        const char* ntaxe;
        const char* ref = "R12";
        QDate date = QDate(2024, 3, 15);
        int termine = 0;
        const char* canevas = "";
        const char* objet = "VENTE DUPONT";
        double total = 0;
    };

    qint32 note(const Note& n, qint32 account = 0)
    {
        const qint32 num = addNote(account ? account : client, n.ntaxe, n.canevas);
        db.Execute("UPDATE TAXE SET REF=?, [DATE]=?, TERMINE=?, OBJET=?, TOTAL=?, ITYPEACTE=0, INOT2=0, INOT2COUNT=0, "
                   "IEMOLREM=0, IEMOLREMCOUNT=0 WHERE NUM=?",
                   {QString::fromLatin1(n.ref), n.date, n.termine, QString::fromUtf8(n.objet), n.total, num});
        return num;
    }

    // An invoiced line of the note.
    void line(qint32 note, const char* account, double amount, const char* base = "", const char* stat = "")
    {
        db.Execute("INSERT INTO LIGNES_TAXE (NUMJTX, NUMFAC, DATEKVB, CPT, LIB, QTBASE, PRIX, STAT, SERIE, MT) "
                   "VALUES (?, 'F00001', #03/20/2024#, ?, '', ?, '', ?, '', ?)",
                   {note, QString::fromLatin1(account), QString::fromLatin1(base), QString::fromLatin1(stat), amount});
    }
};

} // namespace kvbtest
