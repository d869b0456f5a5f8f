#include "farm/letters/farmleaseletter.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "core/settings/globalsettings.h"
#include "farm/invoices/farminvoicerecords.h"
#include "farm/letters/farmlettertemplates.h"
#include "farm/letters/farmlettertext.h"
#include "platform/db/values/daoconstants.h"
#include "platform/os/paths/paths.h"
#include "print/letters/merge/fusionvars.h"
#include "print/letters/rtf/rtfmerge.h"
#include "print/letters/rtf/rtfoutput.h"
#include "rents/letters/lease/rentlettertext.h"
#include "rents/letters/lease/rentlettervars.h"
#include "rents/records/leasetemplates.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>

namespace kvb {

namespace {

using platform::db::Recordset;

// Kept between the letters of one tenant in group mode.
double farmletterRunningTotal = 0;
QString farmletterAccumulated;

Recordset farmletterRows(const QString& sql, const QList<platform::Variant>& parameters)
{
    return MainDb().OpenRecordset(sql, platform::db::dbOpenSnapshot, parameters);
}

QString farmletterAmount(double amount)
{
    return FormatNum(amount, AmountFormat());
}

void farmletterLease(const Recordset& lease)
{
    const QString ref = RowText(lease, "REF").trimmed();
    const QString no = RowText(lease, "NOBAIL");
    SetRentLetterVar(QStringLiteral("BAIL-NO"), ref.isEmpty() ? no : ref + QStringLiteral("/") + no);
    const int type = int(RowNumber(lease, "TYPEBAIL"));
    SetRentLetterVar(QStringLiteral("BAIL-TYPE"), type == 1   ? QStringLiteral("bail de chasse")
                                                  : type == 2 ? QStringLiteral("rente viagère")
                                                              : QStringLiteral("fermage"));
    QString parcels;
    Recordset rs = farmletterRows(QStringLiteral("SELECT * FROM PARCELLE AS P INNER JOIN COMMUNE AS C ON C.NUM = P.NUMCOM "
                                                 "WHERE NUMBAIL=? ORDER BY P.NUM"),
                                  {qint32(RowNumber(lease, "NUM"))});
    for (; !rs.Eof(); rs.MoveNext())
        parcels += RtfMergeText(RowText(rs, "LIB") + QStringLiteral(" - Section ") + RowText(rs, "SECTION") + QStringLiteral(" - n°")
                                + RowText(rs, "NO") + QStringLiteral(" - ") + RowText(rs, "SURFACE") + QStringLiteral(" ares - ")
                                + RowText(rs, "LIEUDIT"))
                   + QStringLiteral("\\par ");
    rs.Close();
    SetFusionVar(QStringLiteral("REF-PARCELLE"), parcels);
    if (RowNumber(lease, "NINI") == 0)
        SetRentLetterVar(QStringLiteral("LIB-NINI"), QStringLiteral("(Ni encaissement, ni relance)"));
    const int perfact = int(RowNumber(lease, "PERFACT"));
    SetRentLetterVar(QStringLiteral("PERIODICITE"), perfact == 0   ? QStringLiteral("annuelle")
                                                    : perfact == 1 ? QStringLiteral("semestrielle")
                                                    : perfact == 3 ? QStringLiteral("trimestrielle")
                                                                   : QString());
}

// The owner's or tenant's variables (prefix "PROP-" or "LOC-", name variable BAIL-PROP or
// BAIL-LOC); false when the account is missing.
bool farmletterAccount(qint32 num, const QString& prefix, const QString& nameVar, double* balance)
{
    Recordset rs = farmletterRows(QStringLiteral("SELECT * FROM CPT WHERE NUM=?"), {num});
    const bool found = !rs.Eof();
    if (found) {
        SetRentLetterVar(nameVar, RowText(rs, "LIB"));
        SetRentLetterAddress(rs, prefix, false);
        const QString name = RentLetterTrimmed(rs, "JFC_NOM");
        SetRentLetterVar(prefix + QStringLiteral("ADR1"), name.isEmpty() ? RowText(rs, "LIB") : name);
        if (balance)
            *balance = FarmRounded(RowNumber(rs, "CREDIT") - RowNumber(rs, "DEBIT"));
    }
    rs.Close();
    return found;
}

struct FarmLetterFigures {
    RtfRowTable rows;          // the invoice lines and the arrears
    double total = 0;          // T
    double provision = 0;
    double balance = 0;        // B
};

FarmLetterFigures farmletterFigures(const Recordset& lease, const QString& key, double tenantBalance, bool addTenantBalance)
{
    FarmLetterFigures f;
    const qint32 num = qint32(RowNumber(lease, "NUM"));
    const qint32 tenant = qint32(RowNumber(lease, "NUMLOC"));
    f.rows.reset({QStringLiteral("FAC-LIB"), QStringLiteral("FAC-QT"), QStringLiteral("FAC-PRIX"), QStringLiteral("FAC-MT")});
    Recordset lines = farmletterRows(QStringLiteral("SELECT * FROM FACTFERM WHERE NUMBAIL=? AND PERIODE=? ORDER BY NUM"), {num, key});
    for (; !lines.Eof(); lines.MoveNext()) {
        const QString code = RowText(lines, "CODE");
        const double mt = RowNumber(lines, "MT");
        f.rows.rows.append({RtfMergeText(RowText(lines, "LIB")), RtfMergeText(FarmInvoiceQuantityText(code, RowNumber(lines, "QT"))),
                            RtfMergeText(FarmInvoicePriceText(code, RowNumber(lines, "PRIX"))), FarmInvoiceAmountText(mt)});
        f.total += mt;
    }
    lines.Close();
    // One read of the calls up to the period: the earlier ones unpaid are arrears (for the leases
    // whose rents the office collects), what was paid on the period's own makes the provision.
    const bool arrears = RowNumber(lease, "NINI") == 1 && ReadPref(Pref(113)).toInt() == 0;
    Recordset calls =
        farmletterRows(QStringLiteral("SELECT * FROM APPELSFERM WHERE NUMBAIL=? AND PERIODE<=? ORDER BY PERIODE,NUM"), {num, key});
    for (; !calls.Eof(); calls.MoveNext()) {
        const bool own = RowText(calls, "PERIODE") == key;
        if (!own && !arrears)
            continue;
        const double received = FarmCallReceived(tenant, qint32(RowNumber(calls, "NUM")));
        if (own) {
            f.provision += received;
            continue;
        }
        const double remaining = FarmRounded(RowNumber(calls, "MT") - received);
        if (std::abs(remaining) < 0.01)
            continue;
        f.rows.rows.append({RtfMergeText(RowText(calls, "LIB")), QString(), QString(), farmletterAmount(remaining)});
        f.total += remaining;
    }
    calls.Close();
    f.total = FarmRounded(f.total);
    if (addTenantBalance)
        f.provision += tenantBalance;
    f.provision = FarmRounded(f.provision);
    f.balance = FarmRounded(f.total - f.provision);
    return f;
}

struct FarmLandTax {
    double total = 0;   // the tenant's share over the communes
    QString detail;     // the merged detail blocks
};

// One block of the detail template per land-tax line of the invoice that has a breakdown.
FarmLandTax farmletterLandTax(qint32 lease, const QString& key, const QString& detailPath)
{
    FarmLandTax tax;
    const double rate = Settings().CounterValueRate;
    Recordset lines = farmletterRows(
        QStringLiteral("SELECT * FROM FACTFERM WHERE NUMBAIL=? AND PERIODE=? AND CODE='T' ORDER BY NUM"), {lease, key});
    for (; !lines.Eof(); lines.MoveNext()) {
        Recordset detail = farmletterRows(QStringLiteral("SELECT * FROM DETAILIMPOT WHERE NUMFACT=? ORDER BY ORDRE"),
                                          {qint32(RowNumber(lines, "NUM"))});
        if (detail.Eof()) {
            detail.Close();
            continue;
        }
        RtfRowTable table;
        table.reset({QStringLiteral("DET-LIB"), QStringLiteral("DET-IMP"), QStringLiteral("DET-PROP"), QStringLiteral("DET-LOC")});
        double taxes = 0;
        double owner = 0;
        double tenant = 0;
        for (; !detail.Eof(); detail.MoveNext()) {
            const double partProp = ParseMt(RowText(detail, "PARTPROP"));
            const double partLoc = ParseMt(RowText(detail, "PARTLOC"));
            if (std::abs(partProp + partLoc) < 0.01)
                continue;
            table.rows.append({RtfMergeText(RowText(detail, "LIB")), farmletterAmount(partProp + partLoc), FarmInvoiceAmountText(partProp),
                               FarmInvoiceAmountText(partLoc)});
            taxes += partProp + partLoc;
            if (std::abs(partProp) >= 0.01)
                owner += partProp;
            tenant += partLoc;
        }
        detail.Close();
        SetRentLetterVar(QStringLiteral("DET-TIMP"), farmletterAmount(taxes));
        SetRentLetterVar(QStringLiteral("DET-TPRO"), farmletterAmount(owner));
        SetRentLetterVar(QStringLiteral("DET-TOT"), farmletterAmount(tenant));
        SetRentLetterVar(QStringLiteral("DET-TOT2"), farmletterAmount(tenant / rate));
        SetRentLetterVar(QStringLiteral("DET-COMMUNE"), RowText(lines, "LIBCOM"));
        SetRentLetterVar(QStringLiteral("DET-REVCAD"), farmletterAmount(RowNumber(lines, "REVCAD")));
        QString block = TrimRtfTail(GetRtfLetterBody(detailPath, false, table));
        tax.detail += ReplaceRtfFields(block);
        tax.total += tenant;
    }
    lines.Close();
    tax.total = FarmRounded(tax.total);
    return tax;
}

// The detail of a group's letters gathered on the tenant's last letter.
QString farmletterGroupDetail(const QString& detail, int groupIndex, bool last)
{
    QString shown;
    bool shownSet = false;
    if (groupIndex > 0 && last) {
        farmletterAccumulated += detail;
        shown = farmletterAccumulated;
        shownSet = true;
        farmletterAccumulated.clear();
    }
    if (groupIndex < 1)
        farmletterAccumulated = detail;
    else if (!last)
        farmletterAccumulated += detail;
    if ((!shownSet && last) || groupIndex == kFarmLetterSingle) {
        shown = farmletterAccumulated;
        farmletterAccumulated.clear();
    }
    return shown;
}

} // namespace

void ResetFarmLetterGroup()
{
    farmletterRunningTotal = 0;
    farmletterAccumulated.clear();
}

FarmLeaseLetterResult LettreBailFerm(const FarmLeaseLetterRequest& request)
{
    FarmLeaseLetterResult result;
    const bool freeLetter = request.mode >= FarmLetterOwner;
    if (freeLetter && !RentTemplateNameSafe(request.templateName)) {
        result.fault = QStringLiteral("Le nom du modèle « %1 » n'est pas valable.").arg(request.templateName);
        return result;
    }
    InstallFarmLetterTemplates();
    FusionLetterWrites writes;
    ClearFusionVars();
    Recordset lease = farmletterRows(QStringLiteral("SELECT * FROM BAILFERM WHERE NUM=?"), {request.lease});
    if (lease.Eof()) {
        lease.Close();
        result.fault = QStringLiteral("Le bail n'existe plus.");
        return result;
    }
    const QString period = request.dueDate.right(7);
    const QString key = farm::FarmPeriodKey(period);
    const bool group = request.groupIndex != kFarmLetterSingle;
    const double rate = Settings().CounterValueRate;

    if (request.tiers != 0)
        SetRentLetterTiers(request.tiers);
    SetRentLetterVar(QStringLiteral("SIGNATURE1"), ReadPref(Pref(201)));
    SetRentLetterVar(QStringLiteral("SIGNATURE2"), ReadPref(Pref(202)));
    const bool conversion = RowText(lease, "PERCONV") == period;
    farmletterLease(lease);
    SetRentLetterVar(QStringLiteral("BAIL-ECH"), request.dueDate);
    farmletterAccount(qint32(RowNumber(lease, "NUMPROP")), QStringLiteral("PROP-"), QStringLiteral("BAIL-PROP"), nullptr);
    double tenantBalance = 0;
    farmletterAccount(qint32(RowNumber(lease, "NUMLOC")), QStringLiteral("LOC-"), QStringLiteral("BAIL-LOC"), &tenantBalance);
    const FarmLetterFigures figures = farmletterFigures(lease, key, tenantBalance, request.addTenantBalance);
    lease.Close();

    // Every file the letter reads is checked before the group's state moves.
    const bool coupon = ReadPref(Pref(176)) == QLatin1String("1");
    const bool provision = std::abs(figures.provision) >= 0.01;
    const FarmLetterTemplateChoice invoiceChoice =
        ChooseFarmLetterTemplates(request.mode, request.templateName, conversion, coupon, group, provision);
    const bool withTax = request.mode == FarmLetterInvoiceWithTax || request.mode == FarmLetterLandTax;
    const QString folder = FarmTemplatesSubfolder();
    QString fault;
    QString mainPath = FindFarmTemplate(folder + invoiceChoice.main, fault);
    const QString detailPath = FindFarmTemplate(folder + invoiceChoice.detail, fault);
    const QString letterhead = FindFarmTemplate(RentLetterheadName(), fault);
    const QString taxLetter = request.mode == FarmLetterInvoiceWithTax && !group
                                  ? FindFarmTemplate(folder + QStringLiteral("Taxes foncières.rtf"), fault)
                                  : QString();
    const QString taxDetail = withTax ? FindFarmTemplate(folder + QStringLiteral("Taxes foncières - Détail.rtf"), fault) : QString();
    if (!fault.isEmpty()) {
        result.fault = fault;
        QFile::remove(request.outputPath);
        return result;
    }

    SetRentLetterVar(QStringLiteral("FAC-TOT"), farmletterAmount(figures.total));
    SetRentLetterVar(QStringLiteral("FAC-TOT2"), farmletterAmount(figures.total / rate));
    SetRentLetterVar(QStringLiteral("FAC-PROV"), farmletterAmount(-figures.provision));
    SetRentLetterVar(QStringLiteral("FAC-LPROV"), figures.provision < 0 ? QStringLiteral("IMPAYE") : QStringLiteral("PROVISION"));
    SetRentLetterVar(QStringLiteral("FAC-SLD"), farmletterAmount(figures.balance));
    SetRentLetterVar(QStringLiteral("FAC-SLD2"), farmletterAmount(figures.balance / rate));
    if (request.lastOfGroup) {
        farmletterRunningTotal = FarmRounded(request.groupIndex > 0 ? farmletterRunningTotal + figures.balance : figures.balance);
        result.tenantTotal = farmletterRunningTotal;
        SetRentLetterVar(QStringLiteral("FAC-TOT-LOC"), farmletterAmount(farmletterRunningTotal));
    }
    farmletterRunningTotal = request.groupIndex <= 1 ? figures.balance : FarmRounded(farmletterRunningTotal + figures.balance);

    QDir().mkpath(QFileInfo(request.outputPath).absolutePath());
    QString combined;
    if (withTax) {
        const FarmLandTax tax = farmletterLandTax(request.lease, key, taxDetail);
        SetRentLetterVar(QStringLiteral("TAXE-TOT"), farmletterAmount(tax.total));
        SetRentLetterVar(QStringLiteral("TAXE-TOT2"), farmletterAmount(tax.total / rate));
        SetFusionVar(QStringLiteral("TAXE-DETAIL"), tax.detail);
        // The land-tax letter only joins an invoice that has land tax.
        if (!taxLetter.isEmpty() && tax.total != 0)
            combined = WriteCombinedFarmTemplate(mainPath, taxLetter,
                                                 QDir(QFileInfo(request.outputPath).absolutePath()).filePath(QStringLiteral("Facture avec impôt.rtf")));
    }
    QString detail = GetRtfLetterBody(detailPath, false, figures.rows);
    if (group && figures.balance == 0)
        detail.clear();
    detail = ReplaceRtfFields(detail);
    const QString shown = farmletterGroupDetail(detail, request.groupIndex, request.lastOfGroup);
    if (!group || request.lastOfGroup)
        SetFusionVar(QStringLiteral("FACTURE-DETAIL"), shown);

    const bool merged = MergeRtfLetterhead(letterhead, combined.isEmpty() ? mainPath : combined, request.outputPath, false);
    if (!combined.isEmpty())
        QFile::remove(combined);
    if (!merged) {
        result.fault = QStringLiteral("Le courrier n'a pas pu être écrit dans « %1 ».").arg(request.outputPath);
        return result;
    }
    result.written = true;
    result.due = figures.balance != 0;
    return result;
}

} // namespace kvb
