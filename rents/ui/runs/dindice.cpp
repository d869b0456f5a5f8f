#include "rents/ui/runs/dindice.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/amounts/workdate.h"
#include "core/records/recordset/records.h"
#include "core/settings/amountsettings.h"
#include "core/ui/forms/windows/formlook.h"
#include "core/ui/forms/keyboard/navkeywiring.h"
#include "platform/db/values/daoconstants.h"
#include "platform/ui/controls/columnfit.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/twips.h"
#include "rents/indices/rentindices.h"

#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

namespace kvb {

namespace {

// Grid columns.
constexpr int dindiceNum = 0;
constexpr int dindiceQuarter = 1;
constexpr int dindiceFirstValue = 2; // I.C.C., then I.R.L., I.L.C., I.L.A.T.
constexpr int dindiceProvisional = 6;
const char* const dindiceValueColumns[] = {"INDICE", "MOYEN", "ILC", "ILAT"};

QString dindiceValueText(int box, double value)
{
    // The I.C.C. is a whole number in practice.
    return box == 1 ? FormatNum(value, QStringLiteral("### ###")).trimmed() : FormatNum(value, AmountFormat());
}

} // namespace

DIndice::DIndice(platform::db::Database indices)
    : Window(QStringLiteral("DIndice")), MSFlexGrid2(new QTableWidget(this)), indices_(std::move(indices)), wiring_(new NavKeyWiring(*this, this))
{
    SetCaption(QStringLiteral("Indices de révision"));
    MSFlexGrid2->setObjectName(QStringLiteral("MSFlexGrid2"));
    MSFlexGrid2->setColumnCount(7);
    MSFlexGrid2->setHorizontalHeaderLabels({QStringLiteral("num"), QStringLiteral("Trimestre"), QStringLiteral("I.C.C."),
                                            QStringLiteral("I.R.L."), QStringLiteral("I.L.C."), QStringLiteral("I.L.A.T."),
                                            QStringLiteral("Provisoire")});
    const int widths[] = {0, 800, 1000, 1000, 1000, 1000, 0};
    for (int col = 0; col < 7; ++col) {
        platform::ui::SetColumnWidthToFit(*MSFlexGrid2, col, platform::ui::TwipsToPixelsX(widths[col]));
        MSFlexGrid2->setColumnHidden(col, widths[col] == 0);
    }
    MSFlexGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
    MSFlexGrid2->setSelectionMode(QAbstractItemView::SingleSelection);
    MSFlexGrid2->verticalHeader()->hide();
    connect(MSFlexGrid2, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous) {
        if (selecting_ || row < 0 || row == previous)
            return;
        // Leaving a quarter saves what was typed in it.
        if (modified_ && editedRow_ >= 0)
            SaveIndice(editedRow_);
        MaintainFrame();
    });

    auto* frame = new QGroupBox(QStringLiteral("Indice"), this);
    auto* form = new QFormLayout(frame);
    const char* captions[] = {"Trimestre", "Indice Coût de Construction", "Indice de Référence des Loyers",
                              "Indice des Loyers Commerciaux", "Indice des loyers des activités tertiaires"};
    const char* tags[] = {"", "NORMAL", "MOYEN", "ILC", "ILAT"};
    for (int i = 0; i < 5; ++i) {
        auto* box = new QLineEdit(frame);
        box->setObjectName(QStringLiteral("Text1_%1").arg(i));
        box->setProperty("Tag", QString::fromLatin1(tags[i]));
        box->installEventFilter(wiring_);
        box->installEventFilter(this);
        Text1.Add(i, box);
        form->addRow(QString::fromUtf8(captions[i]), box);
        if (i == 0) {
            box->setReadOnly(true);
        } else {
            connect(box, &QLineEdit::textEdited, this, [this] { modified_ = true; });
        }
    }
    for (int i = 0; i < 2; ++i) {
        auto* choice = new QRadioButton(i == 0 ? QStringLiteral("Valeurs définitives") : QStringLiteral("Valeurs provisoires"), frame);
        Option1.Add(i, choice);
        form->addRow(QString(), choice);
        connect(choice, &QRadioButton::clicked, this, [this, i] { option(i); });
    }
    auto* button = new QPushButton(QStringLiteral("Nouvel indice"), this);
    Command1.Add(0, button);
    connect(button, &QPushButton::clicked, this, [this] { Nouvel(); });

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(MSFlexGrid2, 1);
    auto* side = new QVBoxLayout;
    side->addWidget(frame);
    side->addWidget(button);
    side->addStretch(1);
    layout->addLayout(side);
    resize(platform::ui::TwipsToPixelsX(10500), platform::ui::TwipsToPixelsY(5000));
}

void DIndice::init()
{
    ApplyFormLook(*this);
    selecting_ = true;
    MSFlexGrid2->setRowCount(0);
    platform::db::Recordset rs =
        indices_.OpenRecordset(QStringLiteral("SELECT * FROM INDICE ORDER BY TRIMESTRE DESC"), platform::db::dbOpenSnapshot);
    for (int row = 0; !rs.Eof(); rs.MoveNext(), ++row) {
        const QString key = RowText(rs, "TRIMESTRE");
        const bool provisional = IsProvisionalQuarter(key);
        MSFlexGrid2->insertRow(row);
        QStringList cells{QString::number(qint64(RowNumber(rs, "NUM"))), QuarterTextOfKey(key.toUpper())};
        for (int k = 0; k < 4; ++k)
            cells.append(dindiceValueText(k + 1, RowNumber(rs, dindiceValueColumns[k])));
        cells.append(provisional ? QStringLiteral("1") : QStringLiteral("0"));
        for (int col = 0; col < 7; ++col) {
            auto* item = new QTableWidgetItem(cells[col]);
            item->setTextAlignment(col == dindiceQuarter ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
            MSFlexGrid2->setItem(row, col, item);
        }
    }
    rs.Close();
    selecting_ = false;
    if (MSFlexGrid2->rowCount() > 0)
        selectRow(0);
}

void DIndice::selectRow(int row)
{
    selecting_ = true;
    MSFlexGrid2->setCurrentCell(row, dindiceQuarter);
    MSFlexGrid2->selectRow(row);
    selecting_ = false;
    MaintainFrame();
}

void DIndice::MaintainFrame()
{
    const int row = MSFlexGrid2->currentRow();
    if (row < 0)
        return;
    for (int i = 0; i < 5; ++i)
        Text1[i].setText(MSFlexGrid2->item(row, dindiceQuarter + i)->text());
    settingOptions_ = true;
    const bool provisional = MSFlexGrid2->item(row, dindiceProvisional)->text() == QLatin1String("1");
    Option1[0].setChecked(!provisional);
    Option1[1].setChecked(provisional);
    settingOptions_ = false;
    modified_ = false;
    editedRow_ = row;
}

void DIndice::option(int index)
{
    if (settingOptions_ || editedRow_ < 0)
        return;
    modified_ = true;
    QTableWidgetItem* quarter = MSFlexGrid2->item(editedRow_, dindiceQuarter);
    QString text = quarter->text();
    if (index == 0) {
        MSFlexGrid2->item(editedRow_, dindiceProvisional)->setText(QStringLiteral("0"));
        if (IsProvisionalQuarter(text))
            text.chop(1);
    } else {
        MSFlexGrid2->item(editedRow_, dindiceProvisional)->setText(QStringLiteral("1"));
        if (!IsProvisionalQuarter(text))
            text += u'P';
    }
    quarter->setText(text);
    Text1[0].setText(text);
}

bool DIndice::ValidControl(QString& /*prompt*/, QWidget& control)
{
    int box = -1;
    for (int i = 1; i < 5; ++i) {
        if (&Text1[i] == &control)
            box = i;
    }
    if (box < 0 || editedRow_ < 0)
        return true;
    QTableWidgetItem* cell = MSFlexGrid2->item(editedRow_, dindiceFirstValue + box - 1);
    const double value = ParseMt(Text1[box].text().trimmed());
    bool valid = true;
    QString text;
    if (value == 0) {
        // Nothing typed: the value already known comes back; the I.R.L. must be given.
        text = cell->text();
        valid = box != 2;
    } else {
        text = dindiceValueText(box, value);
    }
    Text1[box].setText(text);
    cell->setText(text);
    return valid;
}

void DIndice::SaveIndice(int row)
{
    if (row < 0 || row >= MSFlexGrid2->rowCount())
        return;
    QTableWidgetItem* numCell = MSFlexGrid2->item(row, dindiceNum);
    platform::db::Recordset rs =
        indices_.OpenRecordset(QStringLiteral("SELECT * FROM INDICE WHERE NUM=?"), platform::db::dbOpenDynaset, {numCell->text().toInt()});
    if (rs.Eof()) {
        AddNewRec(rs);
        numCell->setText(QString::number(qint64(rs.Value("NUM").number())));
    } else if (!EditRec(rs)) {
        rs.Close();
        return;
    }
    QString key = QuarterKeyOfText(MSFlexGrid2->item(row, dindiceQuarter)->text());
    if (IsProvisionalQuarter(key))
        key.chop(1);
    if (MSFlexGrid2->item(row, dindiceProvisional)->text() == QLatin1String("1"))
        key += u'P';
    SetField(rs, QStringLiteral("TRIMESTRE"), key);
    for (int k = 0; k < 4; ++k) {
        const double value = ParseMt(Text1[k + 1].text());
        SetField(rs, QString::fromLatin1(dindiceValueColumns[k]), value);
        MSFlexGrid2->item(row, dindiceFirstValue + k)->setText(FormatNum(value, AmountFormat()));
    }
    UpdateRec(rs, false);
    rs.Close();
    modified_ = false;
}

void DIndice::Nouvel()
{
    QString next;
    if (MSFlexGrid2->rowCount() == 0) {
        // An empty store starts at the working date's quarter.
        next = QuarterTextOfDate(ValueDate(GetWorkDate()));
    } else {
        if (MSFlexGrid2->item(0, dindiceProvisional)->text() == QLatin1String("1")) {
            platform::ui::MsgBox(QStringLiteral("La création d'un nouvel indice n'est pas permise tant que le précédent est provisoire !"),
                                 platform::ui::vbExclamation, QStringLiteral("Nouvel indice"));
            return;
        }
        if (ParseMt(MSFlexGrid2->item(0, dindiceFirstValue)->text()) == 0
            || ParseMt(MSFlexGrid2->item(0, dindiceFirstValue + 1)->text()) == 0) {
            platform::ui::MsgBox(QStringLiteral("La création d'un nouvel indice n'est pas permise tant que les valeurs du précédent ne "
                                                "sont pas remplies (différentes de zéro) !"),
                                 platform::ui::vbExclamation, QStringLiteral("Nouvel indice"));
            return;
        }
        SaveIndice(editedRow_);
        next = NextQuarterText(MSFlexGrid2->item(0, dindiceQuarter)->text());
    }
    selecting_ = true;
    MSFlexGrid2->insertRow(0);
    const QString zero = FormatNum(0.0, AmountFormat());
    const QStringList cells{QStringLiteral("0"), next, zero, zero, zero, zero, QStringLiteral("0")};
    for (int col = 0; col < 7; ++col) {
        auto* item = new QTableWidgetItem(cells[col]);
        item->setTextAlignment(col == dindiceQuarter ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
        MSFlexGrid2->setItem(0, col, item);
    }
    selecting_ = false;
    selectRow(0);
    Text1[1].selectAll();
    Text1[1].setFocus();
}

bool DIndice::closingChecks()
{
    if (editedRow_ < 0)
        return true;
    const auto zero = [this](int box) {
        return ParseMt(Text1[box].text()) == 0 || ParseMt(MSFlexGrid2->item(editedRow_, dindiceFirstValue + box - 1)->text()) == 0;
    };
    if (editedRow_ > 0) {
        if (zero(1) || zero(2) || ParseMt(MSFlexGrid2->item(editedRow_, dindiceFirstValue + 2)->text()) == 0) {
            platform::ui::MsgBox(QStringLiteral("Veuillez d'abord compléter les valeurs de cet indice !"), platform::ui::vbInformation,
                                 QStringLiteral("Attention"));
            return false;
        }
    } else {
        if (zero(2)) {
            platform::ui::MsgBox(QStringLiteral("Veuillez d'abord compléter le valeur de l'indice 'I.R.L.' !"), platform::ui::vbInformation,
                                 QStringLiteral("Attention"));
            return false;
        }
        const std::pair<int, const char*> others[] = {{3, "I.L.C."}, {4, "I.L.A.T."}, {1, "I.C.C."}};
        for (const auto& [box, name] : others) {
            if (!zero(box))
                continue;
            if (platform::ui::MsgBox(QStringLiteral("La valeur de l'indice '") + QString::fromLatin1(name)
                                         + QStringLiteral("' n'a pas été saisie, la révision des baux basés sur cette valeur ne sera pas "
                                                          "possible !\r\rVoulez-vous continuer ?"),
                                     platform::ui::vbYesNo + platform::ui::vbQuestion, QStringLiteral("Attention"))
                == platform::ui::vbNo)
                return false;
        }
    }
    if (modified_)
        SaveIndice(editedRow_);
    return true;
}

void DIndice::QueryUnload(bool& cancel, platform::ui::UnloadMode mode)
{
    if (mode == platform::ui::UnloadMode::ControlMenu && !closingChecks())
        cancel = true;
}

bool DIndice::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        if (auto* box = qobject_cast<QLineEdit*>(watched); box != nullptr && isVisible())
            NavLostFocusText(*this, *box);
    }
    return Window::eventFilter(watched, event);
}

} // namespace kvb
