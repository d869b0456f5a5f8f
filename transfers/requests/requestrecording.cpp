/*
 * Records a transfer request as VIREMENTS rows with their deposit lines, then deletes the request
 * file. RecordTransferRequest takes the posting lock, opens a transaction and has writeRequest add
 * the rows, with the bank details chosen by rowBank, before centralising and repairing. A platform
 * error on the way rolls the transaction back and becomes the failure text. The file is touched
 * only after the commit, so a request that was not recorded can be taken again. Its deletion is a
 * best effort and does not change the result.
 */
#include "transfers/requests/requestrecording.h"

#include "accounts/entrynumbers/lastentryno.h"
#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/bank/details/payeebankdetails.h"
#include "core/edi/component/edigateway.h"
#include "core/edi/component/ediexchangefolder.h"
#include "core/edi/transfers/edirequestnumber.h"
#include "core/edi/transfers/pendingtransfers.h"
#include "core/files/operations/filedelete.h"
#include "core/files/operations/filetext.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/recordset/records.h"
#include "core/users/currentuser.h"
#include "core/workstation/posts/lockfile.h"
#include "entry/centralisation/centraliser.h"
#include "entry/deposit/transfers/depositlines.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/files/workspace.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/dates/dates.h"
#include "platform/vb/variant/error.h"

#include <cmath>

namespace kvb {

namespace {

qint32 recordingEntryNumber(bool advanceMode)
{
    // Advance entries have their own number range above 900000: with none yet the first is 900001,
    // and after 900014 comes 900015. Other entries follow the last number of GetLastNoEcr.
    if (!advanceMode)
        return GetLastNoEcr(true, QString(), false) + 1;
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT NOECR FROM ECR WHERE AVANCE=9 AND NOECR>900000 ORDER BY NOECR DESC"), platform::db::dbOpenSnapshot);
    const qint32 last = rs.Eof() ? 900000 : qint32(RowNumber(rs, "NOECR"));
    rs.Close();
    return last + 1;
}

QString accountReference(qint32 num)
{
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT REF FROM CPT WHERE NUM=?"), platform::db::dbOpenSnapshot, {num});
    // An account that is not found gives an empty reference.
    const QString ref = rs.Eof() ? QString() : RowText(rs, "REF");
    rs.Close();
    return ref;
}

// The first four blank-separated words of a text.
QStringList domesticWords(const QString& text)
{
    QStringList words = text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Padding lets the callers read bank code, branch, account and key by position even when the
    // box is incomplete. Words after the fourth stay in the list but are not read.
    while (words.size() < 4)
        words << QString();
    return words;
}

// The bank details one transfer row takes.
struct RowBank {
    QString name;
    QString bankName;
    QString agency;
    QStringList domestic;
    QString iban;
    QString bic;
    QString country;
    int format = 0;
};

// Chooses between three sources. The older window uses the boxes alone; a single payment without a
// beneficiary row, or with a filled IBAN box, uses the boxes including IBAN and BIC; the rest uses
// the beneficiary row. With several beneficiaries the boxes are ignored, since they cannot
// describe each payee.
RowBank rowBank(const RequestToRecord& request, const RequestBeneficiary* row, bool several)
{
    RowBank bank;
    const bool ibanMode = PayeeIbanMode(request.ediVersion);
    if (request.olderWindow) {
        bank.name = request.beneficiary;
        bank.domestic = domesticWords(request.ribBox);
        return bank;
    }
    if (row != nullptr) {
        bank.bankName = row->bankName;
        bank.agency = row->agency;
    }
    if (!several && (row == nullptr || !request.ibanBicBox.isEmpty())) {
        // A land-registry office: its details as the boxes show them.
        bank.name = request.beneficiary;
        bank.domestic = domesticWords(request.ribBox);
        const QString second = request.ibanBicBox.section(QStringLiteral("\r\n"), 1, 1);
        bank.iban = request.ibanBicBox.section(QStringLiteral("\r\n"), 0, 0);
        // A second line "ABCDFRPP (FR)" is cut at the brackets into the BIC "ABCDFRPP", trimmed of
        // its blank, and the country "FR". Without brackets the country is empty.
        bank.bic = second.section(QLatin1Char('('), 0, 0).trimmed();
        bank.country = second.section(QLatin1Char('('), 1).section(QLatin1Char(')'), 0, 0);
        bank.format = request.ediVersion >= QLatin1String("8.5") ? 1 : 0;
        return bank;
    }
    // From here row is not null: a missing row has returned above when there is one payment, and
    // with several the loop of writeRequest has a row for each pass.
    bank.name = several ? row->name : request.beneficiary;
    // From 9.2 the shown details are the IBAN and the BIC: the domestic parts come from the BBAN.
    bank.domestic = ibanMode ? QStringList{row->bban.mid(0, 5), row->bban.mid(5, 5), row->bban.mid(10, 11), row->bban.mid(21, 2)}
                             : domesticWords(row->shown);
    bank.iban = row->iban;
    bank.bic = row->bic;
    bank.country = row->country;
    bank.format = several ? (ibanMode ? 1 : 0) : (request.ediVersion >= QLatin1String("8.5") ? 1 : 0);
    return bank;
}

// Runs inside the lock and the transaction of RecordTransferRequest. The new numbers are the last
// ones plus one, so two posts reading them at the same time would get the same numbers.
void writeRequest(const RequestToRecord& request)
{
    const qint32 noEcr = recordingEntryNumber(request.advanceMode);
    const QString date = request.advanceMode ? ReadPref(Pref::DateSaisieDAvance) : ReadPref(Pref::DateComptable);
    const qint32 noEdi = GetLastNoEdi(true) + 1;
    // A request without beneficiaries still writes one row, from the boxes and with a null row.
    const std::size_t n = std::max<std::size_t>(1, request.beneficiaries.size());
    const bool several = !request.olderWindow && request.beneficiaries.size() > 1;
    const QString piece = several ? QStringLiteral("M") : QStringLiteral("E");
    const qint32 journal = qint32(platform::Val(request.journalCode));
    // The older window always takes the reference of the debited account; the newer one does so
    // only when the request has none.
    const QString reference =
        request.olderWindow || request.reference.trimmed().isEmpty() ? accountReference(request.debitedAccount) : request.reference;
    const qsizetype slash = reference.indexOf(QLatin1Char('/'));
    const QString cdana = LabelCodeOfItem(request.labelCodeItem);
    const platform::Variant now = platform::Now();

    for (std::size_t i = 0; i < n; ++i) {
        const RequestBeneficiary* row = i < request.beneficiaries.size() ? &request.beneficiaries[i] : nullptr;
        // Each of several beneficiaries is paid its own amount; a single payment takes the amount
        // of the request.
        const double paid = several && row != nullptr ? ParseMt(row->amount) : request.amount;
        const RowBank bank = rowBank(request, row, several);

        // Opened to add a row, not to read one; the condition keeps the existing transfers from
        // being loaded.
        platform::db::Recordset vir =
            MainDb().OpenRecordset(QStringLiteral("SELECT * FROM VIREMENTS WHERE NUM=0"), platform::db::dbOpenDynaset);
        AddNewRec(vir);
        SetField(vir, QStringLiteral("AVANCE"), request.advanceMode ? 9 : 2);
        SetField(vir, QStringLiteral("NOECR"), noEcr);
        SetField(vir, QStringLiteral("PIECE"), piece);
        SetField(vir, QStringLiteral("NUMCPT"), request.debitedAccount);
        SetField(vir, QStringLiteral("NUMJL"), journal);
        SetField(vir, QStringLiteral("LIB"), request.cause);
        SetField(vir, QStringLiteral("MT"), std::abs(paid));
        SetField(vir, QStringLiteral("BENEF"), bank.name);
        SetField(vir, QStringLiteral("BANQUE"), bank.bankName);
        SetField(vir, QStringLiteral("AGENCE"), bank.agency);
        SetField(vir, QStringLiteral("CDBQ"), bank.domestic.value(0));
        SetField(vir, QStringLiteral("CDGUI"), bank.domestic.value(1));
        SetField(vir, QStringLiteral("COMPTE"), bank.domestic.value(2));
        SetField(vir, QStringLiteral("CLE"), bank.domestic.value(3));
        if (!request.olderWindow) {
            SetField(vir, QStringLiteral("IBAN"), bank.iban);
            SetField(vir, QStringLiteral("BIC"), bank.bic);
            SetField(vir, QStringLiteral("PAYSBENEF"), bank.country);
            SetField(vir, QStringLiteral("FORMAT"), bank.format);
            SetField(vir, QStringLiteral("LIBAFF"), request.caseName);
            // Without a date of effect the field is left unset instead of being given an empty
            // text.
            if (!request.effectDate.isEmpty())
                SetField(vir, QStringLiteral("DTEFFET"), request.effectDate);
        }
        SetField(vir, QStringLiteral("MULTI"), several ? 1 : 0);
        // Numbers the rows of a group from 1. A request of 300 split into 100 and 200 gives INDICE
        // 1 and 2, MT 100 and 200, and TOT 300 on both rows.
        SetField(vir, QStringLiteral("INDICE"), qint32(several ? i + 1 : 1));
        SetField(vir, QStringLiteral("ITOT"), 1);
        SetField(vir, QStringLiteral("TOT"), request.olderWindow ? std::abs(paid) : request.amount);
        SetField(vir, QStringLiteral("URGENT"), 0);
        SetField(vir, QStringLiteral("NOEDI"), noEdi);
        SetField(vir, QStringLiteral("DATECREA"), now);
        SetField(vir, QStringLiteral("DTCREA"), now);
        // A reference "AB/CD" gives RESPONSABLE "CD" and REFNOT "AB". Without a slash the whole
        // text goes to RESPONSABLE and REFNOT is empty.
        SetField(vir, QStringLiteral("RESPONSABLE"), slash < 0 ? reference : reference.mid(slash + 1));
        SetField(vir, QStringLiteral("REFNOT"), slash < 0 ? QString() : reference.left(slash).trimmed());
        SetField(vir, QStringLiteral("PREPARATEUR"), CurrentUserRef());
        SetField(vir, QStringLiteral("CDANA"), cdana);
        SetField(vir, QStringLiteral("NOMAO"), request.requestName);
        // The rows share one EDI number, so it is saved once, with the first of them.
        if (i == 0)
            SaveLastNoEdi(noEdi);
        UpdateRec(vir, true);
        vir.Close();
        // The line carries the same entry number as the row, which ties the two together. The
        // amount is made negative whatever its sign in the request, because the client account is
        // debited.
        AddDepositLine(request.advanceMode ? 9 : 2, noEcr, request.debitedAccount, journal, piece, request.cause, -std::abs(paid),
                       date);
    }
}

void killQuietly(const QString& path)
{
    try {
        KillFile(path);
    } catch (const platform::Error&) {
        // Already gone, or held by the share: the component's deletion follows where it can.
    }
}

} // namespace

bool RecordTransferRequest(const RequestToRecord& request, QString& failure)
{
    failure.clear();
    bool written = false;
    const bool locked = RunUnderLockRec(lockrec::Posting, [&] {
        platform::db::Workspace& workspace = platform::db::Workspace::Default();
        workspace.BeginTrans();
        // Errors are caught inside the locked work, so the rollback is done before the lock is
        // given up.
        try {
            writeRequest(request);
            Centraliser();
            RepairVrtMultiLines();
            workspace.CommitTrans();
            // Set after the commit, so a commit that fails counts as not recorded and keeps the
            // request file.
            written = true;
        } catch (const platform::Error& error) {
            workspace.Rollback();
            failure = QStringLiteral("La demande de virement n'a pas été enregistrée : ") + error.description();
        }
    });
    // Covers the lock that was not obtained, when the work did not run and left no text of its
    // own.
    if (!locked && failure.isEmpty())
        failure = QStringLiteral("La demande de virement n'a pas été enregistrée.");
    if (!written)
        return false;
    const QString path = request.requestFolder + request.requestName;
    if (request.olderWindow)
        killQuietly(path);
    else
        myKillHere(path);
    // The answer is true even if the file could not be deleted, since the transfer is already
    // committed.
    return true;
}

// The order file holds nothing but the path to delete. The component is called even when the
// direct deletion worked, and 0 is returned when writing the order or running it raises a platform
// error.
qint32 myKillHere(const QString& path)
{
    killQuietly(path);
    const QString order = EdiExchangeFolder() + QStringLiteral("MYKILL.TXT");
    try {
        WriteFileText(path, order);
        return RunEdiCommand(EdiCommand(QStringLiteral("MYKILL")), order);
    } catch (const platform::Error&) {
        return 0;
    }
}

} // namespace kvb
