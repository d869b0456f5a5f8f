// The lot window's record: the building, owner and lease shown, the tax regime and fee-rate
// reactions, the load, the new lot and the save.
#include "rents/ui/lot/flot.h"

#include "accounts/records/rowvalues.h"
#include "accounts/ui/account/accountwindows.h"
#include "accounts/ui/account/newaccount.h"
#include "core/amounts/amounts.h"
#include "core/amounts/workdate.h"
#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "core/text/accounts/cptcode.h"
#include "core/ui/forms/windows/formplace.h"
#include "core/ui/forms/controls/saisieincorrecte.h"
#include "platform/db/values/daoconstants.h"
#include "platform/ui/windows/forms.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/hourglass.h"
#include "platform/vb/variant/conversions.h"
#include "rents/data/lotutilities.h"
#include "rents/declaration/additionaltax.h"
#include "rents/engine/callamounts.h"
#include "rents/records/buildings.h"
#include "rents/records/lotfields.h"
#include "rents/records/lotstore.h"
#include "rents/settings/rentsettings.h"
#include "rents/ui/lease/dcharges.h"
#include "rents/ui/building/fimm.h"
#include "rents/ui/lot/flotlayout.h"
#include "rents/ui/lot/lotchargesgrid.h"
#include "rents/ui/common/rentlaunchers.h"

#include <QDate>

namespace kvb {

namespace {

const char* const flotCombo2Fields[] = {"GARDECH", "HONO", "TYPEDB", "NONINDEXABLE", "GARDEDB"};

LotLeaseReceiver& flotLeaseReceiver()
{
    static LotLeaseReceiver receiver;
    return receiver;
}

LotLeaseOpener& flotLeaseOpener()
{
    static LotLeaseOpener opener;
    return opener;
}

// An owner or a tenant as the lot window shows it: class, number on six digits and name.
QString flotAccount(const platform::db::Recordset& rs)
{
    return RentAccountText(RowText(rs, "CLASSE"), RowText(rs, "NCPT").rightJustified(6, u'0'), RowText(rs, "LIB"));
}

QDate flotDate(const platform::Variant& value)
{
    return platform::IsDate(value) ? platform::DateOfSerial(platform::CDate(value).dateSerial()) : QDate();
}

// The lease of the lot with the latest entry date after 01/01/1900, the first of equal dates; 0 without.
qint32 flotLatestLease(qint32 lot)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT BAIL.NUM AS LEASE, BAIL.DTENTREE FROM BAIL INNER JOIN BAIL_LOT ON BAIL_LOT.NUMBAIL=BAIL.NUM "
                       "WHERE BAIL_LOT.NUMLOT=? ORDER BY BAIL.DTENTREE"),
        platform::db::dbOpenSnapshot, {lot});
    QDate latest(1900, 1, 1);
    qint32 lease = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QDate entry = flotDate(rs.Value(u"DTENTREE"));
        if (entry.isValid() && entry > latest) {
            latest = entry;
            lease = qint32(RowNumber(rs, "LEASE"));
        }
    }
    rs.Close();
    return lease;
}

// The detail of other charges as the label shows it: one line a charge.
QString flotDetailShown(const QString& detail)
{
    QString shown = detail;
    return shown.replace(u'\t', u' ').replace(u'\r', u'\n').trimmed();
}

} // namespace

void InstallLotLeaseReceiver(LotLeaseReceiver receiver)
{
    flotLeaseReceiver() = std::move(receiver);
}

void InstallLotLeaseOpener(LotLeaseOpener opener)
{
    flotLeaseOpener() = std::move(opener);
}

void FLot::openLease(qint32 num)
{
    if (num > 0 && flotLeaseOpener())
        flotLeaseOpener()(num);
}

int FLot::boxIndex(const QWidget& control) const
{
    for (int index : Text1.Indices()) {
        if (&Text1[index] == &control)
            return index;
    }
    return -1;
}

QString FLot::boxText(int index) const
{
    return Text1Memo.Exists(index) ? Text1Memo[index].toPlainText() : Text1[index].text();
}

void FLot::setBoxText(int index, const QString& text)
{
    if (Text1Memo.Exists(index))
        Text1Memo[index].setPlainText(text);
    else
        Text1[index].setText(text);
}

void FLot::fillTypes()
{
    Combo1->clear();
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT NUM, LIB FROM CB_TYPEIMMEUBLE ORDER BY ORDRE"), platform::db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext())
        Combo1->addItem(RowText(rs, "LIB"), qint32(RowNumber(rs, "NUM")));
    rs.Close();
    if (Combo1->count() == 0) {
        platform::ui::MsgBox(QStringLiteral("Veuillez compléter les types d'immeubles dans le volet 2 des 'Paramètres de gestion'."),
                             platform::ui::vbInformation, QStringLiteral("Attention"));
        Combo1->addItem(QString(), 0);
    }
}

void FLot::SetImmeuble(qint32 num)
{
    gNumImm = num;
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT NOIMM, ADR, NO, CP, LOC FROM IMMEUBLE WHERE NUM=?"),
                                                        platform::db::dbOpenSnapshot, {num});
    const char* const fields[] = {"NOIMM", "ADR", "NO", "CP", "LOC"};
    for (int k = 0; k < 5; ++k)
        Text1[2 + k].setText(rs.Eof() ? QString() : RowText(rs, fields[k]));
    rs.Close();
    for (int index = 3; index <= 6; ++index)
        Text1[index].setEnabled(num == 0);
}

void FLot::SetProp(qint32 num)
{
    gNumProp = num;
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT CLASSE, NCPT, LIB FROM CPT WHERE NUM=?"), platform::db::dbOpenSnapshot, {num});
    Text1[1].setText(rs.Eof() ? QString() : flotAccount(rs));
    rs.Close();
}

void FLot::SetBail(qint32 num)
{
    gNumBail = num;
    lVacant->hide();
    Command1[2].setEnabled(num > 0 && flotLeaseOpener());
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT BAIL.NOBAIL, BAIL.DTFIN, CPT.NUM AS TENANT, CPT.CLASSE, CPT.NCPT, CPT.LIB FROM BAIL "
                       "LEFT JOIN CPT ON CPT.NUM=BAIL.NUMLOC WHERE BAIL.NUM=?"),
        platform::db::dbOpenSnapshot, {num});
    if (rs.Eof()) {
        Text1[11].clear();
        Text1[12].clear();
        lVacant->setText(QStringLiteral("Vacant"));
    } else {
        Text1[11].setText(RowText(rs, "NOBAIL"));
        Text1[12].setText(RowNumber(rs, "TENANT") > 0 ? flotAccount(rs) : QString());
        const QDate end = flotDate(rs.Value(u"DTFIN"));
        if (!end.isValid()) {
            rs.Close();
            return;
        }
        const QDate freed = end.addDays(1);
        lVacant->setText(freed > flotDate(GetWorkDate()) ? QStringLiteral("Vacant le ") + freed.toString(QStringLiteral("dd/MM/yyyy"))
                                                          : QStringLiteral("Vacant"));
    }
    rs.Close();
    lVacant->show();
}

void FLot::taxRegime()
{
    const int regime = Combo2[2].currentIndex();
    QLineEdit& rate = Text1[14];
    if (regime == 2) {
        rate.clear();
        rate.setEnabled(true);
        if (!loading_)
            rate.setFocus();
    } else {
        rate.setText(FormatNum(regime == 0 ? RentParams().dutyRate : GetTauxTVADate(QString()), QStringLiteral("##0.00")));
        rate.setEnabled(false);
    }
    Text1[16].setText(GetTauxTA(regime, Text1[18].text(), 0));
    SetModified(true);
}

void FLot::DesactiveTauxHono(int mode)
{
    const bool own = Combo2[1].currentIndex() == 1;
    const bool open = mode == 1 && !(ParseMt(Text1[LotHonoToutBox].text()) > 0);
    Text1[LotHonoToutBox].setEnabled(own);
    for (QLabel* label : {findChild<QLabel*>(QStringLiteral("lTauxDuLot")), findChild<QLabel*>(QStringLiteral("lTaux_48"))})
        label->setEnabled(own);
    for (int index : LotOwnRateBoxes()) {
        Text1[index].setEnabled(open);
        findChild<QLabel*>(QStringLiteral("lTaux_%1").arg(index))->setEnabled(open);
    }
}

void FLot::clearUnusedRates()
{
    QString all = Text1[LotHonoToutBox].text();
    QStringList ownRates;
    for (int index : LotOwnRateBoxes())
        ownRates << Text1[index].text();
    ClearUnusedFeeRates(Combo2[1].currentIndex(), all, ownRates);
    Text1[LotHonoToutBox].setText(all);
    for (std::size_t k = 0; k < LotOwnRateBoxes().size(); ++k)
        Text1[LotOwnRateBoxes()[k]].setText(ownRates[qsizetype(k)]);
}

void FLot::setCombo2(int index, int code)
{
    Combo2[index].setCurrentIndex(-1);
    Combo2[index].setCurrentIndex(code);
    if (index == 1)
        DesactiveTauxHono(code);
    else if (index == 2)
        taxRegime();
}

void FLot::setOptionPair(int first, bool yes)
{
    Option1[yes ? first : first + 1].setChecked(true);
}

void FLot::loadLeases()
{
    SSDBGrid2->setRowCount(0);
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT BAIL.NUM AS LEASE, BAIL.NOBAIL, BAIL.DTENTREE, BAIL.DTFIN, BAIL.NUMLOC, CPT.NUM AS TENANT, CPT.CLASSE, "
                       "CPT.NCPT, CPT.LIB FROM (BAIL INNER JOIN BAIL_LOT ON BAIL_LOT.NUMBAIL=BAIL.NUM) LEFT JOIN CPT ON "
                       "CPT.NUM=BAIL.NUMLOC WHERE BAIL_LOT.NUMLOT=? ORDER BY BAIL.DTENTREE DESC"),
        platform::db::dbOpenSnapshot, {CurrentNum()});
    for (int row = 0; !rs.Eof(); rs.MoveNext(), ++row) {
        SSDBGrid2->insertRow(row);
        const QString tenant = RowNumber(rs, "TENANT") > 0 ? GetCptCode(rs) + u' ' + RowText(rs, "LIB") : QString();
        const QDate entry = flotDate(rs.Value(u"DTENTREE"));
        const QDate end = flotDate(rs.Value(u"DTFIN"));
        const QString cells[] = {RowText(rs, "NOBAIL"), tenant, entry.isValid() ? entry.toString(QStringLiteral("dd/MM/yyyy")) : QString(),
                                 end.isValid() ? end.toString(QStringLiteral("dd/MM/yyyy")) : QString(), RowText(rs, "NUMLOC")};
        for (int col = 0; col < 5; ++col) {
            auto* item = new QTableWidgetItem(cells[col]);
            item->setTextAlignment(col == 1 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
            SSDBGrid2->setItem(row, col, item);
        }
        SSDBGrid2->item(row, 0)->setData(Qt::UserRole, qint32(RowNumber(rs, "LEASE")));
    }
    rs.Close();
    if (SSDBGrid2->rowCount() > 0)
        SSDBGrid2->selectRow(0);
}

bool FLot::FicheLoadNewSave(int indic)
{
    switch (indic) {
    case 0:
        if (HasCurrent())
            load();
        return true;
    case 1:
        newLot();
        return true;
    case 2:
        return save();
    default:
        return true;
    }
}

void FLot::load()
{
    const platform::ui::Hourglass hourglass;
    loading_ = true;
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM LOT WHERE NUM=?"), platform::db::dbOpenSnapshot, {CurrentNum()});
    SetImmeuble(qint32(platform::Val(platform::CStr(GetField(rs, QStringLiteral("NUMIMM"))))));
    SetProp(qint32(platform::Val(platform::CStr(GetField(rs, QStringLiteral("NUMPROP"))))));
    loadLeases();
    const QString detail = platform::CStr(GetField(rs, QStringLiteral("CHAUTREDET")));
    lAutChDet->setProperty("Detail", detail);
    lAutChDet->setText(flotDetailShown(detail));
    SetBail(flotLatestLease(CurrentNum()));
    Check1[0].setChecked(platform::Val(platform::CStr(GetField(rs, QStringLiteral("CLOSUP")))) == 1);
    Check1[1].setChecked(platform::Val(platform::CStr(GetField(rs, QStringLiteral("TAXTOUT")))) == 1);
    for (const LotField& field : LotFields()) {
        if (field.field[0] == '\0')
            continue;
        QString text = platform::CStr(GetField(rs, QString::fromLatin1(field.field)));
        QString ignored;
        switch (field.kind) {
        case LotFieldKind::Amount:
            text = LotAmountText(text);
            break;
        case LotFieldKind::Rate:
            LotRateText(text);
            break;
        case LotFieldKind::Date:
            LotDateText(text, ignored);
            break;
        case LotFieldKind::Invariant:
            LotInvariantText(text, ignored);
            break;
        default:
            break;
        }
        setBoxText(field.index, text);
    }
    ChargesEditor->Reset();
    MSFlexGrid1->setRowCount(0);
    for (const LotChargeRow& charge : ReadLotCharges(MainDb(), CurrentNum())) {
        const int row = MSFlexGrid1->rowCount();
        MSFlexGrid1->insertRow(row);
        const QString cells[] = {QString(), charge.nature, charge.amount, charge.fraction, charge.quotite};
        for (int col = 0; col < 5; ++col) {
            auto* item = new QTableWidgetItem(cells[col]);
            item->setTextAlignment(Qt::AlignVCenter | (col <= 1 ? Qt::AlignLeft : Qt::AlignRight));
            MSFlexGrid1->setItem(row, col, item);
        }
    }
    const int type = Combo1->findData(qint32(platform::Val(platform::CStr(GetField(rs, QStringLiteral("TYPE"))))));
    Combo1->setCurrentIndex(type < 0 ? 0 : type);
    for (int index = 0; index < 5; ++index)
        setCombo2(index, int(platform::Val(platform::CStr(GetField(rs, QString::fromLatin1(flotCombo2Fields[index]))))));
    clearUnusedRates();
    for (int pair = 0; pair < 10; ++pair)
        setOptionPair(2 * pair, platform::Val(platform::CStr(GetField(rs, QString::fromLatin1(FLotOptionField(pair))))) == 1);
    ClearFlags();
    SSTab1->setTabEnabled(FLotTabLeases, true);
    rs.Close();
    loading_ = false;
}

void FLot::newLot()
{
    const platform::ui::Hourglass hourglass;
    ShowRecordView();
    loading_ = true;
    SSTab1->setTabEnabled(FLotTabLeases, false);
    SetImmeuble(0);
    SetProp(0);
    SetBail(0);
    lAutChDet->setProperty("Detail", QString());
    lAutChDet->clear();
    Check1[0].setChecked(false);
    Check1[1].setChecked(false);
    for (int index : Text1.Indices())
        Text1[index].clear();
    for (int index : Text1Memo.Indices())
        Text1Memo[index].clear();
    ChargesEditor->Reset();
    MSFlexGrid1->setRowCount(0);
    SSDBGrid2->setRowCount(0);
    Combo1->setCurrentIndex(0);
    const int codes[] = {1, 0, 0, 0, 1};
    for (int index = 0; index < 5; ++index)
        setCombo2(index, codes[index]);
    for (int pair = 0; pair < 10; ++pair)
        setOptionPair(2 * pair, FLotOptionNewYes(pair));
    ClearFlags();
    SetNew(true);
    SSTab1->setCurrentIndex(FLotTabGeneral);
    loading_ = false;
    Text1[0].setFocus();
}

bool FLot::save()
{
    if (!ChargesEditor->EditClose())
        return false;
    for (int index : Text1.Indices()) {
        QString prompt;
        gFocus = false;
        const bool valid = ValidControl(prompt, Text1[index]);
        gFocus = true;
        if (!valid) {
            if (!prompt.isEmpty())
                MsgSaisieIncorrecteEcr(prompt);
            return false;
        }
    }
    if (gNumImm == 0) {
        MsgSaisieIncorrecteEcr(QStringLiteral("Le numéro d'immeuble est obligatoire !"));
        Text1[2].setFocus();
        return false;
    }
    const platform::ui::Hourglass hourglass;
    clearUnusedRates();
    std::vector<std::pair<QString, platform::Variant>> values = {
        {QStringLiteral("NUMIMM"), gNumImm},
        {QStringLiteral("NUMPROP"), gNumProp},
        {QStringLiteral("NUMBAIL"), gNumBail},
        {QStringLiteral("CHAUTREDET"), lAutChDet->property("Detail").toString()},
        {QStringLiteral("CLOSUP"), Check1[0].isChecked() ? 1 : 0},
        {QStringLiteral("TAXTOUT"), Check1[1].isChecked() ? 1 : 0},
        {QStringLiteral("TYPE"), Combo1->currentData().toInt()},
    };
    for (const LotField& field : LotFields()) {
        if (field.field[0] != '\0' && field.kind != LotFieldKind::Number)
            values.emplace_back(QString::fromLatin1(field.field), boxText(field.index));
    }
    for (int index = 0; index < 5; ++index)
        values.emplace_back(QString::fromLatin1(flotCombo2Fields[index]), std::max(0, Combo2[index].currentIndex()));
    for (int pair = 0; pair < 10; ++pair)
        values.emplace_back(QString::fromLatin1(FLotOptionField(pair)), Option1[2 * pair].isChecked() ? 1 : 0);
    QList<LotChargeRow> charges;
    for (int row = 0; row < MSFlexGrid1->rowCount(); ++row) {
        auto cell = [this, row](int col) { return MSFlexGrid1->item(row, col) ? MSFlexGrid1->item(row, col)->text() : QString(); };
        charges.append({cell(1), cell(2), cell(3), cell(4)});
    }
    const LotStoreResult stored = StoreLot(MainDb(), IsNew() ? 0 : CurrentNum(), Text1[0].text(), values, charges);
    if (stored.numberTaken) {
        MsgSaisieIncorrecteEcr(QStringLiteral("Ce numéro de fiche est déjà utilisé !"));
        Text1[0].setFocus();
        return false;
    }
    if (stored.num == 0) {
        // The row stayed held by another workstation: nothing was written, the changes stay on screen.
        platform::ui::MsgBox(QStringLiteral("Ce lot est en cours de modification sur un autre poste : il n'a pas été enregistré."),
                             platform::ui::vbExclamation, QStringLiteral("Attention"));
        return false;
    }
    gNum = stored.num;
    ClearFlags();
    RequeryKeep(gNum);
    MaintainSSCommand();
    SSTab1->setTabEnabled(FLotTabLeases, true);
    if (gFromFiche == QLatin1String("BAIL")) {
        gFromFiche.clear();
        if (flotLeaseReceiver())
            flotLeaseReceiver()(Text1[0].text());
        Hide();
        Unload();
        return true;
    }
    gFromFiche.clear();
    return true;
}

void FLot::otherCharges()
{
    QString detail = lAutChDet->property("Detail").toString();
    if (!EditChargesDetail(QStringLiteral("Autres charges (Montants annuels)"), detail))
        return;
    lAutChDet->setProperty("Detail", detail);
    lAutChDet->setText(flotDetailShown(detail));
    Text1[31].setText(FormatNum(SumChargesDetail(detail), QStringLiteral("##,###,###,##0.00")));
    SetModified(true);
}

void FLot::NewImm()
{
    FImm& window = platform::ui::DefaultInnerForm<FImm>();
    if (!window.isVisible()) {
        PlaceFormTopLeft(window);
        window.init();
    }
    window.gFromFiche = QStringLiteral("LOT");
    window.FicheLoadNewSave(1);
    window.Show(platform::ui::ShowMode::Modeless);
    window.Text1[0].setFocus();
}

void FLot::NewProp()
{
    NewAccountOfClasse(QStringLiteral("4112"), QStringLiteral("LOT"));
}

void FLot::Command1_Click(int index)
{
    PictFocus->setFocus();
    switch (index) {
    case 0:
        if (gNumProp > 0 && !Text1[1].text().trimmed().isEmpty())
            OpenFicheCpt(gNumProp, 0, 0, false, false);
        else
            NewProp();
        break;
    case 1:
        if (gNumImm > 0 && !Text1[2].text().trimmed().isEmpty())
            OpenFicheImm(gNumImm);
        else
            NewImm();
        break;
    case 2:
        openLease(gNumBail);
        break;
    case 3:
        otherCharges();
        break;
    default:
        break;
    }
}

} // namespace kvb
