#include "entry/ui/autoentries/navautoentrywindow.h"

#include "core/ui/forms/keyboard/navkeywiring.h"
#include "core/ui/forms/controls/saisieincorrecte.h"

namespace kvb {

NavAutoEntryWindow::NavAutoEntryWindow(const QString& name, FSaisie& entry, QWidget* parent)
    : AutoEntryWindow(name, entry, parent), wiring_(new NavKeyWiring(*this, this))
{
}

QLineEdit* NavAutoEntryWindow::addField(int index, QWidget* parent, int maxLength)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QStringLiteral("Text1(%1)").arg(index));
    box->setMaxLength(maxLength);
    box->installEventFilter(wiring_);
    Text1.Add(index, box);
    return box;
}

bool NavAutoEntryWindow::ValidControl(QString& prompt, QWidget& control)
{
    for (int i = Text1.LBound(); i < Text1.LBound() + Text1.Count(); ++i) {
        if (Text1.Find(i) == &control)
            return validField(i, prompt);
    }
    return true;
}

bool NavAutoEntryWindow::Valid(int index)
{
    QString prompt;
    const bool valid = validField(index, prompt);
    if (!prompt.isEmpty())
        MsgSaisieIncorrecteEcr(prompt);
    return valid;
}

} // namespace kvb
