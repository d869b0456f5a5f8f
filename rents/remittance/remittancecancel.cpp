#include "rents/remittance/remittancecancel.h"

#include "accounts/entrynumbers/lastentryno.h"
#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/amounts/othercurrency.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/recordset/records.h"
#include "core/settings/amountsettings.h"
#include "core/settings/globalsettings.h"
#include "core/settings/officearea.h"
#include "core/workstation/posts/lockfile.h"
#include "entry/centralisation/centraliser.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/statements/transaction.h"
#include "platform/vb/variant/conversions.h"
#include "entry/posting/ecrlinewriter.h"
#include "rents/postings/rentfields.h"

#include <QDate>

#include <cmath>

namespace kvb {

namespace {

using platform::Variant;

int remittancecancelCount(const QString& sql, qint32 owner)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(sql, platform::db::dbOpenSnapshot, {owner});
    const int count = rs.Eof() ? 0 : int(RentFieldNumber(rs, QStringLiteral("N")));
    rs.Close();
    return count;
}

void remittancecancelWriteLine(EcrLineWriter& writer, qint32 noEcr, qint32 account, const RemittanceToCancel& entry, const Variant& date,
                               const QString& piece, const QString& code, double mt)
{
    EcrLine line;
    line.noEcr = noEcr;
    line.numCpt = account;
    line.numJrl = qint32(platform::Val(entry.journal));
    line.date = date;
    line.voucher = piece;
    line.codeLf = code;
    line.libelle = QStringLiteral("ANNULATION REVERSEMENT DU ") + entry.date;
    line.mt = mt;
    writer.Write(line);
}

bool remittancecancelPaymentPiece(const QString& piece)
{
    return piece == QLatin1String("L") || piece == QLatin1String("V");
}

} // namespace

qint32 LastOwnerRemittanceNo(qint32 owner)
{
    return remittancecancelCount(QStringLiteral("SELECT MAX(NOECR) AS N FROM ECR WHERE CODELF='REV' AND NUMCPT=? AND NOECR<800000"), owner);
}

bool HasHeldEdiTransfers(qint32 owner)
{
    return remittancecancelCount(QStringLiteral("SELECT COUNT(*) AS N FROM VIREMENTS WHERE NUMCPT=? AND NOEDI>0"), owner) > 0;
}

int HeldEdiLineCount(qint32 owner)
{
    return remittancecancelCount(QStringLiteral("SELECT COUNT(*) AS N FROM ECR WHERE NOECR>800000 AND NUMCPT=?"), owner);
}

RemittanceToCancel FindRemittanceToCancel(qint32 owner, qint32 noEcr)
{
    RemittanceToCancel entry;
    entry.noEcr = noEcr;
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT NUM, NOECR, NUMJRL, [DATE], PIECE, MT, DEV, CODELF FROM ECR WHERE NUMCPT=? ORDER BY [DATE], NOECR, NUM"),
        platform::db::dbOpenSnapshot, {owner});
    bool met = false;
    double total = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
        const qint32 no = qint32(RentFieldNumber(rs, QStringLiteral("NOECR")));
        const QString journal = QString::number(qint32(RentFieldNumber(rs, QStringLiteral("NUMJRL")))).rightJustified(2, u'0');
        if (no == noEcr && (!met || journal == entry.journal)) {
            if (!met) {
                met = true;
                entry.journal = journal;
                entry.date = ValueDate(rs.Value(u"DATE")).toString(QStringLiteral("dd.MM.yyyy"));
                entry.piece = RentFieldText(rs, QStringLiteral("PIECE")).trimmed();
            }
            double mt = RentFieldNumber(rs, QStringLiteral("MT"));
            if (int(RentFieldNumber(rs, QStringLiteral("DEV"))) == 1 && IsSwitchedToEuro())
                mt = OtherCurrencyToBooks(mt);
            total += mt;
        } else if (!met && RentFieldText(rs, QStringLiteral("CODELF")).trimmed() == QLatin1String("REV")) {
            entry.newMarker = qint32(RentFieldNumber(rs, QStringLiteral("NUM")));
        }
    }
    rs.Close();
    entry.total = RoundMtFormat(total, 0);
    return entry;
}

QString CancelRemittanceQuestion(const RemittanceToCancel& entry)
{
    return QStringLiteral("Voulez-vous vraiment comptabiliser l'annulation du reversement du ") + entry.date
           + QStringLiteral(" d'un montant de ") + FormatMt(-entry.total, AmountFormat()).trimmed() + u' ' + Settings().BookCurrency
           + QStringLiteral(" ?");
}

RemittanceCancelResult CancelOwnerRemittance(qint32 owner, const RemittanceToCancel& entry)
{
    RemittanceCancelResult result;
    if (std::abs(entry.total) < 0.01)
        return result;
    const auto post = [&] {
        RemittanceCancelResult attempt;
        platform::db::RunInTransaction([&] {
            platform::db::Database db = MainDb();
            const qint32 noEcr = GetLastNoEcrRenum(QString()) + 1;
            const Variant date(QDate::fromString(ReadPref(Pref::DateComptable), QStringLiteral("dd/MM/yyyy")));
            const QString piece = remittancecancelPaymentPiece(entry.piece) ? QString() : entry.piece;
            const qint32 journal = qint32(platform::Val(entry.journal));
            EcrLineWriter writer;
            remittancecancelWriteLine(writer, noEcr, owner, entry, date, piece, QStringLiteral("HD"), -entry.total);
            db.Execute(QStringLiteral("UPDATE CPT SET NUMECRVERSE=? WHERE NUM=?"), {entry.newMarker, owner}, platform::db::dbFailOnError);
            if (entry.journal == QLatin1String("41")) {
                platform::db::Recordset other = db.OpenRecordset(
                    QStringLiteral("SELECT NUMCPT FROM ECR WHERE NOECR=? AND NUMCPT<>? ORDER BY NUM DESC"), platform::db::dbOpenSnapshot,
                    {entry.noEcr, owner});
                const qint32 account = other.Eof() ? 0 : qint32(RentFieldNumber(other, QStringLiteral("NUMCPT")));
                other.Close();
                if (account != 0)
                    remittancecancelWriteLine(writer, noEcr, account, entry, date, piece, QString(), entry.total);
            }
            writer.WriteTotals();
            db.Execute(QStringLiteral("UPDATE ECR SET CODELF='HD' WHERE NUMCPT=? AND CODELF='REV' AND NUM>?"), {owner, entry.newMarker},
                       platform::db::dbFailOnError);
            // Only what still waits to be paid goes: a transfer on no slip, file or send, a
            // letter-cheque not printed.
            db.Execute(QStringLiteral("DELETE FROM VIREMENTS WHERE NOECR=? AND (ETAT IS NULL OR ETAT=0) AND (NOEDI IS NULL OR NOEDI=0)"),
                       {entry.noEcr}, platform::db::dbFailOnError);
            db.Execute(QStringLiteral("DELETE FROM LCR WHERE NOECR=? AND NUMJRL=? AND (NOCHEQUE IS NULL OR NOCHEQUE='')"),
                       {entry.noEcr, journal}, platform::db::dbFailOnError);
            if (remittancecancelCount(QStringLiteral("SELECT COUNT(*) AS N FROM VIREMENTS WHERE NOECR=?"), entry.noEcr) > 0)
                attempt.kept << QStringLiteral("Le virement de ce reversement a déjà été transmis : il est conservé.");
            if (remittancecancelCount(QStringLiteral("SELECT COUNT(*) AS N FROM LCR WHERE NOECR=?"), entry.noEcr) > 0)
                attempt.kept << QStringLiteral("La lettre-chèque de ce reversement a déjà été imprimée : elle est conservée.");
            if (remittancecancelPaymentPiece(entry.piece))
                db.Execute(QStringLiteral("UPDATE ECR SET PIECE='' WHERE NOECR=? AND NUMJRL=?"), {entry.noEcr, journal},
                           platform::db::dbFailOnError);
            attempt.posted = true;
        });
        result = attempt;
    };
    if (HoldsLockRec(lockrec::Posting))
        post();
    else if (!RunUnderLockRec(lockrec::Posting, post))
        return result;
    try {
        Centraliser();
    } catch (const std::exception&) {
        result.centralisationFailed = true;
    }
    return result;
}

} // namespace kvb
