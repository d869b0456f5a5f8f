#include "shell/ui/users/dmodifparam.h"

#include "core/ui/forms/windows/formlook.h"
#include "core/ui/forms/keyboard/typedfields.h"
#include "platform/uiservices/twips.h"
#include "print/job/printjob.h"
#include "print/output/dispatch.h"
#include "shell/ui/login/userwinplace.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace kvb {

DModifParam::DModifParam()
    : Window(QStringLiteral("DModifParam"))
    , List1(new QListWidget(this))
    , Text2(new QPlainTextEdit(this))
{
    setWindowTitle(QStringLiteral("Suivi des modifications des paramètres et données comptables"));
    setFixedSize(platform::ui::TwipsToPixelsX(10000), platform::ui::TwipsToPixelsY(7300));
    auto* kinds = new QLabel(QStringLiteral("Type d'opération :"), this);
    PlaceInTwips(*kinds, 120, 120, 4500, 260);
    PlaceInTwips(*List1, 120, 400, 4800, 3600);
    List1->setSelectionMode(QAbstractItemView::MultiSelection);
    for (int kind = 0; kind < AuditKindCount; ++kind)
        List1->addItem(AuditKindLabel(kind));

    const char* const captions[] = {"Intitulé", "Auteur", "Date - A partir du"};
    for (int i = 0; i < 3; ++i) {
        auto* box = new QCheckBox(QString::fromUtf8(captions[i]), this);
        PlaceInTwips(*box, 5160, 400 + i * 420, 2100, 300);
        Check1.Add(i, box);
        connect(box, &QCheckBox::toggled, this, [this, i] { Check1_Click(i); });
    }
    for (int i = 0; i < 4; ++i) {
        auto* field = new QLineEdit(this);
        Text1.Add(i, field);
        UpperCaseTyping(*field);
    }
    Text1[0].setMaxLength(3);
    PlaceInTwips(Text1[3], 7300, 370, 2500, 315);
    PlaceInTwips(Text1[0], 7300, 790, 800, 315);
    PlaceInTwips(Text1[1], 7300, 1210, 1200, 315);
    auto* until = new QLabel(QStringLiteral("Jusqu'au"), this);
    PlaceInTwips(*until, 5400, 1650, 1500, 260);
    PlaceInTwips(Text1[2], 7300, 1630, 1200, 315);
    for (int i : {1, 2}) {
        connect(&Text1[i], &QLineEdit::editingFinished, this, [this, i] {
            QString message;
            ValidControl(i, message);
        });
    }

    auto* found = new QLabel(QStringLiteral("Opérations trouvées"), this);
    PlaceInTwips(*found, 120, 4100, 4500, 260);
    PlaceInTwips(*Text2, 120, 4380, 9760, 2200);
    Text2->setReadOnly(true);

    const char* const buttons[] = {"Chercher", "Fermer", "Détailler"};
    for (int i = 0; i < 3; ++i) {
        auto* button = new QPushButton(QString::fromUtf8(buttons[i]), this);
        PlaceInTwips(*button, 5160 + (i == 1 ? 2 : i == 2 ? 1 : 0) * 1600, 6720, 1500, 375);
        Command1.Add(i, button);
        connect(button, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
}

void DModifParam::OnLoad()
{
    ApplyFormLook(*this);
    List1->selectAll();
    List1->setCurrentItem(nullptr, QItemSelectionModel::NoUpdate);
    for (int i = 0; i < 3; ++i) {
        Check1[i].setChecked(false);
        Check1_Click(i);
    }
}

void DModifParam::Check1_Click(int index)
{
    const bool on = Check1[index].isChecked();
    const QList<int> fields = index == 0 ? QList<int>{3} : index == 1 ? QList<int>{0} : QList<int>{1, 2};
    for (int field : fields) {
        Text1[field].setEnabled(on);
        if (!on)
            Text1[field].clear();
    }
    if (on)
        Text1[fields.first()].setFocus();
}

bool DModifParam::ValidControl(int index, QString& message)
{
    message.clear();
    if (index == 1 || index == 2) {
        EmptyUnlessDateInExercice(Text1[index]);
    }
    return true;
}

QString DModifParam::search(bool print)
{
    AuditKinds kinds{};
    for (int kind = 0; kind < AuditKindCount; ++kind)
        kinds[kind] = List1->item(kind)->isSelected();
    return PrintAuditModifs(print, Text1[1].text(), Text1[2].text(), Text1[0].text(), Text1[3].text(), kinds);
}

void DModifParam::Command1_Click(int index)
{
    switch (index) {
    case 0:
        Text2->setPlainText(search(false));
        break;
    case 1:
        Unload();
        break;
    case 2:
        OpenPrintJob(QStringLiteral("Suivi des paramètres"));
        Text2->setPlainText(search(true));
        ClosePrintJob();
        DispatchPrintJob(true, 1, true, 0, 0);
        break;
    default:
        break;
    }
}

void DModifParam::QueryUnload(bool& cancel, platform::ui::UnloadMode mode)
{
    // The close box only hides the window: the menu that waits for it unloads it.
    if (mode == platform::ui::UnloadMode::ControlMenu) {
        cancel = true;
        Hide();
    }
}

} // namespace kvb
