#include "fees/ui/dialogs/dajouttaxe2.h"

#include "core/settings/uppercaseentry.h"
#include "core/ui/forms/controls/boxroom.h"
#include "core/ui/forms/windows/formlook.h"
#include "platform/uiservices/twips.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kvb {

DAjoutTaxe2::DAjoutTaxe2()
    : Window(QStringLiteral("DAjoutTaxe2"))
    , Res(new QLabel(this))
{
    SetCaption(QStringLiteral("Ajouter dans la taxe"));
    auto* frame = new QGroupBox(QStringLiteral("Nouvelle ligne"), this);
    auto* fields = new QVBoxLayout(frame);
    auto* labelRow = new QHBoxLayout;
    labelRow->addWidget(new QLabel(QStringLiteral("Libellé"), frame));
    Text1_1.setParent(frame);
    labelRow->addWidget(&Text1_1, 1);
    fields->addLayout(labelRow);
    Option1[0] = new QRadioButton(QStringLiteral("Versé au trésor"), frame);
    Option1[1] = new QRadioButton(QStringLiteral("Débours"), frame);
    Option1[1]->setChecked(true);
    fields->addWidget(Option1[1]);
    fields->addWidget(Option1[0]);

    auto* buttons = new QHBoxLayout;
    const char* const captions[] = {"Ok", "Annuler"};
    for (int i = 0; i < 2; ++i) {
        Command1[std::size_t(i)] = new QPushButton(QString::fromUtf8(captions[i]), this);
        buttons->addWidget(Command1[std::size_t(i)]);
        connect(Command1[std::size_t(i)], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    Res->hide();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);
    setTabOrder(&Text1_1, Option1[1]);
    connect(&Text1_1, &QLineEdit::textEdited, this, [this] { KeepTextWithinBox(Text1_1); });
    resize(platform::ui::TwipsToPixelsX(5400), platform::ui::TwipsToPixelsY(2200));
}

void DAjoutTaxe2::OnLoad()
{
    ApplyFormLook(*this);
    Text1_1.installEventFilter(this);
}

void DAjoutTaxe2::showEvent(QShowEvent* event)
{
    Window::showEvent(event);
    Text1_1.setFocus();
}

void DAjoutTaxe2::QueryUnload(bool& cancel, platform::ui::UnloadMode mode)
{
    // The close box leaves the caller's data as Annuler does.
    if (mode == platform::ui::UnloadMode::ControlMenu) {
        cancel = true;
        Command1_Click(1);
    }
}

void DAjoutTaxe2::Command1_Click(int index)
{
    if (index == 0 && Text1_1.text().trimmed().isEmpty()) {
        Text1_1.setFocus();
        return;
    }
    Res->setText(index == 0 ? QStringLiteral("0") : QStringLiteral("1"));
    Hide();
}

bool DAjoutTaxe2::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &Text1_1 && event->type() == QEvent::KeyPress) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        switch (key.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Tab:
            if (!Text1_1.text().trimmed().isEmpty())
                Command1[0]->setFocus();
            return true;
        case Qt::Key_Backtab:
        case Qt::Key_Escape:
            return true;
        default:
            break;
        }
        const QString typed = key.text();
        if (typed.size() == 1 && typed.at(0).isLetter() && UpperCaseEntry() && typed != typed.toUpper()) {
            Text1_1.insert(typed.toUpper());
            KeepTextWithinBox(Text1_1);
            return true;
        }
    }
    return Window::eventFilter(watched, event);
}

bool AskAddToFee(const QString& movementLabel, AddToFeeAnswer& answer)
{
    DAjoutTaxe2 dialog;
    dialog.Load();
    dialog.Text1_1.setText(movementLabel.left(26));
    dialog.Text1_1.selectAll();
    dialog.Show(platform::ui::ShowMode::Modal);
    const bool ok = dialog.Res->text() == QLatin1String("0");
    if (ok)
        answer = {dialog.Text1_1.text(), dialog.Option1[0]->isChecked()};
    dialog.Unload();
    return ok;
}

} // namespace kvb
