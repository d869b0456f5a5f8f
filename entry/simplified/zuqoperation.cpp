#include "entry/simplified/zuqoperation.h"

#include "accounts/entrynumbers/lastentryno.h"
#include "core/amounts/amounts.h"
#include "core/records/maindb.h"
#include "core/records/prefs.h"
#include "core/settings/officearea.h"
#include "core/users/currentuser.h"
#include "core/workstation/lockfile.h"
#include "platform/db/recordset.h"
#include "platform/db/workspace.h"
#include "platform/vb/conversions.h"
#include "platform/vb/error.h"

#include <QDate>
#include <cmath>

namespace kvb {

namespace {

bool zuqStartsWithLetterAndNumber(const QString& piece)
{
    const QString rest = piece.mid(1);
    return rest.isEmpty() || rest == QLatin1String("*") || platform::Val(rest) > 0;
}

} // namespace

ZuqPieceCheck ValidZuqPiece(QString& piece, const QString& debitCode, const QString& creditCode, QString& message)
{
    piece = piece.trimmed().toUpper();
    const QChar kind = piece.isEmpty() ? QChar() : piece[0];
    const bool receiptOrCheque = kind == QLatin1Char('R') || kind == QLatin1Char('L');
    if (receiptOrCheque && !zuqStartsWithLetterAndNumber(piece)) {
        message = QStringLiteral("Le 'R' ou le 'L' en début de pièce doit obligatoirement être suivi d'un numéro en 6 "
                                 "chiffres maximum.");
        return ZuqPieceCheck::Refused;
    }
    if (!receiptOrCheque && kind != QLatin1Char('V')) {
        const bool bank = debitCode.startsWith(QLatin1String("54")) || creditCode.startsWith(QLatin1String("54"));
        return bank ? ZuqPieceCheck::AskBank : ZuqPieceCheck::Accepted;
    }
    const bool debitFinancial = debitCode.startsWith(QLatin1Char('5'));
    const bool creditFinancial = creditCode.startsWith(QLatin1Char('5'));
    if (kind == QLatin1Char('R') && !debitFinancial && !creditFinancial) {
        message = QStringLiteral("La pièce ne peut commencer par 'R' que s'il s'agit d'un reçu !");
        return ZuqPieceCheck::Refused;
    }
    if (kind != QLatin1Char('R') && !debitFinancial && !creditFinancial) {
        message = QStringLiteral("La pièce ne peut commencer par 'L' ou 'V' que s'il s'agit d'un chèque !");
        return ZuqPieceCheck::Refused;
    }
    // A bare letter, or a next-number star, prints a receipt, a cheque or a transfer.
    if (piece.size() == 1 || piece.endsWith(QLatin1Char('*')))
        return ZuqPieceCheck::NotYet;
    piece = QString(kind) + QString::number(1000000 + qint64(platform::Val(piece.mid(1)))).right(6);
    return ZuqPieceCheck::Accepted;
}

QString ZuqBankQuestion()
{
    return QStringLiteral("Si la pièce ne commence ni par 'R', ni par 'L', ni par 'V', l'écriture ne sera pas reprise dans "
                          "le rapprochement bancaire.\nVoulez-vous continuer ?");
}

bool ValidZuqAmount(const QString& text, double& amount)
{
    const QString typed = text.trimmed();
    amount = ParseMt(typed);
    if (amount == 0 && typed != QLatin1String("0") && typed != QLatin1String("0,00"))
        return false;
    return std::abs(amount) <= MaxMtAllowed(1);
}

qint32 ZuqNextEntryNumber()
{
    return GetLastNoEcr(false, QString(), true) + 1;
}

bool PostZuqOperation(const ZuqOperation& operation, qint32& entryNumber, QString& message)
{
    if (operation.debit <= 0 || operation.credit <= 0) {
        message = QStringLiteral("Le compte débité et le compte crédité sont obligatoires !");
        return false;
    }
    if (!WaitLockRec(lockrec::Posting)) {
        message = QStringLiteral("La comptabilisation n'a pas eu lieu : un autre poste comptabilise en ce moment.");
        return false;
    }
    platform::db::Database db = MainDb();
    platform::db::Workspace& workspace = platform::db::Workspace::Default();
    const int decimals = IsCfpArea() ? 0 : 2;
    bool began = false;
    try {
        entryNumber = ZuqNextEntryNumber();
        const QDate day = QDate::fromString(ReadPref(Pref::DateComptable).trimmed(), QStringLiteral("dd/MM/yyyy"));
        const QString author = CurrentUserRef().left(3);
        workspace.BeginTrans();
        began = true;
        db.Execute(QStringLiteral("INSERT INTO ECR (NOECR, AVANCE, NUMJRL, NUMCPT, [DATE], PIECE, CODELF, NUMLF, LIBELLE, MT, "
                                  "REFSAISIE, CENTRALISE) VALUES (?, 0, ?, ?, ?, ?, '', 0, ?, ?, ?, 0)"),
                   {entryNumber, operation.debit, operation.credit, day, operation.piece.left(8),
                    operation.label.left(120), operation.amount,
                    author.isEmpty() ? platform::Variant::Null() : platform::Variant(author)});
        db.Execute(QStringLiteral("UPDATE CPT SET DEBIT=Round(IIf(DEBIT IS NULL, 0, DEBIT)+?, ?) WHERE NUM=?"),
                   {operation.amount, decimals, operation.debit});
        db.Execute(QStringLiteral("UPDATE CPT SET CREDIT=Round(IIf(CREDIT IS NULL, 0, CREDIT)+?, ?) WHERE NUM=?"),
                   {operation.amount, decimals, operation.credit});
        workspace.CommitTrans();
    } catch (const platform::Error& error) {
        if (began)
            workspace.Rollback();
        UnlockRec(lockrec::Posting);
        message = QStringLiteral("La comptabilisation n'a pas eu lieu : aucune écriture n'a été enregistrée.\n\nErreur %1 : %2")
                      .arg(error.number())
                      .arg(error.description());
        return false;
    }
    UnlockRec(lockrec::Posting);
    return true;
}

} // namespace kvb
