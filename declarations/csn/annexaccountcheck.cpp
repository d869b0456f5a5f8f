/*
 * Extracts account prefixes from an annex formula file and reports the accounts of CPT that carry
 * a balance but begin with none of them. CheckAnnexAccounts reads the file, hands its text to
 * AnnexAccountRoots and the roots to FindAnnexAccountAnomalies, then shows one box per anomaly.
 * The extraction and the search open no box themselves, so they can be called without a user
 * present.
 */
#include "declarations/csn/annexaccountcheck.h"

#include "core/amounts/amounts.h"
#include "core/files/operations/filetext.h"
#include "core/records/recordset/fieldcolumns.h"
#include "core/settings/amountsettings.h"
#include "core/settings/knownfolders.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/recordset/recordset.h"
#include "platform/os/paths/paths.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/msgbox.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/error.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace kvb {

namespace {

constexpr int annexaccountcheckMaxRoots = 1000;

// Null and Empty count as 0, so an account with only one side filled still gets a balance.
double annexaccountcheckValue(const platform::Variant& value)
{
    return value.isNull() || value.isEmpty() ? 0.0 : platform::CDbl(value);
}

} // namespace

QStringList AnnexAccountRoots(const QString& formulas)
{
    // For "A=NUM60+NUM611-CCL62" the split after the "=" gives three terms, and the roots are 60,
    // 611 and 62.
    static const QRegularExpression operators(QStringLiteral("[-+*/]"));
    QStringList roots;
    // The two-character line end is tried first, so it counts as one break and not two.
    for (const QString& line : formulas.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
        const qsizetype equal = line.indexOf(u'=');
        if (equal < 0)
            continue;
        QString formula = line.mid(equal + 1);
        if (formula.startsWith(u'-'))
            formula.remove(0, 1);
        for (const QString& term : formula.split(operators)) {
            if (!term.startsWith(QLatin1String("NUM")) && !term.startsWith(QLatin1String("CCL")))
                continue;
            // Drops the three letters, then cuts back to the last digit: "NUM4111D" becomes
            // "4111D", then "4111". A term without digits ends up empty and is skipped below.
            QString root = term.mid(3);
            qsizetype end = root.size();
            while (end > 0 && !root.at(end - 1).isDigit())
                --end;
            root = root.left(end).trimmed();
            if (root.isEmpty())
                continue;
            roots.append(root);
            // Reaching the limit ends the whole scan, not just the current line.
            if (roots.size() >= annexaccountcheckMaxRoots)
                return roots;
        }
    }
    return roots;
}

std::vector<AnnexAccountAnomaly> FindAnnexAccountAnomalies(const QString& fileName, const QStringList& roots,
                                                           platform::db::Database database)
{
    QString sql = QStringLiteral("SELECT * FROM CPT WHERE CLASSE='' AND LEFT(NCPT,3)<>'475' AND LEFT(NCPT,2)<>'58' AND LEFT(NCPT,1)<>'8' ");
    // Once only numbers in 6 and 7 are let through, the exclusions of 475, 58 and 8 above no
    // longer remove anything.
    if (fileName.compare(QLatin1String("RESULTAT.ANX"), Qt::CaseInsensitive) == 0)
        sql += QStringLiteral(" AND (LEFT(NCPT,1)='6' OR LEFT(NCPT,1)='7') ");
    sql += QStringLiteral("ORDER BY NCPT");
    std::vector<AnnexAccountAnomaly> anomalies;
    platform::db::Recordset rs = database.OpenRecordset(sql, platform::db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString ncpt = ValueText(rs.Value(u"NCPT"));
        // A debit balance comes out negative: debit 150 and credit 100 give -50.
        const double balance = annexaccountcheckValue(rs.Value(u"CREDIT")) - annexaccountcheckValue(rs.Value(u"DEBIT"));
        // The amounts are doubles, so a settled account can keep a tiny rounding remainder; less
        // than a cent counts as settled, whatever the sign.
        if (std::abs(balance) < 0.01)
            continue;
        // The root must be the beginning of the number: root "60" covers account "6061", but root
        // "6061" does not cover "60". With an empty root list each account with a balance is an
        // anomaly.
        const bool covered = std::any_of(roots.cbegin(), roots.cend(), [&](const QString& root) { return ncpt.startsWith(root); });
        if (!covered) {
            const platform::Variant lib = rs.Value(u"LIB");
            anomalies.push_back({ncpt, lib.isNull() ? QString() : platform::CStr(lib), balance});
        }
    }
    rs.Close();
    return anomalies;
}

QString AnnexAccountAnomalyText(const AnnexAccountAnomaly& anomaly)
{
    return QStringLiteral("Le compte '") + anomaly.ncpt + QStringLiteral(" - ") + anomaly.lib + QStringLiteral("' présente un solde de ")
           + FormatNum(anomaly.balance, AmountFormat()) + QStringLiteral(" et n'est pas prévu au plan comptable A.D.S.N.\r\n")
           + QStringLiteral("Soldez ce compte au profit d'un nouveau compte bien numéroté et veillez à le supprimer en fin d'année.");
}

AnnexAccountCheck CheckAnnexAccounts(const QString& fileName, platform::db::Database database)
{
    const QString path = platform::MapPath(GetDataFolder() + QStringLiteral("Anx\\") + fileName);
    QString formulas;
    bool read = ExistsFile(path);
    if (read) {
        try {
            formulas = ReadFileText(path);
        } catch (const platform::Error&) {
            read = false;
        }
    }
    // A missing file and a failed read end here alike, before the accounts are queried. An empty
    // file that reads correctly goes on, with no roots.
    if (!read) {
        platform::ui::MsgBox(QStringLiteral("Le fichier de formules ") + fileName + QStringLiteral(" est introuvable !"),
                             platform::ui::vbExclamation);
        return AnnexAccountCheck::MissingFile;
    }
    const std::vector<AnnexAccountAnomaly> anomalies = FindAnnexAccountAnomalies(fileName, AnnexAccountRoots(formulas), database);
    for (const AnnexAccountAnomaly& anomaly : anomalies)
        platform::ui::MsgBox(AnnexAccountAnomalyText(anomaly), platform::ui::vbInformation, QStringLiteral("Mauvais numéro de compte !"));
    return anomalies.empty() ? AnnexAccountCheck::Clean : AnnexAccountCheck::Anomalies;
}

} // namespace kvb
