/*
 * Reads the main database to decide whether an account transfer can go ahead, and reports through
 * text: an empty string means go on, anything else is the message to show.
 * FindAccountTransferAccounts fills the caller's structure, AccountTransferRefusal tests the
 * account itself, and AccountTransferQuestion words the confirmation. None of them writes to the
 * database.
 */
#include "entry/reversal/accounttransferchecks.h"

#include "accounts/records/rowvalues.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/recordset/hasrows.h"

#include <QList>

namespace kvb {

namespace {

// Returns 0 when no CPT row has this JL, and then leaves the account text as it was. A null
// pointer is accepted for a journal whose NCPT is not wanted.
qint32 accounttransferJournal(const QString& code, QString* account)
{
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT NUM, NCPT FROM CPT WHERE JL=?"), platform::db::dbOpenSnapshot, {code});
    qint32 num = 0;
    if (!rs.Eof()) {
        num = qint32(RowNumber(rs, "NUM"));
        if (account != nullptr)
            *account = RowText(rs, "NCPT");
    }
    rs.Close();
    return num;
}

} // namespace

QString FindAccountTransferAccounts(AccountTransferAccounts& found)
{
    found.journal41 = accounttransferJournal(QStringLiteral("41"), &found.journal41Account);
    // The search ends at the first gap, so after a message the later members keep their former
    // values; the structure is complete only when the answer is empty.
    if (found.journal41 == 0)
        return QStringLiteral("Le journal 41 n'existe pas !");
    found.journal70 = accounttransferJournal(QStringLiteral("70"), nullptr);
    if (found.journal70 == 0)
        return QStringLiteral("Le journal 70 n'existe pas !");
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT NUM FROM CPT WHERE NCPT=? AND CLASSE='' AND TYPE=0"),
                               platform::db::dbOpenSnapshot, {ReadPref(PrefCompteImpotPlusValue)});
    found.taxAccount = rs.Eof() ? 0 : qint32(RowNumber(rs, "NUM"));
    rs.Close();
    if (found.taxAccount == 0)
        return QStringLiteral("Le compte 4422xxxx IMPOTS SUR PLUS-VALUES IMMOBILIERES n'existe pas ou n'est pas "
                              "défini dans les paramètres !");
    return {};
}

QString AccountTransferRefusal(qint32 num, const QString& code)
{
    // The rule is judged on the displayed code while the later ones use num, so both must belong
    // to the same account.
    if (!code.startsWith(QLatin1String("4110-")))
        return QStringLiteral("Cette fonction n'est possible qu'avec un compte 4110 !");
    // LCR is matched by entry number, so a waiting item blocks each account that has a line in
    // that entry.
    if (MainDbHasRows(QStringLiteral("SELECT TOP 1 NUM FROM ECR WHERE NUMCPT=? AND NOECR IN (SELECT NOECR FROM LCR)"), {num}))
        return QStringLiteral("Cette fonction n'est pas autorisée tant que des chèques/reçus sont en attente pour ce compte !");
    if (MainDbHasRows(QStringLiteral("SELECT TOP 1 NUMCPT FROM VIREMENTS WHERE NUMCPT=?"), {num}))
        return QStringLiteral("Cette fonction n'est pas autorisée tant que des virements sont en attente pour ce compte !");
    if (MainDbHasRows(QStringLiteral("SELECT TOP 1 NUM FROM ECR WHERE NUMCPT=? AND AVANCE=9"), {num}))
        return QStringLiteral(
            "Cette fonction n'est pas autorisée tant que des écritures sont en attente en saisie d'avance pour ce compte !");
    const double lastCarried = ReadPref(Pref::DernierNumLignesTaxeReporte).toDouble();
    if (MainDbHasRows(QStringLiteral("SELECT TOP 1 LIGNES_TAXE.NUM FROM TAXE, LIGNES_TAXE WHERE NUMJTX=TAXE.NUM AND "
                                     "NUMKVB=? AND PASREPORT=0 AND LIGNES_TAXE.NUM>?"),
                      {num, lastCarried}))
        return QStringLiteral("Cette fonction n'est pas autorisée tant que des taxes sont en attente pour ce compte !");
    // Here the absence of rows refuses. It spares a transfer in which transferLines would find
    // nothing to move and leave the old account open.
    if (!MainDbHasRows(QStringLiteral("SELECT TOP 1 NUM FROM ECR WHERE NUMCPT=?"), {num}))
        return QStringLiteral("Cette fonction n'est pas autorisée car il n'y a aucune écriture dans ce compte !\r\n"
                              "L'intitulé de ce compte peut être modifié dans la fiche.");
    return {};
}

QString AccountTransferQuestion(const QString& code, const QString& name, const QString& newTitle)
{
    // The class shown is the first four characters of the code, 4110 for an account that
    // AccountTransferRefusal has let through.
    return QStringLiteral("Vous allez contre-passer la totalité du compte : \r\n\r\n") + code + u' ' + name
           + QStringLiteral("\r\n\r\nvers un nouveau compte de classe ") + code.left(4) + QStringLiteral(", intitulé :\r\n\r\n")
           + newTitle + QStringLiteral("\r\n\r\nVoulez-vous vraiment contre-passer le compte ?");
}

} // namespace kvb
