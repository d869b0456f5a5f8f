/*
 * Turns a posted entry into lines of opposite sign and types them into the entry grid to cancel
 * it. ReadReversal loads the lines from ECR and CPT and, in the same pass, notes in a ReversalScan
 * what reversalRefusal needs to choose a message. TypeReversal then plays the lines through the
 * grid's own typing and stops at the first one it does not take. It does not look at the refusal,
 * so the caller has to do so first.
 */
#include "entry/reversal/entryreversal.h"
#include "entry/grid/gridrows.h"

#include "accounts/records/cptkinds.h"
#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "core/text/accounts/cptcode.h"
#include "entry/grid/entrygrid.h"

namespace kvb {

namespace {

// Both numbers are compared with NCPT only where CLASSE is empty, so an account of another class
// with the same digits does not match.
const QString reversalTransit = QStringLiteral("58000000");
const QString reversalWaiting = QStringLiteral("41430000");
// The automatic-entry menu's consignation entry, as the messages quote it.
const QString reversalConsignation = QStringLiteral("\"Consi&gnation...\"");

// Where the refusal rules look, noted in one pass over the lines.
struct ReversalScan {
    bool rent = false;
    bool waiting = false;
    bool consignation = false;
    bool cdcJournal = false;
};

QString reversalRefusal(const ReversalEntry& entry, const ReversalScan& scan, const QString& firstPiece,
                        const QString& firstLabel, const QString& firstJl, const QString& firstNcpt, bool allowAll)
{
    // When several rules apply, the order of the tests decides which message is given. This first
    // one holds even with allowAll.
    if (entry.noEcr == 1)
        return QStringLiteral("L'écriture de réouverture d'exercice ne peut pas être contre-passée !");
    // This is the one rule that allowAll lifts. It looks at the first line alone: a piece
    // beginning with F or A, or a label beginning with REPORT.
    if ((firstPiece.startsWith(u'F') || firstPiece.startsWith(u'A') || firstLabel.startsWith(QLatin1String("REPORT")))
        && !allowAll)
        return QStringLiteral("Une écriture de taxe doit être contre-passée par le module de taxe !");
    if (scan.rent)
        return QStringLiteral("Les écritures de gérance doivent être contrepassées dans le module approprié !");
    if (scan.consignation)
        return QStringLiteral("Les écritures affectant des 4119 ne doivent pas être contrepassées, utilisez le module ")
               + reversalConsignation + QStringLiteral(" !");
    if (scan.cdcJournal)
        return QStringLiteral("Les écritures affectant le journal ") + ReadPref(Pref::JlCdcNouveauDo)
               + QStringLiteral(" ne pas doivent être contrepassées, utilisez le module ") + reversalConsignation
               + QStringLiteral(" !");
    const QString documentation = QStringLiteral("Reportez-vous à la documentation 'CDCNet-EDI - Avenant n°3' accessible "
                                                 "par le menu ? (à droite de 'Fenêtre')");
    // The 41430000 line may stand anywhere in the entry here, provided the first line is in
    // journal 41; the next rule applies when the first line itself is on that account, whatever
    // its journal.
    if (scan.waiting && firstJl == QLatin1String("41"))
        return QStringLiteral("Un virement entre le compte 41430000 et un compte client ne peut pas être contrepassé.\n\n")
               + documentation + QStringLiteral("\n\nRectifiez manuellement le client mouvementé par erreur.");
    if (firstNcpt == reversalWaiting)
        return QStringLiteral("Une écriture du compte 41430000 ne peut pas être contrepassée.\n\n") + documentation
               + QStringLiteral("\n\nAttendez qu'elle soit reportée sur le client concerné, et rectifiez ensuite "
                                "manuellement le client mouvementé par erreur.");
    return {};
}

// The entry is read in its lines' order and typed on the grid's typing line, as a user would:
// true when every cell took its value.
bool reversalTypeLine(EntryGrid& grid, const ReversalLine& line)
{
    const size_t i = grid.LastLine();
    // Typing goes to the cell that has the focus, so nothing is typed unless that is on the last
    // line.
    if (grid.FocusLine() != i)
        return false;
    // The grid may already stand on the account with another journal filled in; the focus then
    // goes back so that the line's own journal is typed.
    if (grid.FocusCell() == EntryCell::Account && grid.Line(i).colJl.trimmed() != line.jl)
        grid.SetFocus(i, EntryCell::Journal);
    if (grid.FocusCell() == EntryCell::Journal) {
        grid.TypeEnter(line.jl);
        if (grid.Line(i).colJl.trimmed() != line.jl)
            return false;
    }
    grid.Line(i).lAutoLink = line.numEch;
    // The second line of a transfer through 58000000 takes that account from its journal and goes
    // straight to its amount.
    if (grid.FocusCell() == EntryCell::Account)
        grid.TypeEnter(line.account);
    // A focus that has not reached the amount means the account was not taken; its text is cleared
    // so that the refused value does not stay in the line.
    if (grid.FocusCell() != EntryCell::Amount) {
        grid.SetText(i, EntryCell::Account, QString());
        return false;
    }
    const double amount = ParseMt(line.amount);
    if (grid.DebitCredit()) {
        // With two columns, a negative amount is typed without its sign in the debit cell, and a
        // positive one after an empty Enter that leads to the credit cell. A posted credit of 120
        // arrives here as -120 and is typed as a debit of 120.
        if (amount < 0) {
            grid.TypeEnter(FormatNum(-amount, AmountFormat()));
        } else {
            grid.TypeEnter(QString());
            if (grid.FocusCell() == EntryCell::Credit)
                grid.TypeEnter(line.amount);
        }
    } else {
        grid.TypeEnter(line.amount);
    }
    bool accepted = false;
    // Arriving at the piece cell on the same line counts as the amount having been accepted; when
    // the grid goes elsewhere, the amount held by the line is compared instead.
    if (grid.FocusLine() == i && grid.FocusCell() == EntryCell::Piece) {
        grid.TypeEnter(line.piece);
        accepted = grid.Line(i).colPiece.trimmed() == line.piece.trimmed();
    } else {
        accepted = GridRound(grid.myValMt(i)) == amount;
    }
    // When the grid does not stop at the label, the line is judged on its piece or amount alone.
    if (!accepted || grid.FocusLine() != i || grid.FocusCell() != EntryCell::Label)
        return accepted;
    grid.TypeEnter(line.label);
    const QString typed = grid.Line(i).colLib;
    // A label cut short by the grid is accepted as long as something of it remains.
    return !typed.isEmpty() && line.label.startsWith(typed);
}

} // namespace

QString ReversalLabel(qint32 noEcr, const QDate& date, const QString& label)
{
    // Entry 57 of 3 February labelled LOYER* becomes ANNUL. ECR.57 DU 03/02 - LOYER: the year is
    // left out, and asterisks at the end are removed after the trim.
    QString made = QStringLiteral("ANNUL.\u00A0ECR.") + QString::number(noEcr) + QStringLiteral(" DU ")
                   + date.toString(QStringLiteral("dd/MM")) + QStringLiteral(" - ") + label;
    made = made.trimmed();
    while (made.endsWith(u'*'))
        made.chop(1);
    return made;
}

ReversalEntry ReadReversal(qint32 noEcr, bool allowAll, bool anyState)
{
    ReversalEntry entry;
    entry.noEcr = noEcr;
    if (noEcr < 1) {
        entry.refusal = QStringLiteral("Cette écriture n'existe pas !");
        return entry;
    }
    // The order by NUM matters twice: the first line decides several refusals, and TypeReversal
    // types the lines in this order. Unless anyState is set, only lines with AVANCE 0 are read.
    const QString sql = QStringLiteral("SELECT ECR.NUM AS LIGNE, ECR.NUMJRL, ECR.MT, ECR.PIECE, ECR.LIBELLE, "
                                       "ECR.DATE AS DATELIGNE, ECR.NUMECH, ECR.TYPEECR, CPT.CLASSE, CPT.NCPT "
                                       "FROM ECR,CPT WHERE CPT.NUM=NUMCPT AND NOECR=?")
                        + (anyState ? QString() : QStringLiteral(" AND AVANCE=0")) + QStringLiteral(" ORDER BY ECR.NUM");
    platform::db::Recordset rs = MainDb().OpenRecordset(sql, 0, {noEcr});
    if (rs.Eof()) {
        rs.Close();
        entry.refusal = QStringLiteral("Cette écriture n'existe pas !");
        return entry;
    }
    ReversalScan scan;
    const QString cdcJournal = ReadPref(Pref::JlCdcNouveauDo).trimmed();
    QString firstPiece, firstLabel, firstJl, firstNcpt;
    for (bool first = true; !rs.Eof(); rs.MoveNext(), first = false) {
        const QString classe = RowText(rs, "CLASSE");
        const QString ncpt = RowText(rs, "NCPT");
        ReversalLine line;
        // The number is padded to two digits, 5 giving 05, because it is compared as text with the
        // grid's journal cell and with the journal codes in the refusal rules.
        line.jl = QStringLiteral("%1").arg(int(RowNumber(rs, "NUMJRL")), 2, 10, QLatin1Char('0'));
        line.account = GetCptCode(rs);
        line.mt = RowNumber(rs, "MT");
        // The amount to type has its sign turned, while mt keeps the posted one; transitSum below
        // adds the posted signs, so lines of -200 and 200 on 58000000 leave 0.
        line.amount = FormatNum(-line.mt, AmountFormat());
        line.piece = RowText(rs, "PIECE");
        line.label = ReversalLabel(noEcr, RowDate(rs, "DATELIGNE"), RowText(rs, "LIBELLE"));
        line.numEch = qint32(RowNumber(rs, "NUMECH"));
        line.transit = classe.isEmpty() && ncpt == reversalTransit;
        if (line.transit)
            entry.transitSum += line.mt;
        if (first) {
            entry.numEcrFound = qint32(RowNumber(rs, "LIGNE"));
            entry.firstTypeEcr = RowText(rs, "TYPEECR");
            entry.firstOnTransit = line.transit;
            firstPiece = line.piece;
            firstLabel = RowText(rs, "LIBELLE");
            firstJl = line.jl;
            firstNcpt = classe.isEmpty() ? ncpt : QString();
        }
        scan.rent = scan.rent || IsRentFarmClass(classe);
        scan.waiting = scan.waiting || (classe.isEmpty() && ncpt == reversalWaiting);
        scan.consignation = scan.consignation || classe == cptclass::CdcClients;
        scan.cdcJournal = scan.cdcJournal || (!cdcJournal.isEmpty() && line.jl == cdcJournal);
        entry.lines.push_back(line);
    }
    rs.Close();
    // The rules run once all lines are read, so a refused entry still comes back with its lines
    // filled in.
    entry.refusal = reversalRefusal(entry, scan, firstPiece, firstLabel, firstJl, firstNcpt, allowAll);
    return entry;
}

bool TypeReversal(EntryGrid& grid, const ReversalEntry& entry)
{
    for (const ReversalLine& line : entry.lines) {
        // Lines typed before a failure are not taken back here, so on false the caller may find
        // part of the entry in the grid.
        if (!reversalTypeLine(grid, line))
            return false;
    }
    return true;
}

} // namespace kvb
