#include "shell/ui/frmbackground.h"

#include "core/ui/forms/windows/formlook.h"
#include "core/settings/globalsettings.h"
#include "core/settings/programidentity.h"
#include "platform/uiservices/twips.h"
#include "shell/startup/startupstate.h"

#include <QLabel>

namespace kvb {

frmBackground::frmBackground()
    : Window(QStringLiteral("frmBackground"))
    , Image1(new QLabel(this))
    , Label1(new QLabel(this))
    , lblRelease(new QLabel(this))
{
    Image1->setObjectName(QStringLiteral("Image1"));
    Label1->setObjectName(QStringLiteral("Label1"));
    lblRelease->setObjectName(QStringLiteral("lblRelease"));
    SetCaption(QStringLiteral("Bureau"));
}

QString frmBackground::TitleText()
{
    QString version = ProgramVersionText;
    if (version.startsWith(QStringLiteral("Version ")))
        version = version.mid(8);
    return Settings().ProgramTitle2 + QLatin1Char(' ') + version;
}

void frmBackground::OnLoad()
{
    ApplyFormLook(*this);
    Label1->setText(TitleText());
    Label1->adjustSize();
    lblRelease->setText(ShortReleaseText());
    lblRelease->adjustSize();
}

// The release stays in the top right corner, 100 twips from both edges.
void frmBackground::resizeEvent(QResizeEvent* event)
{
    Window::resizeEvent(event);
    lblRelease->hide();
    lblRelease->move(width() - lblRelease->width() - platform::ui::TwipsToPixelsX(100), platform::ui::TwipsToPixelsY(100));
    lblRelease->show();
}

} // namespace kvb
