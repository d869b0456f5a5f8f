#include "rents/insurance/insurancerun.h"

#include "core/amounts/amounts.h"
#include "core/amounts/workdate.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "core/workstation/posts/lockfile.h"
#include "entry/centralisation/centraliser.h"
#include "platform/db/values/daoconstants.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/variant/conversions.h"
#include "rents/insurance/rentinsurance.h"
#include "rents/postings/rentfields.h"

#include <QDate>

namespace kvb {

namespace {

QDate insurancerunDate(const QString& text)
{
    return QDate::fromString(text.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

bool insurancerunKindInUse(int kind)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT TOP 1 NUM FROM LOT WHERE ASSU%1>0").arg(kind), platform::db::dbOpenSnapshot);
    const bool used = !rs.Eof();
    rs.Close();
    return used;
}

} // namespace

std::optional<InsuranceRefusal> InsuranceRunRefusal(bool technical)
{
    if (ReadPref(Pref(93)) == u"1") // "Calcul assurance sur encaissements"
        return InsuranceRefusal{QStringLiteral("Les paramètres de gestion indiquent que les assurances sont calculées sur les sommes encaissées !"),
                                QStringLiteral("Calcul des assurances")};
    const QString lastRun = ReadPref(Pref(94)); // date of the last insurance run
    const QDate last = insurancerunDate(lastRun);
    const QDate accounting = insurancerunDate(ReadPref(Pref::DateComptable));
    // Month and year: a run of the same month of an earlier year does not count.
    if (!technical && last.isValid() && accounting.isValid() && last.month() == accounting.month() && last.year() == accounting.year())
        return InsuranceRefusal{QStringLiteral("Le calcul de ce mois a été effectué le ") + lastRun + QStringLiteral(" !"),
                                QStringLiteral("Calcul déjà fait")};
    static const char* const names[] = {"'impayés' ", "'détériorations' ", "'PASS-GRL' "};
    for (int kind = 1; kind <= 3; ++kind) {
        const QString account = InsuranceAccountNumber(kind);
        if (insurancerunKindInUse(kind) && GetNumCptByNcpt(account) == 0)
            return InsuranceRefusal{QStringLiteral("Le compte d'assurance ") + QString::fromUtf8(names[kind - 1]) + account
                                        + QStringLiteral(" n'existe pas !\rContrôlez vos paramètres de gestion."),
                                    QStringLiteral("Compte inexistant")};
    }
    return std::nullopt;
}

namespace {

// The leases and lots of the working month under an active cover; tail orders or groups them.
platform::db::Recordset insurancerunOpen(const QString& columns, const QString& tail)
{
    const QDate work = platform::DateOfSerial(platform::CDate(GetWorkDate()).dateSerial());
    const QDate first(work.year(), work.month(), 1);
    const QDate last(work.year(), work.month(), work.daysInMonth());
    return MainDb().OpenRecordset(
        QStringLiteral("SELECT ") + columns
            + QStringLiteral(" FROM CPT,BAIL,BAIL_LOT,LOT WHERE BAIL.NUM=BAIL_LOT.NUMBAIL AND LOT.NUM=BAIL_LOT.NUMLOT AND CPT.NUM=BAIL.NUMPROP "
                             "AND ((ASSU1>0 AND (DTASSU1 IS NULL OR DTAPPEL>=DTASSU1)) OR (ASSU2>0 AND (DTASSU2 IS NULL OR DTAPPEL>=DTASSU2)) "
                             "OR (ASSU3>0 AND (DTASSU3 IS NULL OR DTAPPEL>=DTASSU3))) AND DTAPPEL>=? AND DTAPPEL<=?")
            + tail,
        platform::db::dbOpenSnapshot, {first, last});
}

} // namespace

QList<InsuranceRunRow> InsuranceRunRows()
{
    platform::db::Recordset rs =
        insurancerunOpen(QStringLiteral("BAIL.NUM AS LEASE, BAIL.NOBAIL, BAIL.NUMPROP, CPT.CLASSE, CPT.NCPT, CPT.LIB, LOT.ASSU1, LOT.ASSU2, LOT.ASSU3"),
                         QStringLiteral(" ORDER BY CPT.LIB, BAIL.NUM, LOT.NUM"));
    QList<InsuranceRunRow> rows;
    for (; !rs.Eof(); rs.MoveNext()) {
        InsuranceRunRow row;
        row.lease = platform::CLng(rs.Value(u"LEASE"));
        row.owner = platform::CLng(rs.Value(u"NUMPROP"));
        row.noBail = RentFieldText(rs, QStringLiteral("NOBAIL"));
        row.ownerText = RentFieldText(rs, QStringLiteral("CLASSE")) + u'-' + RentFieldText(rs, QStringLiteral("NCPT")) + u' ' + RentFieldText(rs, QStringLiteral("LIB"));
        for (int kind = 1; kind <= 3; ++kind)
            row.rates[kind - 1] = RentFieldNumber(rs, QStringLiteral("ASSU%1").arg(kind));
        rows.append(row);
    }
    rs.Close();
    for (InsuranceRunRow& row : rows)
        for (int kind = 1; kind <= 3; ++kind)
            row.bases[kind - 1] = row.rates[kind - 1] != 0 ? GetBaseASSU(row.lease, kind) : 0;
    return rows;
}

int InsuranceRunInit(bool silent, bool technical, QList<InsuranceRunRow>* rows)
{
    if (const std::optional<InsuranceRefusal> refusal = InsuranceRunRefusal(technical)) {
        if (!silent)
            platform::ui::MsgBox(refusal->message, platform::ui::vbExclamation, refusal->title);
        return 0;
    }
    if (rows != nullptr) {
        *rows = InsuranceRunRows();
        return int(rows->size());
    }
    platform::db::Recordset rs = insurancerunOpen(QStringLiteral("COUNT(*) AS FOUND"), QString());
    const int found = int(RentFieldNumber(rs, QStringLiteral("FOUND")));
    rs.Close();
    return found;
}

bool PostInsuranceRun(const QList<InsuranceRunRow>& rows, bool technical, const std::function<void(const QString&)>& progress)
{
    return RunUnderLockRec(lockrec::Posting, [&] {
        for (qsizetype i = 0; i < rows.size(); ++i) {
            if (progress)
                progress(QStringLiteral("Comptabilisation en cours - ") + FormatNum(double(i) / double(rows.size()) * 100, QStringLiteral("##0.00"))
                         + QStringLiteral(" %"));
            ComptaAssuBail(rows.at(i).lease, !technical);
        }
        Centraliser();
        WritePref(Pref(94), ReadPref(Pref::DateComptable));
    });
}

} // namespace kvb
