#include "reconciliation/ui/archivelistwindow.h"

#include "core/records/prefs/prefs.h"
#include "core/ui/forms/windows/formlook.h"
#include "platform/ui/controls/columnfit.h"
#include "reconciliation/archive/archivelist.h"

#include <QComboBox>
#include <QGridLayout>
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

constexpr Pref archivewindowStorageStart = Pref(218);

} // namespace

ArchiveListWindow::ArchiveListWindow(const QString& name, const QList<ArchiveGridColumn>& columns, const QStringList& buttons)
    : platform::ui::Window(name), columns_(columns)
{
    auto* layout = new QVBoxLayout(this);
    auto* filters = new QGridLayout;
    Combo1 = new QComboBox(this);
    filters->addWidget(Combo1, 0, 0, 1, 4);
    const QString labels[] = {QStringLiteral("Relevés du"), QStringLiteral("au")};
    const QString tags[] = {QStringLiteral("DTDEB"), QStringLiteral("DTFIN")};
    for (int i = 0; i < 2; ++i) {
        filters->addWidget(new QLabel(labels[i], this), 1, 2 * i);
        auto* edit = new QLineEdit(this);
        edit->setProperty("tag", tags[i]);
        Text1.Add(i, edit);
        filters->addWidget(edit, 1, 2 * i + 1);
        edit->installEventFilter(this);
    }
    layout->addLayout(filters);
    SSDBGrid1Caption = new QLabel(this);
    layout->addWidget(SSDBGrid1Caption);
    SSDBGrid1 = new QTableWidget(0, int(columns_.size()), this);
    SSDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    SSDBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    SSDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SSDBGrid1->verticalHeader()->hide();
    for (int column = 0; column < columns_.size(); ++column) {
        SSDBGrid1->setHorizontalHeaderItem(column, new QTableWidgetItem(QString::fromUtf8(columns_.at(column).caption)));
        platform::ui::SetColumnWidthToFit(*SSDBGrid1, column, columns_.at(column).twips / 15);
    }
    layout->addWidget(SSDBGrid1, 1);
    auto* row = new QHBoxLayout;
    for (int i = 0; i < buttons.size(); ++i) {
        auto* button = new QPushButton(buttons.at(i), this);
        Command1.Add(i, button);
        row->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    layout->addLayout(row);
    connect(Combo1, &QComboBox::activated, this, [this] { LoadList(); });
    connect(SSDBGrid1, &QTableWidget::cellClicked, this, [this, count = int(buttons.size())] {
        for (int i = 0; i < count; ++i) {
            if (i != 1)
                Command1[i].setEnabled(SSDBGrid1->rowCount() > 0);
        }
    });
    connect(SSDBGrid1, &QTableWidget::cellDoubleClicked, this, [this] {
        if (SSDBGrid1->rowCount() > 0)
            Command1_Click(0);
    });
}

void ArchiveListWindow::OnLoad()
{
    ApplyFormLook(*this);
    resize(8200 / 15, 6050 / 15);
    Text1[0].setText(ReadPref(archivewindowStorageStart));
    Text1[1].setText(ReadPref(Pref::DateComptable));
    Combo1->clear();
    Combo1->addItems(ArchiveJournalItems());
    Combo1->setCurrentIndex(0);
    LoadList();
}

void ArchiveListWindow::ShowRows(const QList<QStringList>& rows, const QString& emptyCaption, const QString& caption)
{
    SSDBGrid1->setUpdatesEnabled(false);
    SSDBGrid1->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        for (int column = 0; column < columns_.size() && column < rows.at(r).size(); ++column) {
            auto* item = new QTableWidgetItem(rows.at(r).at(column));
            item->setTextAlignment(columns_.at(column).alignment);
            SSDBGrid1->setItem(r, column, item);
        }
    }
    SSDBGrid1Caption->setText(rows.isEmpty() ? emptyCaption : caption);
    for (int i = 0; i < Command1.Count(); ++i)
        Command1[i].setEnabled(i == 1 && !rows.isEmpty());
    SSDBGrid1->setUpdatesEnabled(true);
}

int ArchiveListWindow::CurrentRow() const
{
    return SSDBGrid1->currentRow();
}

QString ArchiveListWindow::ListSubtitle() const
{
    return ArchiveListSubtitle(Combo1->currentText(), Text1[0].text(), Text1[1].text());
}

bool ArchiveListWindow::ValidControl(QLineEdit* control)
{
    control->setText(ArchiveDateFieldChecked(control->text()));
    return true;
}

bool ArchiveListWindow::eventFilter(QObject* watched, QEvent* event)
{
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit != nullptr && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab) {
            ValidControl(edit);
            focusNextChild();
            return true;
        }
    }
    if (edit != nullptr && event->type() == QEvent::FocusOut)
        LoadList();
    return platform::ui::Window::eventFilter(watched, event);
}

} // namespace kvb
