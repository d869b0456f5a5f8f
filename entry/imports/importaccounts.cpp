/*
 * Learns from the open chart what an account number may look like, then tests imported numbers
 * against it without further queries, and builds the French refusal texts. Acceptable judges form
 * only; it does not tell whether the account exists, a case for which the account refusal has its
 * own wording.
 */
#include "entry/imports/importaccounts.h"

#include "core/records/year/maindb.h"
#include "platform/db/recordset/field.h"
#include "platform/db/recordset/recordset.h"
#include "platform/db/tabledefs/tabledef.h"
#include "platform/vb/format/format.h"

namespace kvb {

ImportAccountCheck::ImportAccountCheck()
{
    platform::db::Database db = MainDb();
    size_ = db.TableDefs()[QStringLiteral("CPT")].Fields()[u"NCPT"].Size();
    // The characters the chart's numbers are made of.
    platform::db::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT DISTINCT NCPT FROM CPT WHERE NCPT IS NOT NULL"));
    // Characters are pooled from the whole chart, whatever their position: a single 411A makes A
    // valid anywhere in an imported number.
    for (; !rs.Eof(); rs.MoveNext()) {
        for (const QChar c : platform::Format(rs.Value(0)))
            characters_.insert(c);
    }
    rs.Close();
}

bool ImportAccountCheck::Acceptable(const QString& accountNumber) const
{
    // A field size of zero means no length limit, not that nothing fits.
    if (accountNumber.isEmpty() || (size_ > 0 && accountNumber.size() > size_))
        return false;
    for (const QChar c : accountNumber) {
        if (!c.isDigit() && !characters_.contains(c))
            return false;
    }
    return true;
}

QString ImportLineRefusal(const QString& fileName, const QString& problem, const QString& lineText)
{
    // The three texts go in through one arg call, so a %1 or %2 inside the file name or the line
    // is left as it stands.
    return QStringLiteral("Le fichier %1 n'a pas été repris : %2.\n\n%3\n\nAucune écriture n'a été comptabilisée.")
        .arg(fileName, problem, lineText.trimmed());
}

QString ImportAccountRefusal(const QString& fileName, qint64 lineNumber, const QString& lineText, bool unknown)
{
    return ImportLineRefusal(fileName,
                             QStringLiteral("le compte de la ligne %1 %2")
                                 .arg(lineNumber)
                                 .arg(unknown ? QStringLiteral("n'existe pas dans le plan comptable")
                                              : QStringLiteral("n'est pas un numéro de compte valide")),
                             lineText);
}

QString ImportAmountRefusal(const QString& fileName, qint64 lineNumber, const QString& lineText)
{
    return ImportLineRefusal(fileName, QStringLiteral("le montant de la ligne %1 n'est pas un montant valide").arg(lineNumber),
                             lineText);
}

} // namespace kvb
