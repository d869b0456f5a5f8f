/*
 * Searches lots by the criterion in Combo1 and the typed text, optionally within one owner's lots,
 * and returns the NUM of the lot found or picked. Find does the work both for outside callers and
 * for searches started inside the open dialog, which come through Chercher. The numProp field
 * restricts the query, while showSelf_ decides whether an empty result opens the dialog and
 * whether it stays loaded afterwards. A caller wanting a restriction must set numProp after
 * OnLoad, which resets it.
 */
#include "rents/ui/lot/dfindlot.h"

#include "accounts/records/cptkinds.h"
#include "accounts/records/rowvalues.h"
#include "accounts/ui/search/findtiers.h"
#include "core/records/year/maindb.h"
#include "platform/vb/variant/conversions.h"
#include "rents/records/buildings.h"
#include "rents/records/rentsearch.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace kvb {

namespace {

const std::vector<RentFindDialog::Column> dfindlotColumns{{"Numéro", 700, true}, {"Voie", 3300, false}, {"N°", 700, true},
                                                          {"", 700, true},       {"CP", 700, true},     {"Localité", 2600, false},
                                                          {"", 0, false},        {"", 0, false}};

} // namespace

DFindLot::DFindLot()
    : RentFindDialog(QStringLiteral("DFindLot"), QStringLiteral("Recherche d'un lot"), QStringLiteral("Nouvel lot..."), true),
      Text2(new QLineEdit(this))
{
    Text2->setObjectName(QStringLiteral("Text2"));
    auto* owner = new QHBoxLayout;
    owner->addWidget(new QLabel(QStringLiteral("Propriétaire"), this));
    owner->addWidget(Text2, 1);
    // The cast is unchecked: the base dialog must have a QVBoxLayout, and the owner row goes in at
    // position 1, after its first item.
    static_cast<QVBoxLayout*>(layout())->insertLayout(1, owner);
    Text2->installEventFilter(this);
    SetColumns(dfindlotColumns);
}

void DFindLot::OnLoad()
{
    RentFindDialog::OnLoad();
    Combo1->clear();
    Combo1->addItems({QStringLiteral("N° de fiche"), QStringLiteral("Voie"), QStringLiteral("Numéro"), QStringLiteral("Code postal"),
                      QStringLiteral("Localité")});
    Combo1->setCurrentIndex(0);
    // Each load starts with no owner and without leave to show an empty result.
    showSelf_ = false;
    numProp = 0;
}

// With numProp 0 and no match, the dialog opens so the user can try again; with an owner set and
// no match, a first search returns 0 without showing anything.
qint32 DFindLot::Find(const QString& text)
{
    if (numProp == 0)
        showSelf_ = true;
    const RentSearchQuery query = LotSearchQuery(Combo1->currentIndex(), text, numProp);
    SSDBGrid1->setRowCount(0);
    for (const FoundLot& lot : RunLotSearch(MainDb(), query))
        AddRow({lot.noLot, lot.adr, lot.no, lot.position, lot.cp, lot.loc, QString::number(lot.num), QString::number(lot.building)},
               lot.num);
    qint32 answer = 0;
    // Noted before Show, which blocks until the dialog closes. A search made inside the open
    // dialog therefore only refills the grid instead of opening it a second time.
    const bool shown = isVisible();
    if (ResultCount() == 0) {
        GridCaption->setText(QStringLiteral("Aucune fiche trouvée"));
        if (showSelf_ && !shown) {
            Show(platform::ui::ShowMode::Modal);
            answer = qint32(platform::Val(res));
        }
    } else {
        GridCaption->setText(query.caption);
        if (ResultCount() == 1) {
            answer = ResultNum(0);
        } else if (!shown) {
            SelectFirstRow();
            Show(platform::ui::ShowMode::Modal);
            answer = qint32(platform::Val(res));
        }
    }
    // Tested again here because a search made by the user in the modal dialog sets showSelf_
    // through Chercher while this call is still waiting.
    if (!showSelf_) {
        if (IsLoaded())
            Unload();
    } else if (ResultCount() > 0) {
        SelectFirstRow();
        SSDBGrid1->setFocus();
    }
    return answer;
}

void DFindLot::Chercher()
{
    showSelf_ = true;
    Find(Text1->text().trimmed());
}

void DFindLot::SetProp()
{
    if (numProp > 0) {
        platform::db::Recordset rs =
            MainDb().OpenRecordset(QStringLiteral("SELECT CLASSE, NCPT, LIB FROM CPT WHERE NUM=?"), 0, {numProp});
        // An owner that no longer exists resets numProp, and the test below then empties the box,
        // so text and restriction agree.
        if (rs.Eof())
            numProp = 0;
        else
            Text2->setText(RentAccountText(RowText(rs, "CLASSE"), RowText(rs, "NCPT"), RowText(rs, "LIB")));
        rs.Close();
    }
    if (numProp == 0)
        Text2->clear();
}

void DFindLot::ValidOwner()
{
    const QString text = Text2->text().trimmed();
    bool valid = true;
    if (!text.isEmpty()) {
        numProp = FindCptClasseDlg(text, cptclass::RentOwners(), false);
        // A failed lookup leaves numProp at 0: SetProp clears the box, the search runs over all
        // owners, and the focus is not moved to Text1.
        valid = numProp > 0;
    } else {
        numProp = 0;
    }
    SetProp();
    Chercher();
    if (valid) {
        Text1->setFocus();
        Text1->selectAll();
    }
}

bool DFindLot::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Text2 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab) {
            ValidOwner();
            // The key is consumed, so Tab does not also move the focus away from where ValidOwner
            // put it.
            return true;
        }
    }
    return RentFindDialog::eventFilter(watched, event);
}

} // namespace kvb
