#include "fees/ui/lists/dfindtax.h"

#include "core/amounts/amounts.h"
#include "core/records/recordset/records.h"
#include "core/settings/amountsettings.h"
#include "core/ui/forms/windows/formlook.h"
#include "core/settings/uppercaseentry.h"
#include "core/ui/forms/menus/statushelp.h"
#include "fees/note/feenoteinvoices.h"
#include "fees/notesearch/feenotesearch.h"
#include "platform/db/recordset/field.h"
#include "platform/ui/controls/columnfit.h"
#include "platform/uiservices/twips.h"
#include "platform/vb/variant/conversions.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kvb {

namespace {

struct DFindTaxColumn {
    const char* caption;
    int width; // twips
};

// "Numéro", "*", "Compte", "Réf.", "Date", "Objet", "Total"; the hidden ones follow.
const DFindTaxColumn dfindtaxColumns[] = {{"Numéro", 900}, {"*", 200},     {"Compte", 4000}, {"Réf.", 850},
                                           {"Date", 1000},  {"Objet", 3100}, {"Total", 975},   {"", 0},
                                           {"CLASSE", 0},   {"COMPTE", 0},   {"NCPT", 0}};

QString dfindtaxText(const platform::db::Recordset& rs, const char* field)
{
    return platform::CStr(GetField(rs, QString::fromLatin1(field))).trimmed();
}

} // namespace

DFindTax::DFindTax()
    : Window(QStringLiteral("DFindTax"))
    , Combo1(new QComboBox(this))
    , Text1(new QLineEdit(this))
    , Command1(new QPushButton(QStringLiteral("Chercher"), this))
    , Command2(new QPushButton(QStringLiteral("Nouvelle taxe..."), this))
    , Command3(new QPushButton(QStringLiteral("Annuler"), this))
    , SSDBGrid1(new QTableWidget(this))
    , GridCaption(new QLabel(this))
{
    Combo1->addItems({QStringLiteral("Intitulé ou numéro de taxe"), QStringLiteral("Objet de la taxe")});
    SSDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    SSDBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    SSDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SSDBGrid1->verticalHeader()->hide();
    SSDBGrid1->installEventFilter(this);
    Text1->installEventFilter(this);
    GridCaption->setAlignment(Qt::AlignCenter);
    auto* top = new QHBoxLayout;
    top->addWidget(Combo1);
    top->addWidget(Text1, 1);
    top->addWidget(Command1);
    top->addWidget(Command2);
    top->addWidget(Command3);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(GridCaption);
    layout->addWidget(SSDBGrid1, 1);
    resize(820, 420);
    connect(Command1, &QPushButton::clicked, this, [this] { command(QStringLiteral("FIND")); });
    connect(Command2, &QPushButton::clicked, this, [this] {
        res = QStringLiteral("-2");
        Hide();
    });
    connect(Command3, &QPushButton::clicked, this, [this] { Hide(); });
    connect(Combo1, qOverload<int>(&QComboBox::activated), this, [this] { Text1->setFocus(); });
    connect(SSDBGrid1, &QTableWidget::cellDoubleClicked, this, [this](int row) { ChooseRow(row); });
}

void DFindTax::OnLoad()
{
    ApplyFormLook(*this);
    SetCaption(QStringLiteral("Ouvrir une taxe existante :"));
    res = QStringLiteral("0");
    Combo1->setCurrentIndex(0);
}

void DFindTax::OnCommand(const QString& name, const QString&)
{
    if (name == u"INIT") {
        SSDBGrid1->clear();
        SSDBGrid1->setRowCount(0);
        SSDBGrid1->setColumnCount(int(std::size(dfindtaxColumns)));
        for (int column = 0; column < int(std::size(dfindtaxColumns)); ++column) {
            SSDBGrid1->setHorizontalHeaderItem(column, new QTableWidgetItem(QString::fromUtf8(dfindtaxColumns[column].caption)));
            const int width = dfindtaxColumns[column].width;
            SSDBGrid1->setColumnHidden(column, width == 0);
            if (width > 0)
                platform::ui::SetColumnWidthToFit(*SSDBGrid1, column, platform::ui::TwipsToPixelsX(width));
        }
    } else if (name == u"FIND") {
        find();
    }
}

void DFindTax::find()
{
    Text1->setText(Text1->text().trimmed());
    Text1->selectAll();
    if (Text1->text().isEmpty())
        return;
    FeeNoteSearchResult result = RunFeeNoteSearch(FeeNoteSearchFor(Text1->text(), Combo1->currentIndex()));
    GridCaption->setText(result.caption);
    SSDBGrid1->setRowCount(0);
    if (result.empty) {
        res = QStringLiteral("-1");
        return;
    }
    platform::db::Recordset& rs = result.rows;
    // The note's reference, named after its table when the account has one too.
    const char* reference = "REF";
    const platform::db::FieldCollection fields = rs.Fields();
    for (int field = 0; field < fields.Count(); ++field) {
        if (fields[field].Name() == u"TAXE.REF")
            reference = "TAXE.REF";
    }
    for (; !rs.Eof(); rs.MoveNext()) {
        const int row = SSDBGrid1->rowCount();
        SSDBGrid1->insertRow(row);
        const QString date = FeeDateFieldText(GetField(rs, QStringLiteral("DATE")));
        const QString cells[] = {dfindtaxText(rs, "NTAXE"),
                                 platform::Val(dfindtaxText(rs, "TERMINE")) == 1 ? QStringLiteral("T") : QString(),
                                 dfindtaxText(rs, "CLASSE") + u'-' + dfindtaxText(rs, "NCPT") + QStringLiteral("  ") +
                                     dfindtaxText(rs, "LIB"),
                                 dfindtaxText(rs, reference),
                                 date,
                                 dfindtaxText(rs, "OBJET"),
                                 FormatNum(rs.Value(u"TOTAL").number(), AmountFormat()),
                                 date,
                                 dfindtaxText(rs, "CLASSE"),
                                 dfindtaxText(rs, "LIB"),
                                 dfindtaxText(rs, "NCPT")};
        for (int column = 0; column < int(std::size(cells)); ++column)
            SSDBGrid1->setItem(row, column, new QTableWidgetItem(cells[column]));
        SSDBGrid1->item(row, 0)->setData(Qt::UserRole, dfindtaxText(rs, "TAXE.NUM"));
        SSDBGrid1->item(row, 0)->setTextAlignment(Qt::AlignCenter);
        SSDBGrid1->item(row, 1)->setTextAlignment(Qt::AlignCenter);
        SSDBGrid1->item(row, 6)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    SSDBGrid1->selectRow(0);
    SSDBGrid1->setFocus();
}

void DFindTax::ChooseRow(int row)
{
    const QTableWidgetItem* item = row >= 0 ? SSDBGrid1->item(row, 0) : nullptr;
    if (item == nullptr)
        return;
    res = item->data(Qt::UserRole).toString();
    Hide();
}

void DFindTax::QueryUnload(bool& cancel, platform::ui::UnloadMode mode)
{
    // The close box hides the dialog: the caller reads its answer.
    if (mode == platform::ui::UnloadMode::ControlMenu && isVisible()) {
        cancel = true;
        Hide();
    }
}

bool DFindTax::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (watched == Text1 && enter) {
            command(QStringLiteral("FIND"));
            return true;
        }
        if (watched == Text1 && key->key() == Qt::Key_Tab)
            return true;
        if (watched == Text1 && key->text().size() == 1 && key->text()[0].unicode() >= 32) {
            int code = key->text()[0].unicode();
            UCaseKeyIfPref(code);
            if (code != key->text()[0].unicode()) {
                Text1->insert(QString(QChar(code)));
                return true;
            }
        }
        if (watched == SSDBGrid1 && enter) {
            ChooseRow(SSDBGrid1->currentRow());
            return true;
        }
    }
    if (watched == Text1 && event->type() == QEvent::FocusIn) {
        SetStatusHelp(QStringLiteral("<*nom> recherche contenant le nom"));
        Text1->selectAll();
    }
    if (watched == Text1 && event->type() == QEvent::FocusOut)
        SetStatusHelp(QString());
    return Window::eventFilter(watched, event);
}

void DFindTax::Unloaded()
{
    SetStatusHelp(QString());
}

qint32 AskFeeNoteToOpen(QString& searched, bool newNoteEnabled)
{
    DFindTax dialog;
    dialog.Load();
    dialog.Command2->setEnabled(newNoteEnabled);
    dialog.command(QStringLiteral("INIT"));
    dialog.Show(platform::ui::ShowMode::Modal);
    const auto answer = static_cast<qint32>(platform::Val(dialog.res));
    searched = dialog.Text1->text();
    dialog.Unload();
    return answer;
}

} // namespace kvb
