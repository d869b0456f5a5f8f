// "Ligne..." of the collection dialog: lines added, inserted or deleted by hand in the grid, and
// in farm-lease management the advances on a lease's rent or land taxes.
#include "rents/ui/collection/drecul.h"

#include "core/records/prefs/prefs.h"
#include "platform/uiservices/dialogservice.h"
#include "rents/collection/allocation/farmadvances.h"

#include <QMenu>

namespace kvb {

void DRecuL::Ligne()
{
    EditClose3();
    QMenu menu(this);
    menu.addAction(QStringLiteral("Fermer ce menu"));
    menu.addSeparator();
    QAction* add = nullptr;
    QAction* insert = nullptr;
    std::vector<std::pair<QAction*, QString>> advances;
    if (grid_.farm) {
        LFTotFlex();
        QMenu* sub = menu.addMenu(QStringLiteral("Ajouter une ligne"));
        for (const rents::FarmAdvance& advance :
             rents::FarmAdvanceEntries(items_.leaseNumbers, ReadPref(Pref::DateComptable), lSoldeImput->text())) {
            if (advance.firstOfLease && !advances.empty())
                sub->addSeparator();
            advances.emplace_back(sub->addAction(advance.caption), advance.tag);
        }
    } else {
        add = menu.addAction(QStringLiteral("Ajouter une ligne"));
        insert = menu.addAction(QStringLiteral("Insérer une ligne"));
        insert->setEnabled(editRow > 0);
    }
    menu.addSeparator();
    QAction* remove = menu.addAction(QStringLiteral("Supprimer cette ligne"));
    remove->setEnabled(editRow > 0);
    QAction* chosen = menu.exec(Command3[0].mapToGlobal(QPoint(0, Command3[0].height())));
    if (chosen == nullptr)
        return;
    if (chosen == add)
        MenuLigne_Click(2);
    else if (chosen == insert)
        MenuLigne_Click(3);
    else if (chosen == remove)
        MenuLigne_Click(7);
    for (const auto& [action, tag] : advances) {
        if (chosen == action)
            MenuSousLigne_Click(tag);
    }
}

void DRecuL::MenuLigne_Click(int index)
{
    if (index == 7) {
        deleteLine();
        return;
    }
    if ((index != 2 && index != 3) || !EditClose3())
        return;
    const int rows = int(grid_.lines.size());
    const int row = index == 3 && rows > 0 ? std::clamp(editRow, 1, rows) : rows + 1;
    rents::AllocationLine line;
    line.origine = QStringLiteral("3");
    grid_.lines.insert(grid_.lines.begin() + (row - 1), line);
    editRow = row;
    editCol = 0;
    drawGrid();
    EditOpen3();
}

void DRecuL::MenuSousLigne_Click(const QString& tag)
{
    if (tag.isEmpty() || !EditClose3())
        return;
    grid_.lines.push_back(rents::FarmAdvanceLine(tag));
    editRow = int(grid_.lines.size());
    editCol = 0;
    drawGrid();
    // The lease number checked at once: it sets the line's lease.
    EditOpen3();
    if (!EditClose3()) {
        Text3->hide();
        grid_.lines.erase(grid_.lines.begin() + (editRow - 1));
        editRow = std::min(editRow, int(grid_.lines.size()));
        drawGrid();
        return;
    }
    editCol = 2;
    drawGrid();
    EditOpen3();
}

void DRecuL::deleteLine()
{
    if (editRow <= 0 || editRow > int(grid_.lines.size()))
        return;
    if (grid_.lines[std::size_t(editRow - 1)].origine != QLatin1String("3")) {
        const bool focus = gFocus;
        gFocus = false;
        platform::ui::MsgBox(QStringLiteral("Cette ligne fait partie de l'avis d'échéance d'origine. Elle ne peut être supprimée !"),
                             platform::ui::vbExclamation, QStringLiteral("Supprimer"));
        gFocus = focus;
        return;
    }
    Text3->hide();
    grid_.lines.erase(grid_.lines.begin() + (editRow - 1));
    editRow = std::min(editRow, int(grid_.lines.size()));
    drawGrid();
    if (editRow > 0)
        EditOpen3();
}

} // namespace kvb
