// The intake of the transfer requests of interop 2007 and later: which files of the exchange folder
// are requests and of a known type, their conversion by the EDI component into INI texts, the
// answers sent back for the unreadable ones and those of an unknown type (removed from the folder),
// and the rows of the request list built from the converted texts.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

namespace kvb {

// The accepted name prefixes of "T@ - Types de transaction": one "CODE=label" a line, the code
// kept with "_" added when it does not end with one.
QStringList AcceptedRequestPrefixes(const QString& transactionTypes);

// The file pattern of the requests: only the Télé@ctes ones while the accountant is absent.
QString RequestFilePattern(bool accountantAbsent);

// A request of a known type: its upper-cased name begins with an upper-cased prefix; under
// interop "2007" a name holding "_V3_" is of an unknown type.
bool IsKnownRequestType(const QString& name, const QStringList& prefixes, const QString& interop);

// The request files of the folder matching the pattern (case ignored), by name; false when the
// folder cannot be listed.
bool ListRequestFiles(const QString& folder, const QString& pattern, QStringList& names);

// The names of the conversion's answer ([ERR] NERR and FILENAME1..n of the request file): only
// plain file names, each once; a count beyond what the file can hold is not believed.
QStringList ReadConversionErrors(const QString& answerFile);

struct ConversionOutcome {
    bool ran = false;       // the component converted the folder
    QString failure;        // why not, in French
    QStringList unreadable; // the requests it could not read
};

// Copies the exchange folder into the conversion folder (emptied first; sub-folders with
// subFolders) and has the component convert it through "VRTDEMDIR2TXT.TXT".
ConversionOutcome ConvertRequests(const QString& exchangeFolder, const QString& conversionFolder, bool subFolders);

// Answers a request to its sender with the code ("101" unreadable, "103" unknown type) and
// removes it from the folder.
void AnswerAndRemoveRequest(const QString& folder, const QString& name, const QString& code);

// The walk of the listing: the requests of a known type, each once; those of an unknown type are
// given to answerUnknown (which removes them), and after such removals the listing starts again.
// listed: false when the folder could not be listed.
QStringList WalkRequestFiles(const QString& folder, const QString& pattern, const QStringList& prefixes, const QString& interop,
                             QStringList& unknown, const std::function<void(const QString&)>& answerUnknown, bool& listed);

// The requests of names whose converted text cannot be read (a count or an amount that is not one,
// beneficiary sections that do not match their count): each answered as unreadable ("101"),
// removed from the folder and from names, the others left to be listed; answers their refusals,
// in French.
QStringList RefuseUnreadableRequests(const QString& folder, const QString& conversionFolder, QStringList& names);

// The summary shown after answering requests: kind is "illisible(s)" or "de type inconnu".
QString AnsweredRequestsSummary(const QString& kind, const QStringList& names, bool lastPlural);

// The sixteen cells of a request's row, from its converted file (columns "Réf." to "memovu").
enum RequestColumn {
    RequestRef = 0, RequestFileTime = 1, RequestName = 2, RequestDate = 3, RequestOffice = 4, RequestCase = 5, RequestLabel = 6,
    RequestCaseLabel = 7, RequestAmount = 8, RequestAccount = 9, RequestBeneficiaries = 10, RequestTransaction = 11,
    RequestStructure = 12, RequestIdentifier = 13, RequestMemo = 14, RequestMemoSeen = 15, RequestColumns = 16
};
QStringList RequestListRow(const QString& convertedFile, const QString& name, const QDateTime& fileTime);

// The beneficiaries a converted request declares, not believed beyond what its file can hold.
int BeneficiaryCount(const QString& convertedFile, int declared);

// A salary row is not shown to a user of profile 5.
bool RequestRowHidden(const QStringList& row, int profile);

} // namespace kvb
