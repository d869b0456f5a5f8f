#include "shell/ui/dialogs/dalerterouge.h"

#include "core/ui/forms/windows/formlook.h"
#include "platform/uiservices/twips.h"
#include "print/job/format/printjobwrap.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace kvb {

namespace {

constexpr int dalerterougeWidth = 7200;
constexpr int dalerterougeMessageHeight = 900; // five lines of 180 twips

} // namespace

DAlerteRouge::DAlerteRouge()
    : Window(QStringLiteral("DAlerteRouge")), lblTitre(new QLabel(this)), lblMes(new QLabel(this))
{
    lblTitre->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    lblMes->setWordWrap(true);
    lblMes->setFixedWidth(platform::ui::TwipsToPixelsX(dalerterougeWidth));
    lblMes->setMinimumHeight(platform::ui::TwipsToPixelsY(dalerterougeMessageHeight));
    auto* layout = new QGridLayout(this);
    layout->addWidget(lblTitre, 0, 0, 1, 2);
    layout->addWidget(lblMes, 1, 0, 1, 2);
    const QString captions[] = {QStringLiteral("J'ai bien lu, bien compris, et je continue !"), QStringLiteral("Annuler")};
    for (int index : {0, 1}) {
        auto* button = new QPushButton(captions[index], this);
        Command1.Add(index, button);
        layout->addWidget(button, 2, index);
        connect(button, &QPushButton::clicked, this, [this, index] {
            retVal = index == 0 ? 6 : 7;
            Hide();
        });
    }
    setWindowTitle(QStringLiteral("Attention"));
}

void DAlerteRouge::OnLoad()
{
    ApplyFormLook(*this);
    lblTitre->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
}

void DAlerteRouge::SetTexts(const QString& title, const QString& message)
{
    Load();
    lblTitre->setText(title);
    lblMes->setText(message);
}

int DAlerteRouge::MessageLines() const
{
    QString wrapped;
    return WrapPrintText(lblMes->text(), wrapped, dalerterougeWidth / 15, true);
}

void DAlerteRouge::Grow(int twips)
{
    lblMes->setMinimumHeight(lblMes->minimumHeight() + platform::ui::TwipsToPixelsY(twips));
    adjustSize();
}

void DAlerteRouge::SetFirstButtonCaption(const QString& caption)
{
    Command1[0].setText(caption);
}

int DAlerteRouge::ShowModal()
{
    retVal = 7;
    Show(platform::ui::ShowMode::Modal);
    return retVal;
}

void DAlerteRouge::QueryUnload(bool& cancel, platform::ui::UnloadMode mode)
{
    if (mode != platform::ui::UnloadMode::ControlMenu)
        return;
    cancel = true;
    retVal = 7;
    Hide();
}

} // namespace kvb
