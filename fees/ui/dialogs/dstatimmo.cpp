#include "fees/ui/dialogs/dstatimmo.h"

#include "core/ui/forms/windows/formlook.h"
#include "platform/ui/windows/forms.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace kvb {

namespace {

QListWidget* dstatimmoList(QWidget* parent, const QStringList& items)
{
    auto* list = new QListWidget(parent);
    list->addItems(items);
    return list;
}

bool dstatimmoIsEnter(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

} // namespace

DStatImmo::DStatImmo()
    : Window(QStringLiteral("DStatImmo")),
      Text1_0(new QLineEdit(this)),
      Command1(new QPushButton(QStringLiteral("Ok"), this))
{
    SetCaption(QStringLiteral("Statistique"));
    const struct {
        int index;
        const char* caption;
    } labels[] = {{0, "Code tarif"}, {1, "Numéro du tarif"}, {4, "Catégorie"}, {5, "Négociation"}, {6, "Etat"}};
    for (const auto& label : labels)
        Label1.Add(label.index, new QLabel(QString::fromUtf8(label.caption), this));
    List1.Add(0, dstatimmoList(this, StatTariffItems()));
    List1.Add(1, dstatimmoList(this, StatNeufItems()));
    List1.Add(2, dstatimmoList(this, StatNegoItems()));
    List1.Add(3, dstatimmoList(this, StatTypeItems()));

    auto* layout = new QGridLayout(this);
    layout->addWidget(&Label1[1], 0, 0);
    layout->addWidget(&List1[0], 1, 0, 3, 1);
    layout->addWidget(&Label1[6], 0, 1);
    layout->addWidget(&List1[1], 1, 1);
    layout->addWidget(&Label1[5], 0, 2);
    layout->addWidget(&List1[2], 1, 2);
    layout->addWidget(&Label1[4], 0, 3);
    layout->addWidget(&List1[3], 1, 3);
    layout->addWidget(&Label1[0], 2, 1);
    layout->addWidget(Text1_0, 2, 2);
    layout->addWidget(Command1, 3, 3);

    for (int i = 0; i <= 3; ++i) {
        connect(&List1[i], &QListWidget::currentRowChanged, this, [this, i] { List1_Click(i); });
        List1[i].installEventFilter(this);
    }
    Text1_0->installEventFilter(this);
    Command1->installEventFilter(this);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    for (int i = 1; i <= 3; ++i)
        List1[i].setCurrentRow(0);
    List1_Click(0);
}

void DStatImmo::OnLoad()
{
    ApplyFormLook(*this);
}

void DStatImmo::List1_Click(int index)
{
    if (index != 0)
        return;
    const int item = List1[0].currentRow();
    const bool sale = StatItemIsSale(item);
    for (int i = 1; i <= 3; ++i)
        List1[i].setEnabled(sale);
    if (item >= 0)
        Text1_0->setText(StatItemNumber(StatTariffItems()[item]));
    const bool other = item == kStatOtherItem;
    Text1_0->setEnabled(other);
    if (other) {
        setTabOrder(Text1_0, &List1[0]);
        Text1_0->selectAll();
        if (isVisible())
            Text1_0->setFocus();
    }
}

void DStatImmo::Command1_Click()
{
    if (!IsStatCodeAccepted(Text1_0->text()))
        return;
    accepted = true;
    Hide();
}

void DStatImmo::showEvent(QShowEvent* event)
{
    Window::showEvent(event);
    if (List1[0].currentRow() == kStatOtherItem)
        Text1_0->setFocus();
    else
        List1[0].setFocus();
}

bool DStatImmo::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return Window::eventFilter(watched, event);
    auto& key = static_cast<QKeyEvent&>(*event);
    if (watched == Text1_0 && dstatimmoIsEnter(key)) {
        Command1_Click();
        return true;
    }
    // From "Ok", Tab goes back to the first list, Shift+Tab to the last one when it is open.
    if (watched == Command1 && (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab)) {
        const bool toLast = key.key() == Qt::Key_Backtab && List1[3].isEnabled();
        List1[toLast ? 3 : 0].setFocus();
        return true;
    }
    for (int i = 0; i <= 3; ++i) {
        if (watched != &List1[i])
            continue;
        const bool back = key.key() == Qt::Key_Backtab;
        if (!back && !dstatimmoIsEnter(key) && key.key() != Qt::Key_Tab)
            return false;
        if (back) {
            // Back to the previous list when it is open, from the first list to "Ok".
            if (i == 0)
                Command1->setFocus();
            else
                List1[i - 1].setFocus();
            return true;
        }
        // Forward to the next list, or to "Ok" after the last one or before a closed one.
        if (i < 3 && List1[i + 1].isEnabled())
            List1[i + 1].setFocus();
        else
            Command1->setFocus();
        return true;
    }
    return Window::eventFilter(watched, event);
}

QString AskTaxeStatCode(StatCodeLine* line)
{
    auto& dialog = platform::ui::DefaultForm<DStatImmo>();
    dialog.Load();
    QString caption = QStringLiteral("Statistique : ");
    if (line == nullptr) {
        for (int i = 4; i <= 6; ++i)
            dialog.Label1[i].hide();
        for (int i = 1; i <= 3; ++i)
            dialog.List1[i].hide();
    } else {
        caption += u'"' + line->nature + u'"';
        const StatPreselection preselection = PreselectStatItem(line->tarif);
        dialog.List1[0].setCurrentRow(preselection.index);
        if (!preselection.codeText.isEmpty())
            dialog.Text1_0->setText(preselection.codeText);
        dialog.List1[1].setCurrentRow(StatNeufIndex(line->codes.neuf));
        dialog.List1[2].setCurrentRow(StatNegoIndex(line->codes.nego));
        const int type = StatTypeIndex(line->codes.type);
        if (type >= 0)
            dialog.List1[3].setCurrentRow(type);
    }
    dialog.SetCaption(caption);
    dialog.Show(platform::ui::ShowMode::Modal);
    DStatImmo* shown = platform::ui::FindForm<DStatImmo>();
    // Closed from its title bar: as "Annuler", the line keeps its code.
    if (shown == nullptr)
        return QString();
    QString code;
    if (shown->accepted) {
        const QString number = StatCodeNumber(shown->Text1_0->text());
        code = QStringLiteral("TI/") + number;
        if (line != nullptr) {
            line->tarif = number;
            line->codes = StatCodesFromIndexes(shown->List1[1].currentRow(), shown->List1[2].currentRow(),
                                               shown->List1[3].currentRow());
        }
    }
    shown->Unload();
    return code;
}

} // namespace kvb
