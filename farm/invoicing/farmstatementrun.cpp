#include "farm/invoicing/farmstatementrun.h"

#include "accounts/records/rowvalues.h"
#include "core/records/year/maindb.h"
#include "platform/db/values/daoconstants.h"
#include "platform/os/paths/programfolders.h"
#include "platform/uiservices/dialogservice.h"
#include "print/letters/rtf/rtfoutput.h"

#include <QDir>
#include <QFile>

namespace kvb::farm {

FarmStatementRunResult RunFarmStatements(bool owners, const QString& date, bool withDetail, FarmStatementFilter filter,
                                         const std::function<bool(qint64, qint64)>& progress)
{
    FarmStatementRunResult result;
    QList<QPair<qint32, QString>> accounts;
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT NUM, LIB FROM CPT WHERE CLASSE=? ORDER BY LIB"),
                                                        platform::db::dbOpenSnapshot,
                                                        {owners ? QStringLiteral("4114") : QStringLiteral("4113")});
    for (; !rs.Eof(); rs.MoveNext())
        accounts.append({qint32(RowNumber(rs, "NUM")), RowText(rs, "LIB")});
    rs.Close();
    RtfOutputDoc doc;
    if (!accounts.isEmpty() && !OpenRtfOutput(doc))
        return result;
    FarmStatementRequest request;
    request.date = date;
    request.withDetail = withDetail;
    request.filter = filter;
    request.outputPath = QDir(platform::ProgramFolders::work()).filePath(QStringLiteral("tmp.rtf"));
    for (qsizetype i = 0; i < accounts.size(); ++i) {
        if (progress && !progress(i, accounts.size())) {
            result.stopped = true;
            break;
        }
        request.account = accounts.at(i).first;
        const FarmLeaseLetterResult letter = LettreReleveFerm(request);
        if (!letter.fault.isEmpty())
            result.leftOut << accounts.at(i).second + QStringLiteral(" : ") + letter.fault;
        if (letter.written)
            AppendRtfLetter(doc, request.outputPath, ++result.letters);
    }
    CloseRtfDoc(doc);
    if (result.letters == 0 && !doc.path.isEmpty())
        QFile::remove(doc.path);
    if (!result.leftOut.isEmpty())
        platform::ui::MsgBox(QStringLiteral("Les relevés des comptes suivants n'ont pas pu être produits :\r") + result.leftOut.join(u'\r'),
                             platform::ui::vbExclamation, QStringLiteral("Facturation"));
    if (result.stopped)
        return result;
    if (result.letters == 0)
        platform::ui::MsgBox(QStringLiteral("Il n'y a pas de facture à cette échéance !"), platform::ui::vbInformation,
                             QStringLiteral("Facturation"));
    else
        result.document = doc.path;
    return result;
}

} // namespace kvb::farm
