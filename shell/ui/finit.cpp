#include "shell/ui/finit.h"

#include "core/ui/forms/windows/formlook.h"
#include "core/settings/globalsettings.h"
#include "core/settings/programidentity.h"
#include "platform/uiservices/doevents.h"
#include "platform/vb/format/format.h"
#include "shell/startup/startupstate.h"

#include <QLabel>
#include <QProgressBar>

namespace kvb {

FInit::FInit()
    : Window(QStringLiteral("FInit"))
    , Label2(new QLabel(this))
    , Label3(new QLabel(this))
    , Gauge1(new QProgressBar(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    for (int i = 0; i < 3; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("Label1"));
        Label1.Add(i, label);
    }
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3->setObjectName(QStringLiteral("Label3"));
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setTextVisible(false);
    connect(Gauge1, &QProgressBar::valueChanged, this, &FInit::Gauge1_Change);
}

void FInit::OnLoad()
{
    ApplyFormLook(*this);
    const GlobalSettings& settings = Settings();
    Label1[0].setText(ProgramVersionText + QLatin1Char(' '));
    Label1[1].setText(ShortReleaseText() + QLatin1Char(' '));
    Label1[2].setText(settings.ProgramTitle + QLatin1Char(' '));
    Label3->setText(settings.ProgramTitle2);
    Label3->setVisible(!settings.RentEdition);
}

void FInit::Gauge1_Change()
{
    if (Gauge1->maximum() == 0)
        return;
    Label2->setText(platform::Format(static_cast<double>(Gauge1->value()) / Gauge1->maximum(), QStringLiteral("### %")));
    platform::ui::DoEvents();
}

} // namespace kvb
