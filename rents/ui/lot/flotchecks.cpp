// The lot window's checks of its fields as they are left or saved: the lot number, the invariant
// number, the owner and the building chosen through their searches (or made anew with "N"), the
// amounts typed as formulas, the rates, the dates and the automatic labels.
#include "rents/ui/lot/flot.h"

#include "accounts/labels/expandlibauto.h"
#include "accounts/records/rowvalues.h"
#include "accounts/ui/search/findtiers.h"
#include "accounts/ui/labels/labelboxes.h"
#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "platform/db/values/daoconstants.h"
#include "rents/declaration/additionaltax.h"
#include "rents/records/lotfields.h"
#include "rents/records/recordnumber.h"
#include "rents/ui/common/rentlaunchers.h"

namespace kvb {

bool FLot::ValidControl(QString& prompt, QWidget& control)
{
    const int index = boxIndex(control);
    const LotField* field = LotFieldAt(index);
    if (field == nullptr || Text1Memo.Exists(index))
        return true;
    QLineEdit& box = Text1[index];
    if (!box.isEnabled() || field->kind == LotFieldKind::Shown)
        return true;
    QString text = box.text().trimmed();
    bool valid = true;
    switch (field->kind) {
    case LotFieldKind::Number:
        text = RecordNumberFromText(MainDb(), QStringLiteral("LOT"), QStringLiteral("NOLOT"), text);
        if (RecordNumberTaken(MainDb(), QStringLiteral("LOT"), QStringLiteral("NOLOT"), text, CurrentNum(), IsNew())) {
            prompt = QStringLiteral("Ce numéro de fiche est déjà utilisé !");
            valid = false;
        }
        break;
    case LotFieldKind::Invariant:
        valid = LotInvariantText(text, prompt);
        break;
    case LotFieldKind::Owner:
        return validOwner(box, prompt);
    case LotFieldKind::Building:
        return validBuilding(index, box, prompt);
    case LotFieldKind::Amount:
        text = LotAmountText(text);
        break;
    case LotFieldKind::Rate:
        valid = LotRateText(text);
        break;
    case LotFieldKind::Date:
        valid = LotDateText(text, prompt);
        break;
    case LotFieldKind::AutoLabel:
        if (text.endsWith(u'*')) {
            LineEditLabelBox label(box);
            ExpandLibAuto(label);
            return false;
        }
        return true;
    default:
        return true;
    }
    if (box.text() != text)
        box.setText(text);
    if (index == 18)
        Text1[16].setText(GetTauxTA(Combo2[2].currentIndex(), text, 0));
    if (index == LotHonoToutBox)
        DesactiveTauxHono(ParseMt(text) > 0 ? 0 : 1);
    if (!valid)
        box.setFocus();
    return valid;
}

bool FLot::validOwner(QLineEdit& box, QString& prompt)
{
    const QString text = box.text().trimmed();
    if (text.isEmpty()) {
        prompt = QStringLiteral("Le propriétaire est obligatoire !");
        box.setFocus();
        return false;
    }
    if (text.compare(QStringLiteral("N"), Qt::CaseInsensitive) == 0) {
        NewProp();
        return false;
    }
    // The owner shown as SetProp wrote it is the owner chosen.
    const qint32 shown = gNumProp;
    SetProp(shown);
    if (shown > 0 && box.text() == text)
        return true;
    box.setText(text);
    const bool focus = gFocus;
    gFocus = false;
    const qint32 answer = FindCptClasseDlg(text, QStringLiteral("4112"), true);
    gFocus = focus;
    if (answer == -2) {
        NewProp();
        return false;
    }
    if (answer == 0) {
        box.clear();
        prompt = QStringLiteral("Le propriétaire est obligatoire !");
        box.setFocus();
        return false;
    }
    QString classe;
    bool found = false;
    if (answer > 0) {
        platform::db::Recordset rs =
            MainDb().OpenRecordset(QStringLiteral("SELECT CLASSE FROM CPT WHERE NUM=?"), platform::db::dbOpenSnapshot, {answer});
        found = !rs.Eof();
        classe = found ? RowText(rs, "CLASSE") : QString();
        rs.Close();
    }
    if (!found) {
        prompt = QStringLiteral("Ce compte n'existe pas !");
        box.setFocus();
        return false;
    }
    if (classe != QLatin1String("4112")) {
        box.clear();
        prompt = QStringLiteral("Un propriétaire doit obligatoirement être un compte de classe 4112 !");
        box.setFocus();
        return false;
    }
    SetProp(answer);
    return true;
}

bool FLot::validBuilding(int index, QLineEdit& box, QString& prompt)
{
    const QString text = box.text().trimmed();
    if (text.isEmpty()) {
        SetImmeuble(0);
        return true;
    }
    if (text.compare(QStringLiteral("N"), Qt::CaseInsensitive) == 0) {
        NewImm();
        return false;
    }
    const bool focus = gFocus;
    gFocus = false;
    const qint32 answer = FindImmDlg(text == QLatin1String("*") ? QString() : text, index - 1, true);
    gFocus = focus;
    if (answer > 0) {
        SetImmeuble(answer);
        return true;
    }
    if (answer == -2)
        NewImm();
    else if (answer == 0)
        prompt = QStringLiteral("Cet immeuble n'existe pas !");
    if (answer != -2)
        box.setFocus();
    return false;
}

} // namespace kvb
