// The accompanying letter of a fee note: its text, read from the letter file of the note's kind in
// "Txt\" of the data folder, and the exchange file "COURRIER_TAXE.INI" the letter writer reads the
// print options from.
#pragma once

#include <QString>

namespace kvb {

// "CTAXE.TXT" for an ordinary note, "CNOT2.TXT" for a fellow notary's client, "CACCNOT2.TXT" for
// such a client's template "ACCNOT2"; its path in the data folder.
QString FeeLetterFile(bool notaryClient, const QString& templateName);

// InitCourrier: the file's lines joined by CR LF. A missing or unreadable file is told in a French
// message naming it, and the letter stays empty.
QString InitCourrier(bool notaryClient, const QString& templateName);

// The options the letter writer is given.
struct FeeLetterOptions {
    bool provisional = false;  // "Décompte provisoire"
    bool definitive = false;   // "Décompte définitif"
    bool summary = false;      // "Décompte résumé"
    bool accountEdition = false; // "Edition du compte"
    bool statement = false;    // "Relevé du compte client"
    int noteNum = 0;           // NUMJTX
    bool duplicate = false;    // the first invoice of the list is chosen
};

// Writes them into "COURRIER_TAXE.INI".
void WriteFeeLetterExchange(const FeeLetterOptions& options);

// The kind of letter started: "AP" for a notary's client with "NOT2", "AR" with "ACCNOT2", else "".
QString FeeLetterKind(bool notaryClient, const QString& templateName);

} // namespace kvb
