/*
 * Decides whether an account may be deleted, and deletes it. CptDeleteRefused picks the checks of
 * the general or the rent window and returns the first objection as a message ready to show; an
 * empty result means none was found. DeleteCpt repeats none of these checks, so the refusal must
 * be asked for first, with the same rentWindow value. Its deletions and any audit row go through
 * one transaction.
 */
#include "accounts/removal/cptdelete.h"

#include "accounts/records/cptkinds.h"
#include "accounts/records/rowvalues.h"
#include "accounts/saving/generalnumbers.h"
#include "core/records/recordset/auditrow.h"
#include "core/records/year/maindb.h"
#include "core/text/accounts/cptcode.h"
#include "platform/db/statements/transaction.h"
#include "platform/uiservices/msgbox.h"

namespace kvb {

namespace {

bool cptdeleteAny(const QString& sql, const QList<platform::Variant>& parameters)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(sql, 0, parameters);
    const bool found = !rs.Eof();
    rs.Close();
    return found;
}

// The title is left empty here; only the refusal over the year's totals sets one.
CptDeleteRefusal cptdeleteInfo(const QString& message)
{
    return {message, platform::ui::vbInformation, QString()};
}

// The totals are tested for every type of row. Journals and class rows then have their own tests
// and return, so the queries on oppositions, fees and entries concern ordinary accounts alone.
CptDeleteRefusal cptdeleteGeneral(const platform::db::Recordset& cpt, qint32 num)
{
    if (RowNumber(cpt, "DEBIT") != 0 || RowNumber(cpt, "CREDIT") != 0)
        return {QStringLiteral("Ce compte ne peut être supprimé car il est mouvementé dans l'exercice !"),
                platform::ui::vbCritical, QStringLiteral("Supprimer")};
    const int type = int(RowNumber(cpt, "TYPE"));
    if (type == int(CptType::Journal)) {
        const QString jl = RowText(cpt, "JL");
        // A journal is used through NUMJRL, the number of the journal an entry belongs to, not
        // through NUMCPT as an account is.
        if (cptdeleteAny(QStringLiteral("SELECT NUM FROM ECR WHERE NUMJRL=?"), {jl.toInt()}))
            return cptdeleteInfo(QStringLiteral(
                "Ce journal ne peut pas être supprimé car il est mouvementé dans l'exercice en cours !"));
        // The slashes make the whole code match: journal 1 is looked for as "/1/" and is not found
        // inside "/10/".
        if (GetJlReservesList().contains(u'/' + jl + u'/'))
            return cptdeleteInfo(QStringLiteral(
                "Ce journal ne peut pas être supprimé car il fait partie des journaux requis pas vos paramètres !"));
        return {};
    }
    if (type == int(CptType::Collectif)) {
        // The first four characters of NCPT are the class code, which the accounts of that class
        // carry in CLASSE. One such account is enough to keep the class row.
        const QString classe = RowText(cpt, "NCPT").left(4);
        if (cptdeleteAny(QStringLiteral("SELECT NUM FROM CPT WHERE CLASSE=?"), {classe}))
            return cptdeleteInfo(QStringLiteral("Ce collectif ne peut pas être supprimé car des sous-comptes existent "
                                                "dans la classe ")
                                 + classe + QStringLiteral(" !"));
        return {};
    }
    // Only an opposition without a settlement date blocks the deletion.
    if (cptdeleteAny(QStringLiteral("SELECT * FROM OPPO WHERE DATEREGLE IS NULL AND NUMCPT=?"), {num}))
        return cptdeleteInfo(QStringLiteral("Ce compte ne peut pas être supprimé car il est en opposition !"));
    // These entries are posted to general account 41430000 and refer to this one through NUMLF, so
    // the search on NUMCPT further down would not find them.
    if (cptdeleteAny(QStringLiteral("SELECT ECR.NUM FROM ECR,CPT WHERE NCPT='41430000' AND CLASSE='' "
                                    "AND CPT.NUM=NUMCPT AND NUMLF=?"),
                     {num}))
        return cptdeleteInfo(QStringLiteral("Ce compte ne peut pas être supprimé car il a des écritures en attente "
                                            "dans le compte 41430000 !"));
    if (cptdeleteAny(QStringLiteral("SELECT * FROM TAXE WHERE NUMKVB=?"), {num}))
        return cptdeleteInfo(QStringLiteral(
            "Ce compte ne peut pas être supprimé car une (des) taxe(s) lui est (sont) associée(s) !"));
    // Still needed after the test of the totals: entries can exist while DEBIT and CREDIT are both
    // 0.
    if (cptdeleteAny(QStringLiteral("SELECT NUM FROM ECR WHERE NUMCPT=?"), {num}))
        return cptdeleteInfo(
            QStringLiteral("Ce compte ne peut pas être supprimé car il est mouvementé dans l'exercice en cours !"));
    return {};
}

// Entries and fees are tested for any account, then the property tied to an owner: lots for a rent
// owner, leases for a farm owner. A tenant's account gets the first two tests only.
CptDeleteRefusal cptdeleteRent(const platform::db::Recordset& cpt, qint32 num)
{
    if (cptdeleteAny(QStringLiteral("SELECT NUM FROM ECR WHERE NUMCPT=?"), {num}))
        return cptdeleteInfo(QStringLiteral("Ce compte ne peut pas être supprimé car il contient des écritures !"));
    if (cptdeleteAny(QStringLiteral("SELECT * FROM TAXE WHERE NUMKVB=?"), {num}))
        return cptdeleteInfo(QStringLiteral(
            "Ce compte ne peut pas être supprimé car une (des) taxe(s) lui est (sont) associée(s) !"));
    const QString classe = RowText(cpt, "CLASSE");
    // While the rent module is off, RentOwners is "****", which no account has, so the lots are
    // not searched. The farm test below behaves likewise.
    if (classe == cptclass::RentOwners() && cptdeleteAny(QStringLiteral("SELECT * FROM LOT WHERE NUMPROP=?"), {num}))
        return cptdeleteInfo(
            QStringLiteral("Ce compte ne peut pas être supprimé car un (des) lot(s) lui est (sont) associé(s) !"));
    if (classe == cptclass::FarmOwners()
        && cptdeleteAny(QStringLiteral("SELECT * FROM BAILFERM WHERE NUMPROP=?"), {num}))
        return cptdeleteInfo(
            QStringLiteral("Ce compte ne peut pas être supprimé car un (des) bail (baux) lui est (sont) associé(s) !"));
    return {};
}

} // namespace

CptDeleteRefusal CptDeleteRefused(qint32 num, bool rentWindow)
{
    platform::db::Recordset cpt = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE NUM=?"), 0, {num});
    // An account that no longer exists gives no refusal, and DeleteCpt then returns without doing
    // anything.
    if (cpt.Eof()) {
        cpt.Close();
        return {};
    }
    // The recordset stays open until the checks are done, since they read fields of its current
    // row.
    CptDeleteRefusal refusal = rentWindow ? cptdeleteRent(cpt, num) : cptdeleteGeneral(cpt, num);
    cpt.Close();
    return refusal;
}

void DeleteCpt(qint32 num, bool rentWindow)
{
    platform::db::Recordset cpt = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE NUM=?"), 0, {num});
    if (cpt.Eof()) {
        cpt.Close();
        return;
    }
    // The code and title are put together now because the audit row needs them and the recordset
    // is about to close.
    const QString shown = GetCptCode(cpt) + u' ' + RowText(cpt, "LIB");
    cpt.Close();
    platform::db::Database db = MainDb();
    // The account goes whole with its links and its audit row, or stays whole. The rent window's
    // deletions are not audited: they remove owners and tenants, not the office's chart.
    platform::db::RunInTransaction([&] {
        // Removes the links to parties, not the INTERV records themselves, which other accounts
        // may share.
        db.Execute(QStringLiteral("DELETE * FROM CPTINTERV WHERE NUMCPT=?"), {num});
        // The INDIV rows are removed from the rent window only; the general window writes the
        // audit row instead.
        if (rentWindow)
            db.Execute(QStringLiteral("DELETE * FROM INDIV WHERE NUMCPT=?"), {num});
        else
            AddModifParamRow(QStringLiteral("COMPTE"), shown, QStringLiteral("Compte supprimée"), auditkind::Suppression);
        db.Execute(QStringLiteral("DELETE * FROM CPT WHERE NUM=?"), {num});
    });
}

} // namespace kvb
