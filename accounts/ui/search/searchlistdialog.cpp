/*
 * Holds the search cycle shared by the small list dialogs: the text box goes to the derived
 * class's Query, the records fill the grid, and the row chosen ends up in res as text. Each row's
 * NUM is kept as user data on its first cell, where ResultNum finds it. Answer sets res and hides
 * the window without unloading it, so the caller can still read res and the rows after a modal
 * Show. Keys pressed in the box are handled by the event filter, those in the grid by
 * keyPressEvent.
 */
#include "accounts/ui/search/searchlistdialog.h"

#include "accounts/records/rowvalues.h"
#include "core/settings/uppercaseentry.h"
#include "core/ui/forms/menus/statushelp.h"
#include "core/ui/forms/windows/formlook.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace kvb {

SearchListDialog::SearchListDialog(const QString& name, const QString& caption, std::vector<Column> columns, QWidget* parent)
    : Window(name, parent),
      Text1(new QLineEdit(this)),
      SSDBGrid1(new QTableWidget(this)),
      Command1(new QPushButton(QStringLiteral("Chercher"), this)),
      Command2(new QPushButton(QStringLiteral("Nouveau..."), this)),
      Command3(new QPushButton(QStringLiteral("Annuler"), this)),
      columns_(std::move(columns))
{
    SetCaption(caption);
    Text1->setObjectName(QStringLiteral("Text1"));
    SSDBGrid1->setObjectName(QStringLiteral("SSDBGrid1"));
    SSDBGrid1->setColumnCount(int(columns_.size()));
    QStringList headers;
    for (const Column& column : columns_)
        headers.append(QString::fromUtf8(column.caption));
    SSDBGrid1->setHorizontalHeaderLabels(headers);
    SSDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SSDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    SSDBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    SSDBGrid1->verticalHeader()->hide();
    SSDBGrid1->horizontalHeader()->setStretchLastSection(true);
    Command1->setDefault(true);
    // Without this filter the box would lose its status help, its Enter and Tab handling and its
    // upper-casing.
    Text1->installEventFilter(this);

    auto* top = new QHBoxLayout;
    top->addWidget(Text1, 1);
    top->addWidget(Command1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command2);
    buttons->addWidget(Command3);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(SSDBGrid1, 1);
    layout->addLayout(buttons);

    connect(Command1, &QPushButton::clicked, this, [this] { Search(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Answer(QStringLiteral("-2")); });
    connect(Command3, &QPushButton::clicked, this, [this] { Hide(); });
    connect(SSDBGrid1, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { ChooseRow(row); });
}

void SearchListDialog::OnLoad()
{
    ApplyFormLook(*this);
    resize(640, 420);
}

void SearchListDialog::OnCommand(const QString& name, const QString& argument)
{
    // A command that carries an argument is ignored here, even when it is named INIT or FIND.
    if (!argument.isEmpty())
        return;
    if (name == QLatin1String("INIT")) {
        res = QStringLiteral("-1");
        SSDBGrid1->setRowCount(0);
    } else if (name == QLatin1String("FIND")) {
        // The base search leaves res as it is, so an earlier answer stays until INIT or a new
        // answer replaces it.
        Search();
    }
}

void SearchListDialog::Search()
{
    platform::db::Recordset rs = Query(Text1->text());
    // The old rows go only once the new result is there. An empty result leaves an empty grid with
    // nothing selected.
    SSDBGrid1->setRowCount(0);
    for (int row = 0; !rs.Eof(); rs.MoveNext(), ++row) {
        SSDBGrid1->insertRow(row);
        for (int col = 0; col < int(columns_.size()); ++col)
            SSDBGrid1->setItem(row, col, new QTableWidgetItem(CellText(rs, col)));
        // The NUM travels on the cell of column 0, so a dialog needs at least one column, and a
        // cell put there later must carry the NUM again.
        SSDBGrid1->item(row, 0)->setData(Qt::UserRole, qint32(RowNumber(rs, "NUM")));
    }
    rs.Close();
    if (SSDBGrid1->rowCount() > 0)
        SSDBGrid1->selectRow(0);
}

QString SearchListDialog::CellText(const platform::db::Recordset& rs, int col) const
{
    return RowText(rs, columns_[std::size_t(col)].field);
}

qint32 SearchListDialog::ResultNum(int row) const
{
    const QTableWidgetItem* item = SSDBGrid1->item(row, 0);
    // A row outside the grid has no item and gives 0.
    return item != nullptr ? item->data(Qt::UserRole).toInt() : 0;
}

void SearchListDialog::ChooseRow(int row)
{
    // The grid's current row is -1 when there is none; the range test then leaves the dialog open
    // with no answer.
    if (row >= 0 && row < ResultCount())
        Answer(QString::number(ResultNum(row)));
}

void SearchListDialog::keyPressEvent(QKeyEvent* event)
{
    // Enter chooses a row only while the grid has the focus; elsewhere it goes on to Window.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && SSDBGrid1->hasFocus()) {
        ChooseRow(SSDBGrid1->currentRow());
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        Answer(QStringLiteral("0"));
        return;
    }
    Window::keyPressEvent(event);
}

void SearchListDialog::Answer(const QString& value)
{
    res = value;
    Hide();
}

void SearchListDialog::Unloaded()
{
    // The box may still have the focus when the window goes, so its help is cleared here too.
    SetStatusHelp(QString());
}

void SearchListDialog::showEvent(QShowEvent* event)
{
    Window::showEvent(event);
    // Rows found for a blank text, such as a whole list, leave the focus in the box so that the
    // user can type at once.
    if (ResultCount() > 0 && !Text1->text().trimmed().isEmpty())
        SSDBGrid1->setFocus();
    else
        Text1->setFocus();
}

bool SearchListDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Text1) {
        if (event->type() == QEvent::FocusIn) {
            SetStatusHelp(SearchBoxHelp());
            Text1->selectAll();
        } else if (event->type() == QEvent::FocusOut) {
            SetStatusHelp(QString());
        } else if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                SearchBoxEntered();
                // Returning true stops the key here, so one Enter does not search a second time
                // through the default button.
                return true;
            }
            if (key->key() == Qt::Key_Tab)
                return true;
            // Only keys that yield exactly one character are candidates for upper-casing; arrows
            // and the like yield none.
            if (key->text().size() == 1) {
                int typed = key->text().at(0).unicode();
                UCaseKeyIfPref(typed);
                if (typed != key->text().at(0).unicode()) {
                    // A typed "a" turned into "A" is inserted by hand, replacing any selected
                    // text, and the original key is swallowed; otherwise both letters would
                    // appear.
                    Text1->insert(QString(QChar(typed)));
                    return true;
                }
            }
        }
    }
    return Window::eventFilter(watched, event);
}

} // namespace kvb
