/*
 * Lists the EDI bank statements received for a journal between the two bounds in Text1, then
 * prints the list, reprints one statement or opens its XML. Loading calls ArchiveEdiLog before the
 * base class's own load step. LoadList keeps the fetched records in rows_ in grid order, and the
 * button handler uses the current grid row as an index into them, so sorting or filtering one
 * without the other would act on the wrong statement.
 */
#include "reconciliation/ui/freleveimp.h"

#include "core/amounts/amounts.h"
#include "core/edi/component/edilogarchive.h"
#include "core/records/prefs/prefs.h"
#include "core/users/accessrights.h"
#include "platform/ui/windows/forms.h"
#include "reconciliation/archive/archivelist.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>

namespace kvb {

namespace {

// Gives an empty string for an invalid date, so a statement without one leaves its cell blank.
QString freleveimpDate(const QDate& date)
{
    return date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// The signed amount format: negative amounts with their sign, zero blank.
QString freleveimpAmount(double amount)
{
    // The three sections serve positive, negative and zero amounts in that order: 1234.5 takes the
    // first, -1234.5 the second with its minus sign, and 0 the third, a single space.
    return FormatNum(amount, QStringLiteral("##,###,###,##0.00;-##,###,###,##0.00; "));
}

} // namespace

FReleveImp::FReleveImp()
    : ArchiveListWindow(QStringLiteral("FReleveImp"),
                        {{"JL", 300, Qt::AlignCenter},
                         {"Libellé", 2515, Qt::AlignLeft | Qt::AlignVCenter},
                         {"N°Ecr.", 650, Qt::AlignCenter},
                         {"Date", 975, Qt::AlignCenter},
                         {"Relevé", 975, Qt::AlignCenter},
                         {"Ancien", 1200, Qt::AlignRight | Qt::AlignVCenter},
                         {"Nouveau", 1200, Qt::AlignRight | Qt::AlignVCenter}},
                        {QStringLiteral("Imprimer l'état sélectionné"), QStringLiteral("Imprimer la liste"), QStringLiteral("XML...")})
{
    SetCaption(QStringLiteral("Relevés CDCNet-EDI"));
}

void FReleveImp::OnLoad()
{
    ArchiveEdiLog();
    SetCaption(QStringLiteral("Relevés CDCNet-EDI téléchargés depuis le ") + ReadPref(Pref(218)));
    ArchiveListWindow::OnLoad();
}

void FReleveImp::LoadList()
{
    rows_ = ReceivedEdiStatements(ArchiveJournalNumber(Combo1->currentText()), Text1[0].text(), Text1[1].text());
    QList<QStringList> cells;
    // Seven values per record, in the constructor's column order; entry number 42 becomes 000042.
    for (const ReceivedEdiStatement& row : rows_)
        cells.append({row.journal, row.label, QStringLiteral("%1").arg(row.noecr, 6, 10, QLatin1Char('0')), freleveimpDate(row.date),
                      freleveimpDate(row.statementDate), freleveimpAmount(row.oldBalance), freleveimpAmount(row.newBalance)});
    ShowRows(cells, QStringLiteral("Aucun relevé CDCNet-EDI"), QStringLiteral("Rélevés CDCNet-EDI"));
}

void FReleveImp::Command1_Click(int index)
{
    // Printing the list is handled before the row check because it needs no current row.
    // Afterwards the first row is selected, if there is one.
    if (index == 1) {
        PrintReceivedEdiStatements(rows_, windowTitle(), ListSubtitle());
        if (!rows_.isEmpty())
            SSDBGrid1->selectRow(0);
        return;
    }
    const int row = CurrentRow();
    // Reprint and XML both need one record, so a row outside rows_ ends the click here.
    if (row < 0 || row >= rows_.size())
        return;
    if (index == 0)
        ReprintReceivedEdiStatement(rows_.at(row));
    else
        OpenReceivedEdiStatementXml(rows_.at(row));
}

void OpenFReleveImp()
{
    if (!VerifDroitAcces(accessfn::ModulesRestreints))
        return;
    FReleveImp& window = platform::ui::DefaultForm<FReleveImp>();
    // A window that is already loaded is not loaded again, only shown and raised, so OnLoad does
    // not rerun and the caption stays as it was.
    if (!window.IsLoaded())
        window.Load();
    window.Show(platform::ui::ShowMode::Modeless);
    window.raise();
}

} // namespace kvb
