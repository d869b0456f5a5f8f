/*
 * Makes one owner's statement on demand, in a document of its own. Each entry point turns its
 * arguments into a request, LettreReversement writes the letter to a work file, and that file is
 * appended to a new RTF document, which is then opened. The account records reach the entry points
 * through the service table filled at start-up.
 */
#include "rents/letters/owner/ownerstatementletters.h"

#include "accounts/ownerletters/ownerstatementservices.h"
#include "platform/os/paths/programfolders.h"
#include "print/letters/rtf/rtfoutput.h"
#include "rents/letters/owner/remittanceletter.h"
#include "rents/remittance/remittancedates.h"

#include <QDir>

namespace kvb {

namespace {

bool ownerstatementOne(RemittanceLetterRequest& request)
{
    RtfOutputDoc doc;
    if (!OpenRtfOutput(doc))
        return false;
    request.outputPath = QDir(platform::ProgramFolders::work()).filePath(QStringLiteral("tmp.rtf"));
    request.ownProgress = true;
    if (LettreReversement(request))
        AppendRtfLetter(doc, request.outputPath, 1);
    CloseRtfDoc(doc);
    // The count of appended letters decides the answer: an owner with no lines in the range opens
    // no document and gives false.
    if (doc.letters == 0)
        return false;
    ShowRtfDocument(doc.path);
    return true;
}

} // namespace

bool PrintOwnerCumulativeStatement(qint32 owner, const QString& period, qint32 first, qint32 last)
{
    RemittanceLetterRequest request;
    request.owner = owner;
    request.dateText = period;
    request.first = first;
    request.last = last;
    request.remittance = false;
    return ownerstatementOne(request);
}

bool PrintOwnerRemittanceStatement(qint32 owner, const QDate& date)
{
    const QPair<qint32, qint32> range = RemittanceStatementRange(owner, date);
    RemittanceLetterRequest request;
    request.owner = owner;
    request.dateText = date.toString(QStringLiteral("dd/MM/yyyy"));
    request.first = range.first;
    request.last = range.second;
    request.remittance = true;
    return ownerstatementOne(request);
}

void InstallOwnerStatementRoutines()
{
    OwnerStatementServices() = {PrintOwnerCumulativeStatement, PrintOwnerRemittanceStatement};
}

} // namespace kvb
