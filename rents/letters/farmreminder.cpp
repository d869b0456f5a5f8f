#include "rents/letters/farmreminder.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "core/settings/globalsettings.h"
#include "core/text/accounts/cptcode.h"
#include "core/text/strings/textclean.h"
#include "platform/db/values/daoconstants.h"
#include "platform/os/paths/paths.h"
#include "print/letters/merge/fusionvars.h"
#include "print/letters/rtf/rtfoutput.h"
#include "rents/letters/lease/chargestatement.h"
#include "rents/letters/lease/rentlettertext.h"
#include "rents/letters/lease/rentlettervars.h"
#include "rents/records/leasetemplates.h"

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <cmath>

namespace kvb {

namespace {

using platform::db::Recordset;

struct FarmPeriod {
    QString key;   // NOBAIL + PERIODE
    QString label;
    double rent = 0;
    double taxes = 0;
    double fees = 0;
    double called = 0;
    double received = 0;
};

double farmreminderRound(double amount)
{
    return std::round(amount * 100.0) / 100.0;
}

double farmreminderSum(const QString& condition, qint32 tenant, qint32 line)
{
    Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT SUM(MT) AS [TOT] FROM ECR WHERE NUMCPT=? AND NUMLF=? AND ") + condition,
                                          platform::db::dbOpenSnapshot, {tenant, line});
    const double total = rs.Eof() ? 0 : RowNumber(rs, "TOT");
    rs.Close();
    return total;
}

QString farmreminderLeaseLabel(const Recordset& lease)
{
    QString label = RowText(lease, "NOBAIL");
    Recordset owner = MainDb().OpenRecordset(QStringLiteral("SELECT LIB, JFC_NOM FROM CPT WHERE NUM=?"), platform::db::dbOpenSnapshot,
                                             {qint32(RowNumber(lease, "NUMPROP"))});
    if (!owner.Eof()) {
        const QString name = RentLetterTrimmed(owner, "JFC_NOM");
        label += QStringLiteral(" - ") + (name.isEmpty() ? RowText(owner, "LIB") : name);
    }
    owner.Close();
    return label;
}

QList<FarmPeriod> farmreminderPeriods(qint32 tenant)
{
    QList<FarmPeriod> periods;
    const double rate = Settings().CounterValueRate;
    Recordset leases = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM BAILFERM WHERE NUMLOC=? AND NINI<>0 ORDER BY NOBAIL"),
                                              platform::db::dbOpenSnapshot, {tenant});
    for (; !leases.Eof(); leases.MoveNext()) {
        const QString label = farmreminderLeaseLabel(leases);
        Recordset lines = MainDb().OpenRecordset(
            QStringLiteral("SELECT * FROM APPELSFERM WHERE NUMBAIL=? ORDER BY PERIODE,ORI,ORDRE,NUM"), platform::db::dbOpenSnapshot,
            {qint32(RowNumber(leases, "NUM"))});
        for (; !lines.Eof(); lines.MoveNext()) {
            const qint32 line = qint32(RowNumber(lines, "NUM"));
            const double received = farmreminderRound(farmreminderRound(farmreminderSum(QStringLiteral("DEV=1"), tenant, line) * rate)
                                                      + farmreminderSum(QStringLiteral("(DEV=0 OR DEV IS NULL)"), tenant, line));
            const QString key = RowText(leases, "NOBAIL") + RowText(lines, "PERIODE");
            auto period = std::find_if(periods.begin(), periods.end(), [&key](const FarmPeriod& p) { return p.key == key; });
            if (period == periods.end()) {
                periods.append({key, label});
                period = periods.end() - 1;
            }
            QString code = RowText(lines, "CODE");
            if (code.size() > 7)
                code.chop(7);
            const double mt = RowNumber(lines, "MT");
            if (code == QLatin1String("T"))
                period->taxes += mt;
            else if (code == QLatin1String("H"))
                period->fees += mt;
            else if (code == QLatin1String("A"))
                period->received -= mt;
            else
                period->rent += mt;
            if (code != QLatin1String("A"))
                period->called += mt;
            period->received += received;
        }
        lines.Close();
    }
    leases.Close();
    return periods;
}

QString farmreminderCell(double amount)
{
    return std::abs(amount) >= 0.01 ? RtfMergeText(FormatNum(amount, AmountFormat())) : QString();
}

} // namespace

RentLetterResult LettreRelanceFerm(qint32 tenant, const QString& outputPath)
{
    RentLetterResult result;
    FusionLetterWrites writes;
    ClearFusionVars();
    Recordset account = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE NUM=?"), platform::db::dbOpenSnapshot, {tenant});
    if (account.Eof()) {
        account.Close();
        return result;
    }
    const QString rentFolder = platform::MapPath(RentLettersFolder());
    const QString templateName = ReadPref(Pref(176)) == QLatin1String("1") ? QStringLiteral("Relance1 avec coupon - lettre.rtf")
                                                                           : QStringLiteral("Relance1 - lettre.rtf");
    const QString mainTemplate = FindFileNoCase(rentFolder, QStringLiteral("Modèles fermages\\") + templateName);
    const QString detail = FindFileNoCase(rentFolder, QStringLiteral("Modèles fermages\\Relance - Détail.rtf"));
    const QString letterhead = FindFileNoCase(rentFolder, RentLetterheadName());
    const QString missing = mainTemplate.isEmpty() ? templateName
                            : detail.isEmpty()     ? QStringLiteral("Relance - Détail.rtf")
                            : letterhead.isEmpty() ? RentLetterheadName()
                                                   : QString();
    if (!missing.isEmpty()) {
        result.fault = QStringLiteral("Le modèle « %1 » est introuvable.").arg(missing);
    } else {
        for (const QString& file : {mainTemplate, detail, letterhead}) {
            if (QString fault = RtfTemplateFault(file); !fault.isEmpty() && result.fault.isEmpty())
                result.fault = fault;
        }
    }
    if (!result.fault.isEmpty()) {
        account.Close();
        return result;
    }
    SetRentLetterVar(QStringLiteral("SIGNATURE1"), ReadPref(Pref(201)));
    SetRentLetterVar(QStringLiteral("SIGNATURE2"), ReadPref(Pref(202)));
    const double balance = farmreminderRound(RowNumber(account, "CREDIT") - RowNumber(account, "DEBIT"));
    const QString name = RentLetterTrimmed(account, "JFC_NOM");
    SetRentLetterAddress(account, QStringLiteral("LOC-"), false);
    SetRentLetterVar(QStringLiteral("LOC-ADR1"), name.isEmpty() ? RowText(account, "LIB") : name);
    SetRentLetterVar(QStringLiteral("LOC-CPT"), GetCptCode(account) + QStringLiteral(" ") + RowText(account, "LIB"));
    account.Close();

    RtfRowTable table;
    table.reset({QStringLiteral("DET-BAIL"), QStringLiteral("DET-D"), QStringLiteral("DET-LOY"), QStringLiteral("DET-IMP"),
                 QStringLiteral("DET-HON"), QStringLiteral("DET-TOT"), QStringLiteral("DET-PRO"), QStringLiteral("DET-SLD")});
    double total = 0;
    for (const FarmPeriod& p : farmreminderPeriods(tenant)) {
        const double due = farmreminderRound(p.called - p.received);
        if (std::abs(due) < 0.01)
            continue;
        const QString period = p.key.right(6);
        table.rows.append({RtfMergeText(p.label), RtfMergeText(period.right(2) + QStringLiteral("/") + period.left(4)),
                           farmreminderCell(p.rent), farmreminderCell(p.taxes), farmreminderCell(p.fees), farmreminderCell(p.called),
                           farmreminderCell(p.received), farmreminderCell(due)});
        total = farmreminderRound(total + due);
    }
    if (std::abs(balance) >= 0.01) {
        total = farmreminderRound(total - balance);
        table.rows.append({QStringLiteral("SOLDE ACTUEL"), QString(), QString(), QString(), QString(), farmreminderCell(-balance),
                           QString(), farmreminderCell(-balance)});
    }
    QString totalText = FormatNum(total, AmountFormat());
    SetRentLetterVar(QStringLiteral("IMP-TOT"), SpacesToNbsp(totalText));
    SetRentLetterVar(QStringLiteral("IMP-TOT2"), FormatNum(total / Settings().CounterValueRate, AmountFormat()));
    SetFusionVar(QStringLiteral("IMP-DETAIL"), MergedDetailBody(detail, table));
    QDir().mkpath(QFileInfo(outputPath).absolutePath());
    if (!MergeRtfLetterhead(letterhead, mainTemplate, outputPath, false)) {
        result.fault = QStringLiteral("Le courrier n'a pas pu être écrit dans « %1 ».").arg(outputPath);
        return result;
    }
    result.due = total >= 0.01;
    return result;
}

} // namespace kvb
