/*
 * Puts the pending transfers of VIREMENTS back in order before a validation opens, then reports
 * whether the opening may go on. RepairPendingTransfers runs the repairs in a set order, and they
 * hand work to each other through the rows themselves: ETAT tells the next step what the former
 * one decided, INDICE tells a request's head (1) from its lines, NOEDI groups a request and NOECR
 * ties it to its entry in ECR. Several steps open their own transaction, so a failure in a later
 * one does not undo those already committed.
 */
#include "transfers/opening/openingrepairs.h"
#include "core/edi/edititle.h"
#include "transfers/rowfields.h"

#include "core/amounts/amounts.h"
#include "core/edi/transfers/pendingtransfers.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "core/settings/globalsettings.h"
#include "core/text/accounts/cptcode.h"
#include "platform/db/recordset/recordset.h"
#include "platform/db/statements/transaction.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/msgbox.h"
#include "platform/vb/variant/conversions.h"
#include "schema/repair/opening/savcopy.h"
#include "transfers/archiving/archivevrt.h"
#include "transfers/history/attachentry.h"

#include <QHash>
#include <QSet>

namespace kvb {

namespace {

using platform::Variant;
using platform::db::Recordset;

// Reads as 0 until settleTechnicalErrors has gone through its one-time pass, then holds "1".
constexpr Pref openingrepairsOneTimeUpdate = Pref(418);
// Formats and parses back, so both sides of a balance are cut to the same decimals. Without it,
// sums such as 0.1 + 0.2 and 0.3 would differ as doubles and a balanced entry would look wrong.
double openingrepairsRounded(double amount) { return ParseMt(FormatNum(amount, AmountFormat())); }

// R2: the answers left in ERR_TECH. The first time on a database they are settled for good
// (answered AT taken as OK, all archived as presumed OK); afterwards the AT answers become AT.
void settleTechnicalErrors()
{
    platform::db::Database db = MainDb();
    // Read once before the loop, so all the rows of one run follow the same rule.
    const bool converted = ReadPref(openingrepairsOneTimeUpdate).toInt() != 0;
    platform::db::RunInTransaction([&] {
        QList<qint32> settled;
        Recordset rows = db.OpenRecordset(QStringLiteral("SELECT * FROM VIREMENTS WHERE ETAT=98 ORDER BY NUM"), 2);
        for (; !rows.Eof(); rows.MoveNext()) {
            const QString answer = FieldText(rows, "AOTXT");
            const bool at = answer.contains(QLatin1String("ETAT=AT"));
            // After the one-time pass, an answer with none of these three marks leaves its row in
            // state 98.
            if (converted && (at || answer.contains(QLatin1String("IDMSG=100")) || answer.contains(QLatin1String("IDMSG=1530")))) {
                rows.Edit();
                rows.SetValue(QStringLiteral("ETAT"), 4);
                rows.Update();
            } else if (!converted) {
                // State 1 is saved before the archiving, because ArchiveVRT is given a condition
                // on NUM and not the open row.
                if (at) {
                    rows.Edit();
                    rows.SetValue(QStringLiteral("ETAT"), 1);
                    rows.Update();
                }
                ArchiveVRT(QStringLiteral("NUM=?"), {FieldLong(rows, "NUM")}, 1);
                settled << FieldLong(rows, "NUM");
            }
        }
        if (converted)
            return;
        // The deletion waits for the end of the walk, so that no row disappears under the open
        // recordset.
        for (const qint32 num : settled)
            db.Execute(QStringLiteral("DELETE * FROM VIREMENTS WHERE NUM=?"), {num});
        // Written last: an exception in the archiving or the deletion leaves before this line, and
        // the next opening takes the one-time pass again.
        WritePref(openingrepairsOneTimeUpdate, QStringLiteral("1"));
    });
}

// R3: the preparer and notary reference of a request's head run down its lines.
void spreadHeadReferences()
{
    // Compares each line with the row before it, so it relies on NUM order keeping a request's
    // lines right after their head. A row with INDICE 1 is never changed and starts new values.
    platform::db::RunInTransaction([] {
        Recordset rows = MainDb().OpenRecordset(QStringLiteral("SELECT NUM, INDICE, RESPONSABLE, REFNOT FROM VIREMENTS ORDER BY NUM"), 2);
        Variant responsible, reference;
        for (; !rows.Eof(); rows.MoveNext()) {
            if (FieldLong(rows, "INDICE") > 1
                && (VariantText(rows.Value(QStringLiteral("RESPONSABLE"))) != VariantText(responsible)
                    || VariantText(rows.Value(QStringLiteral("REFNOT"))) != VariantText(reference))) {
                rows.Edit();
                rows.SetValue(QStringLiteral("RESPONSABLE"), responsible);
                rows.SetValue(QStringLiteral("REFNOT"), reference);
                rows.Update();
            }
            // Read after the correction, so a value runs down the whole request: with a head "A"
            // and lines "B" and "C", the first line becomes "A" and the second is then compared
            // with "A".
            responsible = rows.Value(QStringLiteral("RESPONSABLE"));
            reference = rows.Value(QStringLiteral("REFNOT"));
        }
    });
}

// R4: requests the CDC accepted whose posting did not happen; their held entry is found again and
// the request put back in ERR_TECH, to be validated once more.
void recoverAcceptedUnposted()
{
    platform::db::Database db = MainDb();
    QStringList placed;
    platform::db::RunInTransaction([&] {
        Recordset rows = db.OpenRecordset(QStringLiteral("SELECT * FROM VIREMENTS WHERE ETAT=1 ORDER BY NUM"), 2);
        for (; !rows.Eof(); rows.MoveNext()) {
            // Every accepted request is named, its held line found once or not.
            const QString number = ExpectedTransferPiece(FieldLong(rows, "NOEDI"));
            if (!placed.contains(number))
                placed << number;
            // The held line carries the opposite amount: a transfer of -150 is searched as 150,
            // with the same journal, account and label, among entry numbers above 800000.
            Recordset lines = db.OpenRecordset(QStringLiteral("SELECT NOECR, AVANCE FROM ECR WHERE NOECR>800000 AND NUMJRL=? AND MT=? "
                                                              "AND NUMCPT=? AND LIBELLE=?"),
                                               0,
                                               {FieldLong(rows, "NUMJL"), -FieldNumber(rows, "MT"), FieldLong(rows, "NUMCPT"),
                                                FieldText(rows, "LIB")});
            if (lines.Eof())
                continue;
            const Variant noEcr = lines.Value(QStringLiteral("NOECR"));
            const Variant avance = lines.Value(QStringLiteral("AVANCE"));
            lines.MoveNext();
            // A second match makes the held line ambiguous, so the row keeps its entry number and
            // state rather than take one at random.
            if (!lines.Eof())
                continue;
            const bool head = FieldLong(rows, "INDICE") == 1;
            rows.Edit();
            rows.SetValue(QStringLiteral("NOECR"), noEcr);
            rows.SetValue(QStringLiteral("AVANCE"), avance);
            // Only the head goes to state 98; the request's other lines take the entry number and
            // AVANCE but keep their state.
            if (head)
                rows.SetValue(QStringLiteral("ETAT"), 98);
            rows.Update();
        }
    });
    if (placed.isEmpty())
        return;
    // Shown once the transaction is over, so the database is not held while the user reads.
    platform::ui::MsgBox(
        QStringLiteral("Le(s) virement(s) ci-dessous a (ont) bien été pris en charge à la CDC, mais n'a (n'ont) pas été comptabilisé(s) "
                       "correctement à la suite de la validation : \r\n- ")
            + placed.join(u',')
            + QStringLiteral("\r\n\r\nCe(s) virement(s) a (ont) été placé(s) en ERR_TECH.\r\nVeuillez le(s) valider à nouveau, à la suite de quoi le "
                             "message 'Votre ordre a bien été pris en compte lors de la validation précédente.' s'affichera et permettra "
                             "d'obtenir l'avis d'opéré."),
        platform::ui::vbInformation, EdiTitle);
}

// R6, first half: the requests of every entry whose transfer lines do not balance its entry lines,
// in the order of their entries and rows; the balanced entries' set-aside AT requests become AT.
QList<qint32> unbalancedRequests()
{
    // Transfers are totalled by entry number, and entry lines by entry number and AVANCE. An entry
    // balances when the two totals are opposite: transfers of -100 and -50 give -150, which needs
    // entry lines of 150. The result lists each unbalanced request once.
    platform::db::Database db = MainDb();
    QHash<qint32, double> transferTotals;
    for (Recordset r = db.OpenRecordset(QStringLiteral("SELECT NOECR, SUM(MT) AS TOT FROM VIREMENTS GROUP BY NOECR")); !r.Eof(); r.MoveNext())
        transferTotals.insert(FieldLong(r, "NOECR"), openingrepairsRounded(FieldNumber(r, "TOT")));
    QHash<QPair<qint32, qint32>, double> entryTotals;
    for (Recordset r = db.OpenRecordset(QStringLiteral("SELECT NOECR, AVANCE, SUM(MT) AS TOT FROM ECR WHERE NOECR IN "
                                                       "(SELECT NOECR FROM VIREMENTS) GROUP BY NOECR, AVANCE"));
         !r.Eof(); r.MoveNext())
        entryTotals.insert({FieldLong(r, "NOECR"), FieldLong(r, "AVANCE")}, openingrepairsRounded(FieldNumber(r, "TOT")));
    QSet<qint32> balanced, unbalanced;
    for (Recordset g = db.OpenRecordset(QStringLiteral("SELECT NOECR, AVANCE FROM VIREMENTS GROUP BY NOECR, AVANCE ORDER BY NOECR")); !g.Eof();
         g.MoveNext()) {
        const qint32 noEcr = FieldLong(g, "NOECR");
        // An entry with no line in ECR reads as 0 here, so any transfer total other than 0 makes
        // it unbalanced.
        const bool inBalance = transferTotals.value(noEcr) == openingrepairsRounded(-entryTotals.value({noEcr, FieldLong(g, "AVANCE")}));
        (inBalance ? balanced : unbalanced).insert(noEcr);
    }
    QList<qint32> candidates;
    QSet<qint32> nowAt;
    for (Recordset r = db.OpenRecordset(QStringLiteral("SELECT NOECR, NOEDI, ETAT, AOTXT FROM VIREMENTS ORDER BY NOECR, NUM")); !r.Eof(); r.MoveNext()) {
        const qint32 noEcr = FieldLong(r, "NOECR");
        const qint32 noEdi = FieldLong(r, "NOEDI");
        // A request set aside earlier returns to state 4 when its entry now balances and its
        // answer says AT.
        if (balanced.contains(noEcr) && FieldLong(r, "ETAT") == -100 && FieldText(r, "AOTXT").contains(QLatin1String("ETAT=AT")))
            nowAt.insert(noEdi);
        // The list is searched rather than replaced by a set, because its order is the order in
        // which the user will see the warnings.
        if (unbalanced.contains(noEcr) && !candidates.contains(noEdi))
            candidates << noEdi;
    }
    platform::db::RunInTransaction([&] {
        // The update goes by NOEDI, so all the lines of the request change state together,
        // whichever of them carried the answer.
        for (const qint32 noEdi : nowAt)
            db.Execute(QStringLiteral("UPDATE VIREMENTS SET ETAT=4 WHERE NOEDI=?"), {noEdi});
    });
    return candidates;
}

QString anomalyWarning(qint32 noEdi)
{
    const QString product = Settings().ProgramTitle;
    QString text = product + QStringLiteral(" a détecté une anomalie dans l'enregistrement du virement '") + ExpectedTransferPiece(noEdi)
                   + QStringLiteral("', se composant comme suit : \r\n\r\n");
    // The left join keeps a line whose account no longer exists, so the warning shows the whole
    // request. Amounts are printed with their sign reversed, and subtracting from 0.0 keeps a zero
    // from becoming a negative zero.
    Recordset lines = MainDb().OpenRecordset(
        QStringLiteral("SELECT VIREMENTS.MT AS VMT, VIREMENTS.LIB AS VLIB, CPT.NCPT, CPT.CLASSE FROM VIREMENTS LEFT JOIN CPT ON CPT.NUM=VIREMENTS.NUMCPT "
                       "WHERE NOEDI=? ORDER BY VIREMENTS.NUM"),
        0, {noEdi});
    for (; !lines.Eof(); lines.MoveNext())
        text += QStringLiteral("- ") + GetCptCode(lines) + QStringLiteral("    ") + FormatNum(0.0 - FieldNumber(lines, "VMT"), AmountFormat())
                + QStringLiteral("    ") + FieldText(lines, "VLIB") + QStringLiteral("\r\n");
    return text + QStringLiteral("\r\nAfin d'éviter tout incident, ") + product
           + QStringLiteral(" va supprimer ces opérations.\r\nConsultez CDCNet et vérifiez si elles ont été prises en charge ou non.\r\n\r\n"
                            "L'avis d'opéré '")
           + ExpectedTransferPiece(noEdi) + QStringLiteral("' peut-être imprimé par le menu 'Consultation - Virements CDCNet-EDI - Etat 'Supprimé'.");
}

// R6, second half: each candidate request is set aside (every line a head, ETAT -100) for the
// purge, after one safety copy of the database per opening; a request debiting a "5" account or
// funded by a client account is never set aside. True when one was.
bool setAsideAnomalies(const QList<qint32>& candidates)
{
    platform::db::Database db = MainDb();
    bool copied = false;
    bool setAside = false;
    for (const qint32 noEdi : candidates) {
        // Numbers of 0 or less name no single request; an update by such a NOEDI could take in
        // unrelated rows.
        if (noEdi <= 0)
            continue;
        Recordset first = db.OpenRecordset(QStringLiteral("SELECT VIREMENTS.ETAT, VIREMENTS.NUM4119, CPT.NCPT FROM VIREMENTS LEFT JOIN CPT ON "
                                                          "CPT.NUM=VIREMENTS.NUMCPT WHERE NOEDI=? ORDER BY VIREMENTS.NUM"),
                                           0, {noEdi});
        if (first.Eof())
            continue;
        // The first row by NUM decides for the whole request. One that must not be set aside but
        // already stands at -100 is brought back to state 4.
        if (FieldText(first, "NCPT").startsWith(u'5') || FieldLong(first, "NUM4119") > 0) {
            if (FieldLong(first, "ETAT") == -100)
                db.Execute(QStringLiteral("UPDATE VIREMENTS SET ETAT=4 WHERE NOEDI=?"), {noEdi});
            continue;
        }
        // The copy is taken just before the first change, and not at all when no candidate gets
        // this far.
        if (!copied) {
            SaveDbCopySav(db.Name(), QStringLiteral("Copie SAV automatique"), QStringLiteral("EDI"));
            copied = true;
        }
        platform::ui::MsgBox(anomalyWarning(noEdi), platform::ui::vbCritical, EdiTitle);
        platform::db::RunInTransaction([&] {
            db.Execute(QStringLiteral("UPDATE VIREMENTS SET ETAT=-100 WHERE NOEDI=?"), {noEdi});
            // With every line a head, the first delete of removeOrphans, which looks for INDICE
            // above 1, cannot take the lines of a request set aside.
            db.Execute(QStringLiteral("UPDATE VIREMENTS SET INDICE=1 WHERE NOEDI=?"), {noEdi});
        });
        setAside = true;
    }
    return setAside;
}

// R7: a request archived as answered OK whose pending piece still stands, and whose entry is still
// there on its date: the previous validation stopped halfway.
bool previousValidationIncident()
{
    platform::db::Database db = MainDb();
    QSet<qint32> seen;
    // Sorted by NOEDI then NUM, so the seen test keeps the first row of each request and passes
    // over the rest, even when that first row has no date.
    Recordset rows = db.OpenRecordset(QStringLiteral("SELECT NOEDI, NOECR, [DATE] FROM VRTVALID WHERE ETAT=1 AND PIECE='E' ORDER BY NOEDI, NUM"));
    for (; !rows.Eof(); rows.MoveNext()) {
        const qint32 noEdi = FieldLong(rows, "NOEDI");
        if (seen.contains(noEdi))
            continue;
        seen.insert(noEdi);
        const Variant date = rows.Value(QStringLiteral("DATE"));
        if (date.isNull() || date.isEmpty())
            continue;
        // Entry number and date must both match, so an entry with the same number on another date
        // is not taken for the one left behind.
        if (!db.OpenRecordset(QStringLiteral("SELECT NUM FROM ECR WHERE NOECR=? AND [DATE]=?"), 0, {FieldLong(rows, "NOECR"), date}).Eof())
            return true;
    }
    return false;
}

// The order matters: lines left without a head go first, so that the last delete no longer finds
// their NOECR in VIREMENTS and can remove the ECR lines with AVANCE 2 that belonged to them.
void removeOrphans()
{
    platform::db::Database db = MainDb();
    platform::db::RunInTransaction([&] {
        db.Execute(QStringLiteral("DELETE * FROM VIREMENTS WHERE INDICE>1 AND NOEDI NOT IN (SELECT NOEDI FROM VIREMENTS WHERE INDICE=1)"));
        db.Execute(QStringLiteral("DELETE * FROM VIREMENTS WHERE NOECR>800000 AND (NOEDI=NULL OR NUMCPT=0 OR NUMCPT=NULL)"));
        // A Null NOECR in the subquery would make NOT IN match nothing at all.
        db.Execute(QStringLiteral("DELETE * FROM ECR WHERE AVANCE=2 AND NOECR NOT IN (SELECT NOECR FROM VIREMENTS WHERE NOEDI>0 AND NOECR IS NOT NULL)"));
    });
}

} // namespace

// The steps cannot be swapped freely. settleTechnicalErrors comes before recoverAcceptedUnposted,
// since its one-time pass archives and deletes every row in state 98 and would take the requests
// just recovered. The return of -100 to 4 comes before setAsideAnomalies, or it would undo the new
// settings aside whose entry number is under 800000.
OpeningRepairs RepairPendingTransfers()
{
    platform::db::Database db = MainDb();
    OpeningRepairs result;
    RepairVrtMultiLines();
    db.Execute(QStringLiteral("UPDATE VIREMENTS SET URGENT=0 WHERE URGENT>1"));
    settleTechnicalErrors();
    spreadHeadReferences();
    recoverAcceptedUnposted();
    db.Execute(QStringLiteral("UPDATE VIREMENTS SET ETAT=4 WHERE ETAT=-100 AND NOECR<800000"));
    result.setAside = setAsideAnomalies(unbalancedRequests());
    result.incident = previousValidationIncident();
    // SQL equality never matches Null, so a row without a state would escape every later query on
    // ETAT.
    db.Execute(QStringLiteral("UPDATE VIREMENTS SET ETAT=0 WHERE ETAT IS NULL"));
    // Orphans are removed only when no incident was found; otherwise they stay, whatever the user
    // answers.
    if (!result.incident) {
        removeOrphans();
        return result;
    }
    const QString product = Settings().ProgramTitle;
    // No is the default button, and anything but Yes leaves goOn false.
    result.goOn = platform::ui::MsgBox(product + QStringLiteral(" a détecté qu'un incident s'est produit lors de la validation précédente !\r\n\r\n"
                                                                "Dans cette situation, il est recommandé de ne pas poursuivre la validation et de contacter ")
                                           + product + QStringLiteral(".\r\n\r\nVoulez-vous continuer sans contacter ") + product + QStringLiteral(" ?"),
                                       platform::ui::vbCritical | platform::ui::vbYesNo | platform::ui::vbDefaultButton2,
                                       QLatin1String(ValidationDesignCaption))
                  == platform::ui::vbYes;
    return result;
}

} // namespace kvb
