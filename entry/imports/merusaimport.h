// The entries the office's other bookkeeping program (MERUSA) leaves in a fixed-width text file:
// reference (its last seven characters are the piece), account, label and amount, one line each.
// They are matched to the chart and posted as one entry of journal 70 at the accounting date.
#pragma once

#include <QString>
#include <vector>

namespace kvb {

struct MerusaRow {
    qint32 numCpt = 0;   // CPT.NUM of the matched account, 0 when none matched
    QString accountCode; // the code under which the account is shown
    QString account;     // "<code> <label>", or the file's account text + " COMPTE INCONNU"
    QString piece;
    QString label;
    double amount = 0;   // credit positive, debit negative
};

struct MerusaFile {
    QString nativePath;
    std::vector<MerusaRow> rows;
    bool unknownAccount = false;
    double totalDebit = 0;
    double totalCredit = 0;
};

enum class MerusaRead {
    NoPath,  // the key names no file
    NoFile,  // no file to read
    Refused, // a line holds an account that is no account number; the refusal says which
    Read,
};

// KVB.INI [PARAM] MERUSA (default "MERUSA\TALVO.TXT"), inside the data folder unless it names a
// drive; empty when the key is empty.
QString MerusaImportPath();

// "SELECT * FROM CPT WHERE JL='70'" finds a row.
bool MerusaJournalExists();

MerusaRead ReadMerusaFile(const QString& nativePath, MerusaFile& file, QString& refusal);

// The name the posted file takes: "<name> - ECR<NNNNNN>.TXT"; empty for a name that does not end
// with ".TXT" (that file is deleted).
QString MerusaPostedName(const QString& fileName, qint32 entryNumber);

struct MerusaPosting {
    bool posted = false;
    qint32 entryNumber = 0;
    // When not posted, why; when posted, empty, or what went wrong with the file afterwards.
    QString message;
};

// One transaction under the posting lock, then the file renamed or deleted. A failure leaves the
// books and the file as they were.
MerusaPosting PostMerusaFile(const MerusaFile& file);

} // namespace kvb
