/*
 * Fetches archived reconciliations for the chosen journal and the two bounds typed in Text1, shows
 * them in a grid, and prints either the list or one entry. LoadList fills rows_ and builds the
 * cells from it in the same order, so a grid row number serves as an index into rows_. Both print
 * paths read rows_ rather than the grid text, so they work on what the last LoadList fetched.
 */
#include "reconciliation/ui/fptimp.h"

#include "core/amounts/amounts.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "core/users/accessrights.h"
#include "platform/ui/windows/forms.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>

namespace kvb {

namespace {

// An invalid date gives an empty cell; 5 March 2024 gives 05/03/2024.
QString fptimpDate(const QDate& date)
{
    return date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

} // namespace

FPtImp::FPtImp()
    : ArchiveListWindow(QStringLiteral("FPtImp"),
                        {{"JL", 300, Qt::AlignCenter},
                         {"Libellé", 2515, Qt::AlignLeft | Qt::AlignVCenter},
                         {"N°Ecr.", 650, Qt::AlignCenter},
                         {"Date", 975, Qt::AlignCenter},
                         {"En compta", 1200, Qt::AlignRight | Qt::AlignVCenter},
                         {"Relevé", 975, Qt::AlignCenter},
                         {"En banque", 1200, Qt::AlignRight | Qt::AlignVCenter}},
                        {QStringLiteral("Imprimer l'état sélectionné"), QStringLiteral("Imprimer la liste")})
{
    SetCaption(QStringLiteral("Rapprochements bancaires"));
}

void FPtImp::OnLoad()
{
    // Replaces the constructor's caption with one ending in preference 218, read at load time.
    SetCaption(QStringLiteral("Rapprochements bancaires depuis le ") + ReadPref(Pref(218)));
    ArchiveListWindow::OnLoad();
}

void FPtImp::LoadList()
{
    rows_ = ArchivedReconciliations(ArchiveJournalNumber(Combo1->currentText()), Text1[0].text(), Text1[1].text());
    QList<QStringList> cells;
    // The cells must follow the column order given in the constructor. The entry number is padded
    // to six digits, so 42 shows as 000042, while a longer number is kept whole.
    for (const ArchivedReconciliation& row : rows_)
        cells.append({row.journal, row.label, QStringLiteral("%1").arg(row.noecr, 6, 10, QLatin1Char('0')), fptimpDate(row.date),
                      FormatNum(row.accountingBalance, AmountFormat(), true), fptimpDate(row.statementDate),
                      FormatNum(row.bankBalance, AmountFormat(), true)});
    ShowRows(cells, QStringLiteral("Aucun pointage"), QStringLiteral("Pointages"));
}

void FPtImp::Command1_Click(int index)
{
    if (index == 0)
        ReImpr();
    else
        Impr();
}

void FPtImp::ReImpr()
{
    const int row = CurrentRow();
    // With no usable current row, such as in an empty list, the click does nothing.
    if (row >= 0 && row < rows_.size())
        ReprintArchivedReconciliation(rows_.at(row), windowTitle());
}

void FPtImp::Impr()
{
    PrintArchivedReconciliations(rows_, windowTitle(), ListSubtitle());
    if (!rows_.isEmpty())
        SSDBGrid1->selectRow(0);
}

void OpenFPtImp()
{
    // The rights check comes first, so a refused user returns before the form is fetched or
    // loaded.
    if (!VerifDroitAcces(accessfn::ModulesRestreints))
        return;
    FPtImp& window = platform::ui::DefaultForm<FPtImp>();
    if (!window.IsLoaded())
        window.Load();
    window.Show(platform::ui::ShowMode::Modeless);
    window.raise();
}

} // namespace kvb
