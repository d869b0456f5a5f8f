// The farm-lease window's field rules: each box by its field, the owner and tenant through the
// account search, and the boxes of a tab in their order.
#include "accounts/labels/expandlibauto.h"
#include "accounts/ui/search/findtiers.h"
#include "accounts/ui/labels/labelboxes.h"
#include "core/records/recordset/fieldcolumns.h"
#include "farm/leases/farmleaserules.h"
#include "farm/ui/lease/fbailferm.h"
#include "core/records/year/maindb.h"
#include "platform/db/values/daoconstants.h"
#include "platform/uiservices/doevents.h"
#include "platform/vb/variant/conversions.h"

namespace kvb::farm {

namespace {

// Text1 indexes of the header boxes that ValidTab checks first, whichever tab it is given.
const int fbailfermchecksHeader[] = {0, 1, 2, 3, 4, 5};
// Found by the tab's position; each number is an index given to addBox, so renumbering a box there
// means changing it here.
const std::vector<int> fbailfermchecksTabs[] = {
    {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 27, 28, 29, 30},
    {17, 18, 19, 20, 21, 22, 23, 26},
    {24, 25},
};

// An account without a CPT row gives an empty text, which ValidControl takes as unknown rather
// than of the wrong class.
QString fbailfermchecksClass(qint32 num)
{
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT CLASSE FROM CPT WHERE NUM=?"), platform::db::dbOpenSnapshot, {num});
    const QString classe = rs.Eof() ? QString() : ValueText(rs.Value(0)).trimmed();
    rs.Close();
    return classe;
}

} // namespace

// Checks one box and writes the corrected text back. On false, prompt holds the message, except
// when a new account is started or a label was just expanded: it is then left as it came in.
bool FBailFerm::ValidControl(QString& prompt, QWidget& control)
{
    const int index = boxIndex(control);
    if (index < 0)
        return true;
    QLineEdit& box = Text1[index];
    const QString name = field(index);
    // Starts as a pass, so a field that no branch below names is accepted as typed.
    FieldCheck check{true, box.text(), {}};

    if (index == 2 || index == 3) {
        const bool tenant = index == 2;
        const QString missing = tenant ? QStringLiteral("Le locataire est obligatoire !") : QStringLiteral("Le propriétaire est obligatoire !");
        const qint32 current = tenant ? gNumLoc : gNumProp;
        const QString text = box.text().trimmed();
        if (text.isEmpty()) {
            prompt = missing;
            box.setFocus();
            return false;
        }
        // The account already chosen, shown as it is, needs no search again.
        if (current > 0 && !box.isModified())
            return true;
        const QString classe = tenant ? QStringLiteral("4113") : QStringLiteral("4114");
        // -2 means a new account: typing N or n keeps this value and skips the search.
        qint32 found = -2;
        if (text.compare(QLatin1String("N"), Qt::CaseInsensitive) != 0) {
            gFocus = false;
            found = FindCptClasseDlg(text, classe, true);
            gFocus = true;
        }
        if (found == -2) {
            // A new account: it comes back through SetLoc or SetProp once saved.
            box.clear();
            tenant ? NewLoc() : NewProp();
            platform::ui::DoEvents();
            return false;
        }
        // The class stored in CPT decides, even after a search by class: for the tenant, an
        // account of class 4114 falls through to the class message.
        if (found >= 1 && fbailfermchecksClass(found) == classe) {
            tenant ? SetLoc(found) : SetProp(found);
            // With the flag down and a current account, the next check returns early and opens no
            // second search.
            box.setModified(false);
            return true;
        }
        if (found >= 1 && !fbailfermchecksClass(found).isEmpty()) {
            prompt = tenant ? QStringLiteral("Un locataire doit obligatoirement être un compte de classe 4113 !")
                            : QStringLiteral("Un propriétaire doit obligatoirement être un compte de classe 4114 !");
        } else if (found == 0) {
            // The search left without a choice.
            prompt = missing;
        } else {
            prompt = QStringLiteral("Ce compte n'existe pas !");
        }
        // A refused account also resets the one chosen before, so box and number are emptied
        // together.
        tenant ? SetLoc(0) : SetProp(0);
        box.clear();
        box.setFocus();
        return false;
    }

    if (name == QLatin1String("NOBAIL")) {
        check = CheckFarmLeaseNumber(MainDb(), box.text(), CurrentNum(), IsNew());
    } else if (name == QLatin1String("DTDEB") || name == QLatin1String("DTFIN") || name == QLatin1String("DTINDEX")
               || name == QLatin1String("DTINDEXHAB") || name == QLatin1String("DTSIGN")) {
        check = CheckFarmDate(box.text());
    } else if (name == QLatin1String("DTDEBDB") || name == QLatin1String("DTFINJA")) {
        check = CheckFarmMonthDate(box.text());
    } else if (index >= 27 && index <= 30) {
        // isHidden tells of a box hidden itself, not of one whose tab page is out of view, so due
        // dates on another tab are still checked.
        if (box.isHidden())
            return true;
        check = CheckDueDate(box.text());
        if (check.valid) {
            // Written before the rebuild, which works from the boxes' texts.
            box.setText(check.text);
            rebuildDueDays();
        }
    } else if ((name == QLatin1String("LIBAJUSTF") || name == QLatin1String("LIBAJUSTT")) && box.text().trimmed().endsWith(u'*')) {
        // Expanded, then kept in the box so that the user reads it.
        LineEditLabelBox label(box);
        ExpandLibAuto(label);
        box.setFocus();
        return false;
    } else if (name == QLatin1String("PERCONV")) {
        check = CheckConversionPeriod(box.text());
    } else if (name == QLatin1String("FRACTION")) {
        check = CheckFraction(box.text(), periodicity(), Combo1[6].currentIndex() == 1);
    } else if (name == QLatin1String("MTAJUSTF") || name == QLatin1String("MTAJUSTT")) {
        check = CheckAdjustmentAmount(box.text());
    } else if (name == QLatin1String("LOYERHAB") || name == QLatin1String("LOYERANT")) {
        check = CheckRentAmount(box.text(), false);
    } else if (name.startsWith(QLatin1String("QTDEN"))) {
        check = CheckRentAmount(box.text(), true);
    } else if (name == QLatin1String("HONOLOC") || name == QLatin1String("PRCJA")) {
        check = CheckPercentage(box.text());
    } else if (name == QLatin1String("INDICE")) {
        check = CheckRentIndex(box.text());
    } else if (name == QLatin1String("MOISIMPOT")) {
        check = CheckLandTaxMonth(box.text(), Combo1[5].currentIndex() == 1, periodicity(), Text1[6].text());
    }
    // setText resets QLineEdit's modified flag and cursor, so it is called only on a real change;
    // a refused text can be rewritten too.
    if (box.text() != check.text)
        box.setText(check.text);
    if (!check.valid) {
        prompt = check.message;
        box.setFocus();
    }
    return check.valid;
}

// Stops at the first refusal, with control pointing to that box; on success control is untouched.
// Tab 2 checks 0 to 5, then 24 and 25; a tab outside 0 to 2 checks the header alone.
bool FBailFerm::ValidTab(int tab, QString& prompt, QWidget*& control)
{
    std::vector<int> boxes(std::begin(fbailfermchecksHeader), std::end(fbailfermchecksHeader));
    if (tab >= 0 && tab < int(std::size(fbailfermchecksTabs)))
        boxes.insert(boxes.end(), fbailfermchecksTabs[tab].begin(), fbailfermchecksTabs[tab].end());
    gFocus = false;
    for (int index : boxes) {
        if (!ValidControl(prompt, Text1[index])) {
            control = &Text1[index];
            // Raised on the failing way out too, or gFocus would stay down.
            gFocus = true;
            return false;
        }
    }
    gFocus = true;
    return true;
}

} // namespace kvb::farm
