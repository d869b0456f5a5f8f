#include "entry/ui/deposit/fconsidef.h"

#include "accounts/records/rowvalues.h"
#include "accounts/ui/search/findcpt.h"
#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "core/text/accounts/cptcode.h"
#include "core/ui/forms/windows/formlook.h"
#include "core/ui/forms/windows/formplace.h"
#include "entry/deposit/consignations/definitiveconsignations.h"
#include "entry/deposit/consignations/definitiveconsignationsprint.h"
#include "platform/db/values/daoconstants.h"
#include "platform/ui/controls/columnfit.h"
#include "platform/ui/windows/boxleave.h"
#include "platform/ui/windows/forms.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/msgbox.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/format/format.h"
#include "print/output/dispatch.h"
#include "print/output/printdialog.h"

#include <QApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QVBoxLayout>

namespace kvb {

namespace {

const QString fconsidefCaption = QStringLiteral("Consignation libératoire (définitive)");
constexpr int fconsidefFilter = 17;

struct FconsidefField {
    int index;
    const char* column;
    const char* caption;
};

// The detail fields in their tab order.
const FconsidefField fconsidefFields[] = {
    {0, "NCPT", "N° compte"}, {1, "INTITULE", "Intitulé"}, {2, "AFF", "Affaire"},     {7, "ADR1", "Dernière adresse :"},
    {6, "ADR2", ""},          {5, "ADR3", ""},             {13, "ADR4", ""},          {3, "CP", "Code postal"},
    {4, "LOC", "Localité"},   {14, "PAYS", "Pays"},        {8, "DATE", "Date"},       {9, "NOECR", "N° écriture"},
    {10, "PIECE", "Pièce"},   {11, "MT", "Montant"},       {12, "MOTIF", "Motif"},    {16, "NUMTXT1", "N° de déclaration"},
    {15, "NUMTXT2", "N° de récépissé"},
};

QString fconsidefColumn(int index)
{
    for (const FconsidefField& field : fconsidefFields) {
        if (field.index == index)
            return QString::fromLatin1(field.column);
    }
    return QString();
}

// A column's stored value as the detail field shows it.
QString fconsidefShown(const platform::db::Recordset& rs, const QString& column)
{
    const platform::Variant value = rs.Value(column);
    if (value.isNull() || value.isEmpty())
        return QString();
    if (column == QLatin1String("DATE"))
        return platform::Format(value, QStringLiteral("DD/MM/YYYY"));
    if (column == QLatin1String("MT"))
        return FormatNum(value.number(), AmountFormat());
    if (column == QLatin1String("NOECR"))
        return platform::Format(value, QStringLiteral("000000"));
    return platform::CStr(value);
}

QDate fconsidefAccountingDate()
{
    return QDate::fromString(ReadPref(Pref::DateComptable), QStringLiteral("dd/MM/yyyy"));
}

} // namespace

FConsiDef::FConsiDef(QWidget* parent) : Window(QStringLiteral("FConsiDef"), parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    Check1 = new QCheckBox(QStringLiteral("Moins de 30 ans uniquement"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    ComboTri = new QComboBox(this);
    ComboTri->setObjectName(QStringLiteral("ComboTri"));
    ComboTri->addItems({QStringLiteral("Par 'Date'"), QStringLiteral("Par 'Compte'"), QStringLiteral("Par 'Montant'")});
    auto* filter = new QLineEdit(this);
    filter->setObjectName(QStringLiteral("Text1_17"));
    filter->setProperty("tag", QStringLiteral("CLIENT;NOTAB"));
    filter->installEventFilter(this);
    Text1.Add(fconsidefFilter, filter);
    checkWhenLeft(fconsidefFilter);
    top->addWidget(new QLabel(QStringLiteral("Client"), this));
    top->addWidget(filter);
    top->addWidget(Check1);
    top->addWidget(new QLabel(QStringLiteral("Tri"), this));
    top->addWidget(ComboTri);
    layout->addLayout(top);

    Grid = new QTableWidget(0, 9, this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setHorizontalHeaderLabels({QStringLiteral("Date"), QStringLiteral("Ecr."), QStringLiteral("Pièce"),
                                     QStringLiteral("Compte"), QStringLiteral("Intitulé"), QStringLiteral("Montant"),
                                     QStringLiteral("Motif"), QString(), QStringLiteral("NUM")});
    const int widths[] = {1000, 700, 850, 1100, 2200, 1100, 3290, 190, 200};
    for (int column = 0; column < 9; ++column)
        platform::ui::SetColumnWidthToFit(*Grid, column, widths[column] / 15);
    Grid->setColumnHidden(8, true);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The grid takes the height the window has beyond its design.
    layout->addWidget(Grid, 1);

    Frame1 = new QGroupBox(this);
    auto* details = new QGridLayout(Frame1);
    int row = 0;
    for (const FconsidefField& field : fconsidefFields) {
        auto* box = new QLineEdit(Frame1);
        box->setObjectName(QStringLiteral("Text1_%1").arg(field.index));
        box->setProperty("tag", QString::fromLatin1(field.column));
        box->installEventFilter(this);
        Text1.Add(field.index, box);
        checkWhenLeft(field.index);
        details->addWidget(new QLabel(QString::fromUtf8(field.caption), Frame1), row, 0);
        details->addWidget(box, row, 1);
        ++row;
    }
    layout->addWidget(Frame1);

    auto* buttons = new QHBoxLayout;
    const char* captions[] = {"Ajouter", "Supprimer", "Imprimer la liste...", "Modifier", "...", "Imprimer la sélection..."};
    for (int i = 0; i < 6; ++i) {
        auto* button = new QPushButton(QString::fromUtf8(captions[i]), i == 4 ? static_cast<QWidget*>(Frame1) : this);
        button->setObjectName(QStringLiteral("Command1_%1").arg(i));
        Command1.Add(i, button);
        connect(button, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        if (i == 4)
            details->addWidget(button, 0, 2);
        else
            buttons->addWidget(button);
    }
    layout->addLayout(buttons);

    connect(ComboTri, &QComboBox::currentIndexChanged, this, [this](int) { Reload(); });
    connect(Check1, &QCheckBox::toggled, this, [this](bool) {
        if (Check1->isEnabled())
            Reload();
    });
    connect(Grid, &QTableWidget::currentCellChanged, this, [this](int current, int, int previous, int) {
        if (current >= 0 && current != previous && !adding_)
            doLoad();
    });
    connect(Grid, &QTableWidget::cellDoubleClicked, this, [this](int, int) { Pointe(-1); });
    resize(900, 640);
}

void FConsiDef::OnLoad()
{
    ApplyFormLook(*this);
    marked_ = 0;
    Command1[5].setEnabled(false);
}

void FConsiDef::init()
{
    SetCaption(fconsidefCaption);
    PlaceFormAtTop(*this);
    Check1->setEnabled(false);
    Check1->setChecked(true);
    Check1->setEnabled(true);
    Frame1->setEnabled(false);
    Command1[4].setVisible(false);
    if (ComboTri->currentIndex() != 0)
        ComboTri->setCurrentIndex(0);
    else
        Reload();
}

qint32 FConsiDef::currentNum() const
{
    const int row = Grid->currentRow();
    return row < 0 || Grid->item(row, 8) == nullptr ? 0 : Grid->item(row, 8)->text().toInt();
}

void FConsiDef::selectNum(qint32 num)
{
    for (int row = 0; row < Grid->rowCount(); ++row) {
        if (Grid->item(row, 8)->text().toInt() == num) {
            Grid->setCurrentCell(row, 0);
            return;
        }
    }
}

void FConsiDef::Reload()
{
    const ConsiDefQuery query =
        ConsiDefListQuery(Text1[fconsidefFilter].text().trimmed(), ComboTri->currentIndex(), Check1->isChecked(),
                          fconsidefAccountingDate());
    platform::db::Recordset rs = MainDb().OpenRecordset(query.sql, platform::db::dbOpenSnapshot, query.parameters);
    Grid->setUpdatesEnabled(false);
    const QSignalBlocker quiet(Grid);
    Grid->setRowCount(0);
    for (; !rs.Eof(); rs.MoveNext()) {
        const int row = Grid->rowCount();
        Grid->insertRow(row);
        const QStringList cells{platform::Format(rs.Value(u"DATE"), QStringLiteral("DD/MM/YYYY")),
                                fconsidefShown(rs, QStringLiteral("NOECR")),
                                RowText(rs, "PIECE"),
                                RowText(rs, "NCPT"),
                                RowText(rs, "INTITULE"),
                                FormatNum(RowNumber(rs, "MT"), AmountFormat()),
                                RowText(rs, "MOTIF"),
                                QStringLiteral("0"),
                                QString::number(qint32(RowNumber(rs, "NUM")))};
        for (int column = 0; column < cells.size(); ++column)
            Grid->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    rs.Close();
    Grid->setUpdatesEnabled(true);
    if (Grid->rowCount() > 0) {
        Grid->setCurrentCell(0, 0);
        doLoad();
    } else {
        emptyDetails();
        disableAll();
    }
}

void FConsiDef::emptyDetails()
{
    for (const FconsidefField& field : fconsidefFields)
        Text1[field.index].clear();
}

void FConsiDef::disableAll()
{
    for (int i : {1, 2, 3})
        Command1[i].setEnabled(false);
    ComboTri->setEnabled(Grid->rowCount() > 0);
    Frame1->setEnabled(false);
}

void FConsiDef::doLoad()
{
    adding_ = false;
    const qint32 num = currentNum();
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CONSIDEF WHERE NUM=?"), platform::db::dbOpenSnapshot, {num});
    if (!rs.Eof()) {
        for (const FconsidefField& field : fconsidefFields)
            Text1[field.index].setText(fconsidefShown(rs, QString::fromLatin1(field.column)));
    }
    rs.Close();
    Frame1->setEnabled(false);
    for (int i : {1, 2, 3})
        Command1[i].setEnabled(true);
    ComboTri->setEnabled(true);
    Command1[4].setVisible(false);
}

void FConsiDef::doNew()
{
    emptyDetails();
    adding_ = true;
    Frame1->setEnabled(true);
    Text1[0].setEnabled(true);
    Text1[1].setEnabled(true);
    Text1[0].setFocus();
    Command1[1].setEnabled(true);
    Command1[4].setVisible(true);
}

// A field left otherwise than by Enter or Tab (the mouse, Shift+Tab) is checked and saved
// silently.
void FConsiDef::checkWhenLeft(int index)
{
    platform::ui::WhenBoxLeft(Text1[index], [this, index] {
        QString ignored;
        ValidControl(index, ignored);
    });
}

bool FConsiDef::ValidControl(int index, QString& message)
{
    if (validating_)
        return true;
    validating_ = true;
    bool valid = true;
    if (index == fconsidefFilter) {
        Reload();
    } else {
        const QString column = fconsidefColumn(index);
        const ConsiDefField checked = ValidConsiDefField(column, Text1[index].text());
        message = checked.message;
        valid = checked.accepted();
        if (valid) {
            Text1[index].setText(checked.text);
            if (adding_) {
                if (ConsiDefRowComplete(Text1[0].text(), Text1[1].text(), Text1[8].text(), Text1[11].text(), Text1[12].text())) {
                    QList<QPair<QString, QString>> fields;
                    for (const FconsidefField& field : fconsidefFields)
                        fields.append({QString::fromLatin1(field.column), Text1[field.index].text()});
                    const qint32 num = AddConsiDef(fields);
                    adding_ = false;
                    Reload();
                    selectNum(num);
                    doLoad();
                }
            } else if (currentNum() > 0) {
                UpdateConsiDef(currentNum(), column, checked.text);
                const qint32 num = currentNum();
                const bool frameOn = Frame1->isEnabled();
                // Refreshing the row disables the frame for a moment, which would throw the focus out
                // of it: the user goes on from the box he was in (or the one he clicked).
                const QPointer<QWidget> focused = QApplication::focusWidget();
                Reload();
                selectNum(num);
                doLoad();
                Frame1->setEnabled(frameOn);
                Text1[0].setEnabled(false);
                if (focused != nullptr && focused->isEnabled())
                    focused->setFocus();
            }
        }
    }
    validating_ = false;
    return valid;
}

void FConsiDef::chooseAccount()
{
    const qint32 num = FindCpt(QString(), false, false);
    if (num <= 0)
        return;
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE NUM=?"), platform::db::dbOpenSnapshot, {num});
    if (rs.Eof()) {
        rs.Close();
        return;
    }
    const QString code = GetCptCode(rs);
    const QString klass = RowText(rs, "CLASSE");
    if (code.startsWith(QLatin1String("41")) && klass != QLatin1String("4119")) {
        const std::pair<int, const char*> copies[] = {{0, nullptr},         {1, "LIB"},          {2, "AFF"},
                                                      {7, "JFC_NOM"},       {6, "JFC_ADRESSE"},  {5, "JFC_COMPADR1"},
                                                      {13, "JFC_COMPADR2"}, {3, "JFC_CODPOST"},  {4, "JFC_VILLE"},
                                                      {14, "JFC_PAYS"}};
        for (const auto& [index, field] : copies)
            Text1[index].setText(field == nullptr ? code : RowText(rs, field).trimmed());
        Text1[0].setEnabled(false);
        Text1[1].setEnabled(false);
        Text1[2].setFocus();
        Text1[2].selectAll();
        Command1[4].setVisible(false);
    } else {
        platform::ui::MsgBox(klass == QLatin1String("4119")
                                 ? QStringLiteral("Un compte consigné doit être déconsigné avant d'être consigné définitivement !")
                                 : QStringLiteral("Seuls les comptes clients sont autorisés !"),
                             platform::ui::vbInformation, QStringLiteral("Ajout"));
    }
    rs.Close();
}

void FConsiDef::deleteRow()
{
    if (adding_) {
        adding_ = false;
        if (Grid->rowCount() > 0) {
            doLoad();
        } else {
            emptyDetails();
            disableAll();
        }
        return;
    }
    if (platform::ui::MsgBox(QStringLiteral("Voulez-vous vraiment supprimer cette consignation définitive ?"),
                             platform::ui::vbYesNo | platform::ui::vbDefaultButton2, QStringLiteral("Supprimer"))
        != platform::ui::vbYes)
        return;
    const int row = Grid->currentRow();
    DeleteConsiDef(currentNum());
    Reload();
    if (Grid->rowCount() > 0) {
        Grid->setCurrentCell(std::min(row, Grid->rowCount() - 1), 0);
        doLoad();
    }
    Grid->setFocus();
}

void FConsiDef::Pointe(qint32 num)
{
    const int row = num < 0 ? Grid->currentRow() : -1;
    for (int r = 0; r < Grid->rowCount(); ++r) {
        if (r != row && Grid->item(r, 8)->text().toInt() != num)
            continue;
        const bool marked = Grid->item(r, 7)->text() == QLatin1String("1");
        Grid->item(r, 7)->setText(marked ? QStringLiteral("0") : QStringLiteral("1"));
        marked_ += marked ? -1 : 1;
        break;
    }
    Command1[5].setEnabled(marked_ > 0);
}

void FConsiDef::ImprListe(bool selection)
{
    const QString caption = Caption();
    const QString title = selection ? caption.toUpper() : (caption + u' ' + ComboTri->currentText()).toUpper();
    QString subtitle;
    if (!selection) {
        if (Check1->isChecked())
            subtitle = QStringLiteral("Consignations de moins de 30 ans uniquement");
        else if (!Text1[fconsidefFilter].text().trimmed().isEmpty())
            subtitle = QStringLiteral("CLIENT : ") + Text1[fconsidefFilter].text().trimmed();
    }
    PrintDialogAnswer answer;
    if (!ShowPrintDialog(title, answer))
        return;
    QList<qint32> nums;
    for (int row = 0; row < Grid->rowCount(); ++row) {
        if (!selection || Grid->item(row, 7)->text() == QLatin1String("1"))
            nums.append(Grid->item(row, 8)->text().toInt());
    }
    hide();
    if (PrintConsiDef(title, subtitle, nums))
        DispatchPrintJob(answer);
    if (Grid->rowCount() > 0) {
        Grid->setCurrentCell(0, 0);
        doLoad();
    }
    show();
}

void FConsiDef::Command1_Click(int index)
{
    switch (index) {
    case 0:
        Grid->clearSelection();
        doNew();
        break;
    case 1:
        deleteRow();
        break;
    case 2:
        ImprListe(false);
        break;
    case 3:
        Frame1->setEnabled(true);
        Text1[0].setEnabled(false);
        (Text1[1].isEnabled() ? Text1[1] : Text1[2]).setFocus();
        break;
    case 4:
        if (adding_)
            chooseAccount();
        break;
    case 5:
        ImprListe(true);
        break;
    default:
        break;
    }
}

bool FConsiDef::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return Window::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const bool forward = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Tab;
    for (int index = 0; index <= fconsidefFilter; ++index) {
        if (!Text1.Exists(index) || watched != &Text1[index])
            continue;
        if (forward) {
            QString message;
            if (!ValidControl(index, message)) {
                platform::ui::MsgBox(message, platform::ui::vbExclamation, QStringLiteral("Attention"));
                return true;
            }
            // Checked already: the move is no second leaving.
            const platform::ui::BoxChecksPaused checked;
            focusNextChild();
            return true;
        }
        if (index == 0 && !key->text().isEmpty() && key->key() != Qt::Key_Backspace
            && !(key->text().at(0).isDigit() || key->text() == QLatin1String("-")))
            return true;
        const QString tag = Text1[index].property("tag").toString();
        if (!tag.contains(QLatin1String("ADR")) && key->text().size() == 1 && key->text().at(0).isLower()) {
            Text1[index].insert(key->text().toUpper());
            return true;
        }
        return Window::eventFilter(watched, event);
    }
    return Window::eventFilter(watched, event);
}

void OpenFConsiDef(QMdiArea* area)
{
    FConsiDef* window = platform::ui::FindForm<FConsiDef>();
    if (window == nullptr) {
        window = new FConsiDef;
        window->setAttribute(Qt::WA_DeleteOnClose);
        if (area != nullptr)
            area->addSubWindow(window)->resize(window->size());
        window->Load();
        window->init();
    }
    window->Show();
    window->raise();
    window->activateWindow();
}

} // namespace kvb
