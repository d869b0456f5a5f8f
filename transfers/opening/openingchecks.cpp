/*
 * Tests and prepares what the transfer validation needs before it opens. The functions do not call
 * on one order among themselves; they share the year's main database and the preferences.
 * CheckNoticesFolder and CheckCrpcenAndJournals tell the user of the failure they stop at and hand
 * the verdict back to the caller. SetListedDates is the one that edits transfer rows, in a single
 * transaction, and EnsureRequisitionWaitingAccount may add an account.
 */
#include "transfers/opening/openingchecks.h"
#include "core/edi/edititle.h"
#include "transfers/rowfields.h"

#include "core/bank/details/journalbank.h"
#include "core/edi/interop/interopfolders.h"
#include "core/files/operations/browsefolder.h"
#include "core/files/operations/dirpath.h"
#include "core/records/books/generalaccount.h"
#include "core/files/progress/progresswindow.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/users/techintervention.h"
#include "platform/db/recordset/recordset.h"
#include "platform/db/statements/transaction.h"
#include "platform/os/paths/paths.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/msgbox.h"
#include "platform/vb/variant/conversions.h"

#include <QDir>

namespace kvb {

namespace {

using platform::db::Recordset;

const QString openingchecksWaitingAccount = QStringLiteral("41430000");

void openingchecksInform(const QString& text) { platform::ui::MsgBox(text, platform::ui::vbInformation, EdiTitle); }

// The folder can be listed (and, before interop 2007, made).
bool openingchecksReachable(const QString& folder, bool make)
{
    // A folder that cannot be made is answered like one that cannot be reached, so the caller has
    // a single failure to handle.
    try {
        if (make)
            MakeDirPath(folder);
    } catch (...) {
        return false;
    }
    const QDir dir(platform::MapPath(folder));
    return dir.exists() && dir.isReadable();
}

QDate openingchecksDate(const Recordset& rs, const char* field) { return platform::DateOfSerial(FieldNumber(rs, field)); }

// A date field that reads as 0 counts as no date; test this before relying on openingchecksDate.
bool openingchecksHasDate(const Recordset& rs, const char* field) { return FieldNumber(rs, field) != 0; }

} // namespace

// Looks the account up, creates it when missing, then runs the same query again, because the
// caller needs the NUM the new row received. The answer is 0 when the account is still not found.
qint32 EnsureRequisitionWaitingAccount()
{
    // An account without a class may hold an empty text or Null, and SQL equality never matches
    // Null, hence the two tests.
    const QString sql = QStringLiteral("SELECT NUM FROM CPT WHERE NCPT=? AND (CLASSE='' OR CLASSE IS NULL)");
    Recordset found = MainDb().OpenRecordset(sql, 0, {openingchecksWaitingAccount});
    if (found.Eof()) {
        RenumCptGeneral(openingchecksWaitingAccount, QStringLiteral("CLIENTS - COMPTE D'ATTENTE REQUISITIONS A REGULARISER"), QString());
        found = MainDb().OpenRecordset(sql, 0, {openingchecksWaitingAccount});
    }
    return found.Eof() ? 0 : FieldLong(found, "NUM");
}

QString ValidationCaption(bool simplified, const QString& versionCaption, const QString& accountingDate)
{
    const QString head = simplified ? QStringLiteral("Validation simplifiée des virements CDCNet-EDI - ") + versionCaption
                                          + QStringLiteral(" - (réquisitions en attente uniquement) - ")
                                    : QStringLiteral("Validation des virements CDCNet-EDI - ") + versionCaption + QStringLiteral(" - ");
    return head + QStringLiteral("Date comptable : ") + accountingDate;
}

int WaitingPreparatoryDocuments(const QString& openingSql, const QString& progressCaption)
{
    int waiting = 0;
    int rows = 0;
    ProgressWindow* progress = nullptr;
    for (Recordset rs = MainDb().OpenRecordset(openingSql); !rs.Eof(); rs.MoveNext()) {
        // The window appears on row 101, so a selection of exactly 100 rows never shows it.
        // progress is set only here: without a caption or an installed window it stays null, and
        // the counting goes on unseen.
        if (++rows == 101 && !progressCaption.isEmpty() && (progress = InstalledProgressWindow()) != nullptr) {
            progress->Show(progressCaption);
            progress->SetText(QStringLiteral("Analyse du SAS..."));
        }
        const qint32 kind = FieldLong(rs, "TYPEKVB");
        // Counted: state 0, no kept preparatory document, and a TYPEKVB other than 1 and 2.
        if (kind != 1 && kind != 2 && FieldText(rs, "DOCPREPA").isEmpty() && FieldLong(rs, "ETAT") == 0)
            ++waiting;
    }
    if (progress != nullptr)
        progress->Unload();
    return waiting;
}

NoticesFolder CheckNoticesFolder()
{
    NoticesFolder result;
    result.folder = GetAopDir();
    // GetAopDir ends its answer with "\" even when no folder is set.
    if (result.folder.isEmpty() || result.folder == QLatin1String("\\")) {
        openingchecksInform(QStringLiteral("Veuillez compléter le chemin de stockage des AOP dans les 'Paramètres généraux' !"));
        return result;
    }
    // The versions are compared as text, which orders four-digit years rightly; an empty
    // preference sorts before "2007" and so counts as older.
    const bool older = ReadPref(Pref::VersionInteropActes).compare(QLatin1String("2007")) < 0;
    if (openingchecksReachable(result.folder, older)) {
        result.usable = true;
        return result;
    }
    if (older) {
        openingchecksInform(QStringLiteral("Le chemin ") + result.folder + QStringLiteral(" n'existe pas ou n'est pas accessible !"));
        // The user is told in every case, but technician mode goes on with the unreachable folder.
        result.usable = IsTechMode();
        return result;
    }
    const int answer = platform::ui::MsgBox(
        QStringLiteral("Le répertoire d'échange paramétré ") + result.folder
            + QStringLiteral(" est inaccessible !\r\n\r\nVoulez-vous utiliser le mode dégradé et sélectionner manuellement le support amovible ou "
                             "le répertoire\r\ndans lequel seront enregistrés les avis d'opéré en rapport avec les virements ?"),
        platform::ui::vbQuestion | platform::ui::vbYesNo | platform::ui::vbDefaultButton2, QStringLiteral("Répertoire d'échange inaccessible"));
    // No is the default button. Refusing the degraded mode stops the opening, except in technician
    // mode.
    if (answer != platform::ui::vbYes) {
        result.usable = IsTechMode();
        return result;
    }
    QString chosen = BrowseFolder(0, QStringLiteral("Sélectionner le support ou le répertoire contenant l'avis d'opéré :"));
    // Cancelling the choice leaves usable false, in technician mode too.
    if (chosen.isEmpty())
        return result;
    if (!chosen.endsWith(u'\\'))
        chosen += u'\\';
    result.folder = chosen;
    result.degraded = true;
    result.usable = true;
    return result;
}

// The number is written back with leading zeros and must give the very same text. "01234" reads as
// 1234 and is written "01234", so it passes; "1234" is also written "01234" and fails. Signs and
// surrounding blanks, which toInt accepts, fail in the same way.
bool CrpcenReadsRight(const QString& text)
{
    bool number = false;
    const int value = text.toInt(&number);
    if (!number || value < 0)
        return false;
    return text == QStringLiteral("%1").arg(value, 5, 10, QLatin1Char('0')) || text == QStringLiteral("%1").arg(value, 6, 10, QLatin1Char('0'));
}

// Stops at the first failure, so the user gets one message at a time and meets the next one at the
// following attempt.
bool CheckCrpcenAndJournals()
{
    if (!CrpcenReadsRight(ReadPref(Pref::Crpcen))) {
        openingchecksInform(QStringLiteral("Veuillez compléter le numéro CRPCEN dans les 'Paramètres généraux' !"));
        return false;
    }
    const QString dcn = ReadPref(Pref::JlCdcDcn);
    // toInt gives 0 for an empty or non-numeric text, so this one test covers a journal that is
    // missing, unreadable or zero.
    if (dcn.toInt() == 0) {
        openingchecksInform(QStringLiteral("Veuillez compléter le numéro du journal 'CDC Libre' dans les 'Paramètres généraux' !"));
        return false;
    }
    if (!IsJlBankComplete(dcn)) {
        openingchecksInform(QStringLiteral("Le RIB du journal ") + dcn + QStringLiteral(" n 'est pas valide !"));
        return false;
    }
    // With this preference set, neither the 'CDC Décret' nor the 'CDC Office' journal is required.
    if (ReadPref(Pref::LienLogicielGerance).toInt() != 0)
        return true;
    const QString oldDo = ReadPref(Pref::JlCdcAncienDo);
    if (oldDo.toInt() == 0) {
        openingchecksInform(QStringLiteral("Veuillez compléter le numéro du journal 'CDC Décret' dans les 'Paramètres généraux' !"));
        return false;
    }
    // CPT.JL is searched with the number on two digits: journal "5" is looked up as "05". Bank
    // details are demanded only when an account carries that journal.
    const bool oldDoExists = !MainDb()
                                  .OpenRecordset(QStringLiteral("SELECT NUM FROM CPT WHERE JL=?"), 0,
                                                 {QStringLiteral("%1").arg(oldDo.toInt(), 2, 10, QLatin1Char('0'))})
                                  .Eof();
    if (oldDoExists && !IsJlBankComplete(oldDo)) {
        openingchecksInform(QStringLiteral("Le RIB du journal ") + oldDo + QStringLiteral(" n 'est pas valide !"));
        return false;
    }
    if (ReadPref(Pref::JlCompteOffice).toInt() == 0) {
        openingchecksInform(QStringLiteral("Veuillez compléter le numéro du journal 'CDC Office' dans les 'Paramètres généraux' !"));
        return false;
    }
    return true;
}

// The steps run in a fixed order, each building on the dates the former ones set. Opened on 10
// March, an urgent row created on the 8th and wished for the 15th first takes the 8th as effect
// and loses its wished date; creation then moves to the 10th, and the last test brings the effect
// up to the 10th.
void SetListedDates(const QList<qint32>& nums, const QDateTime& now)
{
    platform::db::Database db = MainDb();
    const QDate today = now.date();
    platform::db::RunInTransaction([&] {
        for (const qint32 num : nums) {
            Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM VIREMENTS WHERE NUM=?"), 2, {num});
            if (rs.Eof())
                continue;
            const qint32 state = FieldLong(rs, "ETAT");
            // Only rows in state 0 or 98 are touched; a listed number whose row is gone is passed
            // over as well.
            if (state != 0 && state != 98)
                continue;
            rs.Edit();
            if (FieldLong(rs, "URGENT") == 1) {
                rs.SetValue(QStringLiteral("DTEFFET"), rs.Value(QStringLiteral("DATECREA")));
                // Without this the wished date would replace the urgent effect a few lines below.
                rs.SetValue(QStringLiteral("DTSOUHAIT"), platform::Variant::Null());
            }
            // Whole days are compared, so a creation earlier today keeps its time, while an older
            // one takes the present date and time.
            if (openingchecksHasDate(rs, "DATECREA") && openingchecksDate(rs, "DATECREA") < today)
                rs.SetValue(QStringLiteral("DATECREA"), now);
            if (openingchecksHasDate(rs, "DTSOUHAIT"))
                rs.SetValue(QStringLiteral("DTEFFET"), rs.Value(QStringLiteral("DTSOUHAIT")));
            if (!openingchecksHasDate(rs, "DTEFFET"))
                rs.SetValue(QStringLiteral("DTEFFET"), rs.Value(QStringLiteral("DATECREA")));
            // Last, because creation may just have moved forward: a wished date of yesterday ends
            // up as today's creation date.
            if (openingchecksDate(rs, "DTEFFET") < openingchecksDate(rs, "DATECREA"))
                rs.SetValue(QStringLiteral("DTEFFET"), rs.Value(QStringLiteral("DATECREA")));
            rs.Update();
        }
    });
}

} // namespace kvb
