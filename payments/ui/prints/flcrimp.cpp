#include "payments/ui/prints/flcrimp.h"

#include "accounts/ui/search/findcpt.h"
#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/records/books/storedlinesstart.h"
#include "core/settings/amountsettings.h"
#include "core/text/accounts/cptcode.h"
#include "core/ui/forms/windows/formlook.h"
#include "core/ui/forms/keyboard/typedfields.h"
#include "payments/printedlog/printedsearchprint.h"
#include "payments/printlog/lcriduplicate.h"
#include "payments/ui/listgrid.h"
#include "payments/ui/prints/printedgridmodel.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/hourglass.h"
#include "platform/uiservices/msgbox.h"
#include "platform/uiservices/twips.h"
#include "platform/vb/variant/conversions.h"
#include "print/output/dispatch.h"
#include "print/output/printdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <cmath>

namespace kvb {

namespace {

enum { flcrimpAddress = 0, flcrimpAccount = 1, flcrimpAmount = 3, flcrimpTolerance = 4, flcrimpDate = 5, flcrimpDays = 6 };

// The boxes each check box enables.
QList<int> flcrimpBoxes(int check)
{
    switch (check) {
    case 0:
        return {flcrimpAddress};
    case 1:
        return {flcrimpAccount};
    case 2:
        return {flcrimpAmount, flcrimpTolerance};
    default:
        return {flcrimpDate, flcrimpDays};
    }
}

} // namespace

FLcrimp::FLcrimp()
    : Window(QStringLiteral("FLcrimp"))
    , Combo1(nullptr)
    , Combo2(nullptr)
    , SSDBGrid1(new QTableView(this))
    , SSDBGrid1Caption(new QLabel(this))
    , model_(new PrintedGridModel(this))
{
    resize(platform::ui::TwipsToPixelsX(10200), platform::ui::TwipsToPixelsY(7600));
    auto* frame = new QGroupBox(QStringLiteral("Critères de recherche"), this);
    PlaceInTwipsOn(*frame, 120, 60, 6600, 1900);
    const char* const checks[] = {"Adressé à", "Compte", "Montant ", "Date "};
    for (int i = 0; i < 4; ++i) {
        auto* box = new QCheckBox(QString::fromUtf8(checks[i]), frame);
        PlaceInTwipsOn(*box, 120, 280 + 390 * i, 1300, 300);
        Check1.Add(i, box);
        connect(box, &QCheckBox::toggled, this, [this, i] { Check1_Click(i); });
    }
    const struct {
        int index, left, top, width;
    } boxes[] = {{flcrimpAddress, 1500, 250, 4900}, {flcrimpAccount, 1500, 640, 2000}, {flcrimpAmount, 1500, 1030, 1400},
                 {flcrimpTolerance, 4300, 1030, 1400}, {flcrimpDate, 1500, 1420, 1400}, {flcrimpDays, 4300, 1420, 600}};
    for (const auto& b : boxes) {
        auto* field = new QLineEdit(frame);
        PlaceInTwipsOn(*field, b.left, b.top, b.width, 315);
        Text1.Add(b.index, field);
        UpperCaseTyping(*field);
        connect(field, &QLineEdit::returnPressed, this, [this, index = b.index] { ValidControl(index); });
        connect(field, &QLineEdit::editingFinished, this, [this, index = b.index] { ValidControl(index); });
    }
    for (const auto& [text, left, top] : {std::tuple{"Ecart toléré", 3000, 1060}, std::tuple{"Ecart toléré", 3000, 1450},
                                          std::tuple{"jour(s)", 5000, 1450}}) {
        auto* label = new QLabel(QString::fromUtf8(text), frame);
        PlaceInTwipsOn(*label, left, top, 1300, 300);
    }
    auto* pieceLabel = new QLabel(QStringLiteral("Pièce"), this);
    PlaceInTwipsOn(*pieceLabel, 6900, 100, 1400, 300);
    Combo1 = new QComboBox(this);
    PlaceInTwipsOn(*Combo1, 6900, 380, 3000, 315);
    auto* stateLabel = new QLabel(QStringLiteral("Etat"), this);
    PlaceInTwipsOn(*stateLabel, 6900, 760, 1400, 300);
    Combo2 = new QComboBox(this);
    PlaceInTwipsOn(*Combo2, 6900, 1040, 3000, 315);
    Combo2->addItems({QStringLiteral("Edités"), QStringLiteral("Edités et validés"), QStringLiteral("Edités et annulés")});
    for (QComboBox* combo : {Combo1, Combo2}) {
        connect(combo, &QComboBox::activated, this, [this] {
            if (!filling_)
                Command1_Click(0);
        });
    }
    const char* const buttons[] = {"Chercher", "Fermer", "Imprimer", "Duplicata"};
    for (int i = 0; i < 4; ++i) {
        auto* button = new QPushButton(QString::fromUtf8(buttons[i]), this);
        PlaceInTwipsOn(*button, 6900 + (i % 2) * 1560, 1500 + (i / 2) * 420, 1500, 375);
        Command1.Add(i, button);
        connect(button, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    SSDBGrid1Caption->setAlignment(Qt::AlignCenter);
    PlaceInTwipsOn(*SSDBGrid1Caption, 120, 2400, 9840, 300);
    PlaceInTwipsOn(*SSDBGrid1, 120, 2700, 9840, 4600);
    SetUpListGrid(*SSDBGrid1, *model_, &PrintedGridModel::ColumnWidth);
    connect(SSDBGrid1, &QTableView::doubleClicked, this, [this] { Command1_Click(3); });
}

void FLcrimp::OnLoad()
{
    ApplyFormLook(*this);
    start_ = StoredLinesStartText();
    SetCaption(QStringLiteral("Chèques et reçus édités depuis le ") + start_);
    RepairLcriEntryNumbers();
    filling_ = true;
    Combo1->clear();
    for (const PrintedKind& kind : PrintedKinds())
        Combo1->addItem(kind.text, kind.journal);
    Combo1->setCurrentIndex(0);
    Combo2->setCurrentIndex(0);
    for (int i = 0; i < 4; ++i)
        Check1_Click(i);
    filling_ = false;
    Command1_Click(0);
}

void FLcrimp::Check1_Click(int index)
{
    const bool on = Check1[index].isChecked();
    const QList<int> boxes = flcrimpBoxes(index);
    for (int box : boxes) {
        Text1[box].setEnabled(on);
        if (!on)
            Text1[box].clear();
    }
    if (on)
        Text1[boxes.first()].setFocus();
    if (index == 1)
        account_ = 0;
}

bool FLcrimp::ValidControl(int index)
{
    QLineEdit& box = Text1[index];
    const QString text = box.text().trimmed();
    switch (index) {
    case flcrimpAccount: {
        account_ = 0;
        if (text.isEmpty())
            break;
        const qint32 found = FindCpt(text, false, false);
        if (found <= 0) {
            box.clear();
            break;
        }
        platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT CLASSE, NCPT FROM CPT WHERE NUM=?"),
                                                            platform::db::dbOpenSnapshot, {found});
        if (!rs.Eof()) {
            box.setText(GetCptCode(rs));
            account_ = found;
        } else {
            box.clear();
        }
        rs.Close();
        break;
    }
    case flcrimpDate:
        if (!text.isEmpty())
            EmptyUnlessDateInExercice(box);
        break;
    case flcrimpAmount:
    case flcrimpTolerance:
        if (!text.isEmpty())
            box.setText(FormatNum(ParseMt(text), AmountFormat()));
        break;
    case flcrimpDays:
        if (!text.isEmpty())
            box.setText(QString::number(qint64(std::floor(platform::Val(text)))));
        break;
    default:
        break;
    }
    return true;
}

PrintedCriteria FLcrimp::criteria() const
{
    PrintedCriteria c;
    c.byAddress = Check1[0].isChecked();
    c.address = Text1[flcrimpAddress].text();
    c.account = Check1[1].isChecked() ? account_ : 0;
    c.accountText = Text1[flcrimpAccount].text();
    c.byAmount = Check1[2].isChecked();
    c.amount = Text1[flcrimpAmount].text();
    c.amountTolerance = Text1[flcrimpTolerance].text();
    c.byDate = Check1[3].isChecked();
    c.date = Text1[flcrimpDate].text();
    c.days = Text1[flcrimpDays].text();
    c.kind = Combo1->currentData().toInt();
    c.state = Combo2->currentIndex();
    return c;
}

void FLcrimp::Command1_Click(int index)
{
    switch (index) {
    case 0: {
        platform::ui::Hourglass busy;
        result_ = SearchPrintedLog(criteria(), start_);
        model_->SetResult(&result_);
        SSDBGrid1Caption->setText(PrintedResultCaption(result_.rows.size()));
        if (!result_.rows.isEmpty())
            SSDBGrid1->selectRow(0);
        break;
    }
    case 1:
        Unload();
        break;
    case 2:
        Impr();
        break;
    default: {
        const QModelIndex current = SSDBGrid1->currentIndex();
        const qint32 num = current.isValid() && current.row() < result_.rows.size() ? result_.rows[current.row()].lcriNum : 0;
        if (!PrintLcriDuplicata(num))
            platform::ui::MsgBox(QStringLiteral("Ce duplicata n'est pas disponible car il s'agit d'une édition antérieure à la "
                                                "fonctionnalité 'Duplicata' !"),
                                 platform::ui::vbInformation, QStringLiteral("Duplicata"));
        break;
    }
    }
}

void FLcrimp::Impr()
{
    Command1_Click(0);
    const QString title = (Combo1->currentText() + u' ' + Combo2->currentText()).toUpper();
    PrintDialogAnswer answer;
    if (!ShowPrintDialog(title, answer))
        return;
    if (PrintPrintedLog(result_, title, SSDBGrid1Caption->text().toUpper()))
        DispatchPrintJob(answer);
    if (!result_.rows.isEmpty())
        SSDBGrid1->selectRow(0);
}

} // namespace kvb
