/*
 * Turns the files of an exchange folder into rows of the request list and sends back those that
 * cannot be taken. The folder is copied and converted by the EDI component, its files are then
 * walked by name and type, and the rows are read from the converted texts. A refused request
 * follows one path: its sender is answered, then the file is deleted. Counts read from files are
 * capped by the number of lines in the file, so a wrong count cannot drive a long loop.
 * ConvertRequests has to run before RefuseUnreadableRequests and RequestListRow, which read what
 * it leaves in the conversion folder.
 */
#include "transfers/requests/requestintake.h"

#include "core/edi/component/ediexchange.h"
#include "core/edi/interop/refusedrequest.h"
#include "core/files/operations/dirpath.h"
#include "core/files/operations/filedelete.h"
#include "core/files/folders/foldertree.h"
#include "core/ini/inikeys.h"
#include "core/settings/knownfolders.h"
#include "platform/os/paths/paths.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/error.h"
#include "transfers/requests/convertedrequest.h"
#include "transfers/requests/requestrecording.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <limits>
#include <QFile>
#include <QSet>

namespace kvb {

namespace {

const QString conversionVerb = QStringLiteral("VRTDEMDIR2TXT");

// The lines of a file: no answer key can be beyond them.
int fileLineCount(const QString& file)
{
    // Counts line ends plus one, so a text without a final line end is counted in full. A file
    // that cannot be opened gives 0, which brings the counts capped by it down to 0.
    QFile text(platform::MapPath(file));
    if (!text.open(QIODevice::ReadOnly))
        return 0;
    return int(text.readAll().count('\n')) + 1;
}

bool plainFileName(const QString& name)
{
    // Names read from the answer file are meant to be joined to a folder, as
    // AnswerAndRemoveRequest does with folder + name. A separator, a drive colon or a dot name
    // would make the path point elsewhere than at a file of that folder.
    return !name.contains(QLatin1Char('\\')) && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char(':'))
           && name != QLatin1String(".") && name != QLatin1String("..");
}

QString requestDateCell(const QString& text)
{
    // The text is kept as written when it is a date and is not reformatted; otherwise the cell is
    // empty.
    return !text.isEmpty() && platform::IsDate(platform::Variant(text)) ? text : QString();
}

} // namespace

QStringList AcceptedRequestPrefixes(const QString& transactionTypes)
{
    QStringList prefixes;
    for (const QString& raw : transactionTypes.split(QStringLiteral("\r\n"))) {
        const QString line = raw.trimmed();
        if (line.isEmpty())
            continue;
        // A line without "=" is taken whole as the code. The added "_" keeps a code from matching
        // a longer one: "ABC=Label" gives "ABC_", which does not accept "ABCD_1.xml".
        QString code = line.section(QLatin1Char('='), 0, 0);
        if (!code.endsWith(QLatin1Char('_')))
            code += QLatin1Char('_');
        prefixes << code;
    }
    return prefixes;
}

QString RequestFilePattern(bool accountantAbsent)
{
    return accountantAbsent ? QStringLiteral("TELEACTES_*_DDV.xml") : QStringLiteral("*_DDV.xml");
}

bool IsKnownRequestType(const QString& name, const QStringList& prefixes, const QString& interop)
{
    const QString upper = name.toUpper();
    // Tested before the prefixes, so under "2007" a "_V3_" name is refused even when its prefix is
    // accepted.
    if (interop == QLatin1String("2007") && upper.contains(QLatin1String("_V3_")))
        return false;
    for (const QString& prefix : prefixes) {
        if (upper.startsWith(prefix.toUpper()))
            return true;
    }
    return false;
}

bool ListRequestFiles(const QString& folder, const QString& pattern, QStringList& names)
{
    // Cleared first, so a false answer comes with an empty list. An existing folder without a
    // match answers true, also with an empty list.
    names.clear();
    const QDir dir(platform::MapPath(folder));
    if (!dir.exists())
        return false;
    names = dir.entryList({pattern}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    return true;
}

QStringList ReadConversionErrors(const QString& answerFile)
{
    const QString section = QStringLiteral("ERR");
    // A count that is none names no file; no count goes beyond the file's lines.
    const qint64 declared =
        ReadImportCount(ReadIniKey(section, QStringLiteral("NERR"), QStringLiteral("0"), answerFile), std::numeric_limits<qint64>::max())
            .value_or(0);
    // The smaller value is taken in 64 bits before narrowing to int, so a huge NERR cannot
    // overflow. With NERR=5000 and 12 lines in the file, the loop reads FILENAME1 to FILENAME12.
    const int count = int(std::min<qint64>(declared, fileLineCount(answerFile)));
    QStringList names;
    for (int i = 1; i <= count; ++i) {
        const QString name = ReadIniKey(section, QStringLiteral("FILENAME") + QString::number(i), QString(), answerFile).trimmed();
        // Names differing only in case count as one, so a request is not reported twice.
        if (!name.isEmpty() && plainFileName(name) && !names.contains(name, Qt::CaseInsensitive))
            names << name;
    }
    return names;
}

ConversionOutcome ConvertRequests(const QString& exchangeFolder, const QString& conversionFolder, bool subFolders)
{
    ConversionOutcome outcome;
    try {
        MakeDirPath(conversionFolder);
        // Emptied before the copy, so that texts converted in an earlier run are not taken for
        // those of the present requests.
        KillFolderFiles(conversionFolder);
        CopyFolderTree(exchangeFolder, conversionFolder, subFolders);
    } catch (const platform::Error&) {
        // A copy that fails leaves requests unconverted: they are simply not listed.
    }
    EdiExchange exchange(conversionVerb, conversionVerb + QStringLiteral(".TXT"));
    // The request is filled between Begin and Run, since Run hands it to the component.
    exchange.Begin();
    exchange.request().Write(conversionVerb, QStringLiteral("SOURCE"), exchangeFolder);
    exchange.request().Write(conversionVerb, QStringLiteral("DESTINATION"), conversionFolder);
    outcome.ran = exchange.Run();
    // On failure the answer file is not read: unreadable stays empty and failure holds the reason,
    // so callers test ran first.
    if (!outcome.ran) {
        outcome.failure = exchange.failure();
        return outcome;
    }
    outcome.unreadable = ReadConversionErrors(exchange.pathBeside(conversionVerb + QStringLiteral(".TXT")));
    return outcome;
}

void AnswerAndRemoveRequest(const QString& folder, const QString& name, const QString& code)
{
    SendVrtDemErr(code, QString(), name, QStringLiteral("***"));
    try {
        MakeDirPath(GetDataFolder() + QStringLiteral("EDI-LOG\\"));
    } catch (const platform::Error&) {
        // The answer is sent; the log folder is made again at the next answer.
    }
    // The file goes last, after the answer to its sender. The folder is joined as it stands and
    // must end with a separator.
    myKillHere(folder + name);
}

QStringList WalkRequestFiles(const QString& folder, const QString& pattern, const QStringList& prefixes, const QString& interop,
                             QStringList& unknown, const std::function<void(const QString&)>& answerUnknown, bool& listed)
{
    QStringList kept;
    QSet<QString> keptNames;
    QSet<QString> answered;
    QStringList names;
    listed = ListRequestFiles(folder, pattern, names);
    // Removals upset the listing: after a pass that removed requests the folder is listed again and
    // walked from its first file, until a pass removes nothing.
    bool removed = listed;
    while (listed && removed) {
        removed = false;
        for (const QString& name : names) {
            if (IsKnownRequestType(name, prefixes, interop)) {
                // Later passes meet the kept files again. With A and C known and B unknown, the
                // first pass keeps A and C and answers B; the second finds A and C already kept,
                // removes nothing and ends the walk.
                if (!keptNames.contains(name)) {
                    keptNames.insert(name);
                    kept << name;
                }
                continue;
            }
            // A file that stays after its answer (held by the share) is not answered twice.
            if (answered.contains(name))
                continue;
            // Noting the name is also what ends the loop: another pass is made only after a name
            // not answered before, even if the file could not be deleted.
            answered.insert(name);
            unknown << name;
            answerUnknown(name);
            removed = true;
        }
        if (removed)
            listed = ListRequestFiles(folder, pattern, names);
    }
    return kept;
}

QStringList RefuseUnreadableRequests(const QString& folder, const QString& conversionFolder, QStringList& names)
{
    QStringList refusals;
    // The predicate does the work as well as the choice: it answers the sender and deletes the
    // file before returning true, which drops the name from names.
    names.removeIf([&](const QString& name) {
        const QString converted = ConvertedRequestPath(conversionFolder, name);
        // A request without a converted text stays in names; only a text that exists and reports a
        // fault is refused here.
        if (!QFileInfo::exists(platform::MapPath(converted)))
            return false;
        const QString fault = ReadConvertedRequest(converted).fault;
        if (fault.isEmpty())
            return false;
        AnswerAndRemoveRequest(folder, name, QStringLiteral("101"));
        refusals << name + QStringLiteral(" : ") + fault;
        return true;
    });
    return refusals;
}

QString AnsweredRequestsSummary(const QString& kind, const QStringList& names, bool lastPlural)
{
    return QStringLiteral("La (les) demande(s) de virement ci-dessous est (sont) ") + kind + QStringLiteral(" : \r\n\r\n")
           + names.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n\r\n")
           + QStringLiteral("Un message a été envoyé au logiciel ayant généré cette (ces) demande(s) pour l'informer de l'erreur\r\n")
           + QStringLiteral("et de la non-prise en charge en comptabilité de cette (ces) ")
           + (lastPlural ? QStringLiteral("demande(s).") : QStringLiteral("demandes."));
}

QStringList RequestListRow(const QString& convertedFile, const QString& name, const QDateTime& fileTime)
{
    const ConvertedRequest request = ReadConvertedRequest(convertedFile);
    const QString label = request.label.toUpper();
    QString office = request.cdSages;
    // A Télé@ctes request without a SAGES code shows its identifier as the office; other requests
    // keep the empty cell.
    if (office.isEmpty() && name.toUpper().contains(QLatin1String("TELEACTES_")))
        office = request.identifier;
    QStringList row;
    // The cells are added in the order of RequestColumn, which readers use as indexes:
    // RequestRowHidden looks for the transaction at 11. A cell added or moved here needs the same
    // change in the enum.
    row << request.responsable << fileTime.toString(QStringLiteral("dd/MM/yyyy - hh:mm:ss")) << name << requestDateCell(request.date)
        << office << request.caseName << label << request.caseName + QStringLiteral("\r\n") + label
        << RequestAmountText(request.amount) << ListedClientAccount(request.accountNumber)
        << QString::number(request.beneficiaries) << request.transaction << request.structure << request.identifier << request.memo
        << QStringLiteral("0");
    return row;
}

int BeneficiaryCount(const QString& convertedFile, int declared)
{
    // With 80 lines in the file, 500 declared gives 80 and -3 gives 0. The upper bound is never
    // negative, as clamp requires.
    return std::clamp(declared, 0, fileLineCount(convertedFile));
}

bool RequestRowHidden(const QStringList& row, int profile)
{
    // A row too short to hold the transaction column reads as an empty transaction.
    return profile == 5 && IsSalaryTransaction(row.value(RequestTransaction));
}

} // namespace kvb
