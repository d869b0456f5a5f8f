/*
 * Fills the cells of one search result row from a CPT record and the viewer's rights.
 * FillFindCptRow builds the displayed number early, because the balance right, the consignment
 * test and the pending amount depend on it. The pending amount comes from a shared callback set
 * through SetPendingEntryAmount; without one, the stored balance is left as it is.
 */
#include "accounts/lookup/findcptrow.h"

#include "accounts/lookup/findcptquery.h"
#include "accounts/oppositions/oppotexts.h"
#include "accounts/records/rowvalues.h"
#include "core/bank/transfers/cdccpttype.h"

namespace kvb {

namespace {

PendingEntryAmount& findcptrowPending()
{
    static PendingEntryAmount source;
    return source;
}

bool findcptrowHidesBalance(const FindCptViewer& viewer, const QString& classe, const QString& numero)
{
    // Without the consultation right, profiles 2, 3 and 5 lose the balances of class 46 and of the
    // general accounts, except that profile 5 keeps the general accounts starting with 54.
    const bool restricted = (viewer.profil == 2 || viewer.profil == 3 || viewer.profil == 5)
                            && !viewer.consultationComptesGeneraux;
    if (!restricted)
        return false;
    if (!classe.isEmpty())
        return classe.startsWith(QLatin1String("46"));
    return !(viewer.profil == 5 && numero.startsWith(QLatin1String("54")));
}

} // namespace

QString FindCptAffaireText(const QString& aff, const QString& jl, const QString& motif, const QString& codpost,
                           const QString& ville)
{
    QString affaire;
    // The affair name is dropped when JL is filled. With JL blank and no reason, VENTE, 75001 and
    // PARIS give VENTE / 75001 PARIS.
    if (!aff.trimmed().isEmpty() && jl.trimmed().isEmpty())
        affaire = aff.trimmed() + QStringLiteral(" / ");
    if (!motif.isEmpty())
        affaire += motif + QStringLiteral(" / ");
    affaire += codpost.trimmed();
    if (!affaire.trimmed().isEmpty())
        affaire += u' ';
    return affaire + ville;
}

void SetPendingEntryAmount(PendingEntryAmount source)
{
    // A new source replaces the earlier one.
    findcptrowPending() = std::move(source);
}

FindCptRowCells FillFindCptRow(const platform::db::Recordset& rs, const FindCptViewer& viewer)
{
    FindCptRowCells cells;
    cells.num = qint32(RowNumber(rs, "NUM"));
    const QString classe = RowText(rs, "CLASSE");
    cells.numero = DisplayedCptNumber(classe, RowText(rs, "NCPT"));
    cells.solde = RowNumber(rs, "CREDIT") - RowNumber(rs, "DEBIT");
    cells.soldeStyle = cells.solde < 0 ? FindCptStyle::Negatif : FindCptStyle::Positif;
    // solde keeps its value when blanked, so the display has to obey this flag. Confidential
    // accounts are blanked for profile 2 even with the consultation right.
    cells.soldeBlank = (RowNumber(rs, "CONFIDENTIEL") == 1 && viewer.profil == 2)
                       || findcptrowHidesBalance(viewer, classe, cells.numero);

    // The dash limits this to auxiliary accounts: a general account 411900 shows none.
    const bool consignation = cells.numero.startsWith(QLatin1String("4119-"));
    if (consignation) {
        const bool settled = GetCdcCptType(RowText(rs, "JFC_PAYS")) == QLatin1String("NV")
                             || !RowText(rs, "MIGRATION_DATE").isEmpty() || RowNumber(rs, "NV_DO") != 0;
        cells.rowStyled = true;
        // Navy needs a period of at least 1 and none of the three signs of a move.
        cells.rowStyle = viewer.periodeNouveauDo >= 1 && !settled ? FindCptStyle::Bleu : FindCptStyle::Consi;
    }
    // Comes after the consignment colours so that grey wins. CLOSAISIE counts for any account,
    // CONSICLOTURE for consignments alone.
    if (RowNumber(rs, "CLOSAISIE") == 1 || (consignation && !RowText(rs, "CONSICLOTURE").isEmpty())) {
        cells.rowStyled = true;
        cells.rowStyle = FindCptStyle::Clo;
    }

    // A hidden balance stays hidden: the open entry's lines would give it away.
    if (!cells.soldeBlank && findcptrowPending())
        cells.solde += findcptrowPending()(cells.numero);

    cells.affaire = FindCptAffaireText(RowText(rs, "AFF"), RowText(rs, "JL"), consignation ? RowText(rs, "MOTIF4119") : QString(),
                                       RowText(rs, "JFC_CODPOST"), RowText(rs, "JFC_VILLE"));

    if (viewer.withOpposition) {
        QString note;
        // GetOppoText can fill note besides its result; the note stands in when the text is empty,
        // with a CR and LF pair reduced to one space so that it fits on a single line.
        cells.opposition = GetOppoText(cells.num, note);
        if (cells.opposition.isEmpty())
            cells.opposition = note.replace(u'\r', u' ').remove(u'\n');
    }
    return cells;
}

} // namespace kvb
