#include "fees/ui/dialogs/dtaxer.h"

#include "core/amounts/amounts.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "core/ui/forms/windows/formlook.h"
#include "core/ui/forms/controls/commandrow.h"
#include "platform/ui/windows/forms.h"
#include "platform/vb/variant/conversions.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kvb {

DTaxeR::DTaxeR()
    : Window(QStringLiteral("DTaxeR")),
      Check1(new QCheckBox(QStringLiteral("Remise partielle des émoluments proportionnels"), this)),
      res(new QLabel(QStringLiteral("1"), this))
{
    SetCaption(QStringLiteral("Remise d'émoluments"));
    auto* layout = new QVBoxLayout(this);
    auto* boxes = new QFormLayout;
    const char* const captions[] = {"Montant des émoluments fixes", "Montant des émoluments proportionnels",
                                    "Montant des honoraires"};
    for (int i = 0; i < 3; ++i) {
        Text1.Add(i, new QLineEdit(this));
        Text1[i].setAlignment(Qt::AlignRight);
        Text1[i].installEventFilter(this);
        boxes->addRow(QString::fromUtf8(captions[i]), &Text1[i]);
    }
    layout->addLayout(boxes);
    const char* const options[] = {"Client 'normal'", "Proche parent ou collaborateur"};
    for (int i = 0; i < 2; ++i) {
        Option1.Add(i, new QRadioButton(QString::fromUtf8(options[i]), this));
        layout->addWidget(&Option1[i]);
        // A chosen option leaves the Tab order.
        connect(&Option1[i], &QRadioButton::clicked, this, [this, i] { Option1[i].setFocusPolicy(Qt::ClickFocus); });
    }
    layout->addWidget(Check1);
    layout->addLayout(CommandRow(*this, Command1, {"Générer", "Annuler"}, [this](int i) { Command1_Click(i); }));
    res->hide();
}

void DTaxeR::OnLoad()
{
    ApplyFormLook(*this);
}

void DTaxeR::formatBox(int index)
{
    Text1[index].setText(FormatNum(ParseMt(Text1[index].text()), AmountFormat()));
}

void DTaxeR::Command1_Click(int index)
{
    if (index == 0) {
        formatBox(0);
        formatBox(1);
    }
    res->setText(QString::number(index));
    Hide();
}

bool DTaxeR::eventFilter(QObject* watched, QEvent* event)
{
    for (int i = 0; i < 3; ++i) {
        if (watched != &Text1[i])
            continue;
        if (event->type() == QEvent::FocusOut) {
            formatBox(i);
            return false;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        auto& key = static_cast<QKeyEvent&>(*event);
        const bool forward = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || key.key() == Qt::Key_Tab;
        const bool back = key.key() == Qt::Key_Backtab || key.key() == Qt::Key_Escape;
        if (!forward && !back)
            return false;
        formatBox(i);
        int next = i + (forward ? 1 : -1);
        while (next >= 0 && next < 3 && !Text1[next].isEnabled())
            next += forward ? 1 : -1;
        if (next >= 3)
            Command1[0].setFocus();
        else if (next >= 0)
            Text1[next].setFocus();
        return true;
    }
    return Window::eventFilter(watched, event);
}

OldReductionAnswer AskOldReductions(double fixed, double proportional, double fees)
{
    auto& dialog = platform::ui::DefaultForm<DTaxeR>();
    dialog.Load();
    const bool feesAllowed = platform::Val(ReadPref(Pref::TaxeInterdireRemiseHonoraires)) == 0;
    dialog.Text1[0].setText(FormatNum(fixed, AmountFormat()));
    dialog.Text1[1].setText(FormatNum(proportional, AmountFormat()));
    dialog.Text1[2].setText(feesAllowed ? FormatNum(fees, AmountFormat()) : QString());
    dialog.Text1[2].setEnabled(feesAllowed);
    dialog.Option1[0].setChecked(true);
    dialog.Text1[0].setFocus();
    dialog.Show(platform::ui::ShowMode::Modal);
    OldReductionAnswer answer;
    DTaxeR* shown = platform::ui::FindForm<DTaxeR>();
    if (shown == nullptr)
        return answer;
    answer.generate = shown->res->text() == QStringLiteral("0");
    answer.templateName = shown->Option1[0].isChecked() ? QStringLiteral("REMCLI") : QStringLiteral("REMCOL");
    answer.fixed = ParseMt(shown->Text1[0].text());
    answer.proportional = ParseMt(shown->Text1[1].text());
    answer.fees = ParseMt(shown->Text1[2].text());
    answer.partialProportional = shown->Check1->isChecked();
    shown->Unload();
    return answer;
}

} // namespace kvb
