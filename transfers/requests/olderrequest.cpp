/*
 * Lists the older transfer requests straight from the XML files of a folder. File names are
 * filtered by the known prefixes, each remaining file is read tag by tag, and its amount decides
 * where it goes: a readable one joins the requests, an unreadable one leaves only its refusal
 * text. One bad file therefore does not stop the others from being listed.
 */
#include "transfers/requests/olderrequest.h"

#include "core/files/operations/filetext.h"
#include "core/edi/interop/refusedrequest.h"
#include "core/text/strings/xmltext.h"
#include "platform/os/paths/paths.h"
#include "platform/vb/variant/conversions.h"
#include "transfers/requests/convertedrequest.h"

#include <QDir>
#include <QFileInfo>

namespace kvb {

namespace {

// "YYYY-MM-DD" as "DD/MM/YYYY" when that is a date.
QString olderRequestDate(const QString& text)
{
    // Cut by position: "2024-03-05" gives "05/03/2024", and anything after the tenth character is
    // ignored.
    const QString date = text.mid(8, 2) + QLatin1Char('/') + text.mid(5, 2) + QLatin1Char('/') + text.left(4);
    // The strict parse holds day and month to their places: "2024-13-02" becomes "02/13/2024", has
    // no valid month and gives "".
    return platform::IsDate(platform::Variant(date)) && QDate::fromString(date, QStringLiteral("dd/MM/yyyy")).isValid() ? date
                                                                                                                      : QString();
}

} // namespace

OlderRequest ReadOlderRequest(const QString& path, const QDateTime& fileTime)
{
    const auto tag = [&path](const char* name) { return GetXmlFileTagText(path, QString::fromLatin1(name)).trimmed(); };
    OlderRequest request;
    request.reference = tag("responsable");
    request.fileTime = fileTime.toString(QStringLiteral("dd/MM/yyyy - hh:mm:ss"));
    // Cuts at both kinds of separator, so Windows and mapped paths give the same bare name.
    request.name = path.section(QLatin1Char('\\'), -1).section(QLatin1Char('/'), -1).toUpper();
    request.date = olderRequestDate(tag("date"));
    request.landOffice = tag("cd_sages");
    request.caseName = tag("nom_affaire");
    request.label = tag("libelle").toUpper();
    const QString amount = tag("montant");
    request.amount = RequestAmountText(amount);
    // "" means the text is not an amount; a missing one reads as 0 and is accepted. The whole file
    // is read again only here, to find the line to quote.
    if (request.amount.isEmpty())
        request.amountFault = RefusedAmountText(path, XmlTagLine(ReadFileText(path), QStringLiteral("montant")), amount);
    request.account = ListedClientAccount(tag("numero_compte"));
    return request;
}

// Ignores the case of letters and puts no condition on what follows the prefix.
bool IsOlderRequestName(const QString& fileName)
{
    for (const RequestTypePrefix& type : RequestTypePrefixes()) {
        if (fileName.toUpper().startsWith(type.prefix.toUpper()))
            return true;
    }
    return false;
}

bool ListOlderRequests(const QString& folder, std::vector<OlderRequest>& requests, QStringList& refusals)
{
    requests.clear();
    refusals.clear();
    const QDir dir(platform::MapPath(folder));
    // The lists are already emptied, so false comes with no leftovers; a readable folder without
    // requests returns true.
    if (!dir.exists() || !dir.isReadable())
        return false;
    const QFileInfoList files =
        dir.entryInfoList({QStringLiteral("*.xml"), QStringLiteral("*.XML")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& file : files) {
        if (!IsOlderRequestName(file.fileName()))
            continue;
        // No separator is added, so folder must end with one.
        OlderRequest request = ReadOlderRequest(folder + file.fileName(), file.lastModified());
        if (request.amountFault.isEmpty())
            requests.push_back(std::move(request));
        else
            refusals << request.amountFault;
    }
    return true;
}

} // namespace kvb
