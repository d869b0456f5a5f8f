#include "schema/upgrade/log/upgradeprogress.h"

#include "core/settings/globalsettings.h"
#include "core/files/progress/progresswindow.h"
#include "platform/vb/format/format.h"

namespace kvb {

UpgradeProgress::UpgradeProgress() : UpgradeProgress(QStringLiteral("Mise à jour ") + Settings().ProgramTitle) {}

UpgradeProgress::UpgradeProgress(const QString& caption) : UpgradeProgress(caption, true) {}

UpgradeProgress::UpgradeProgress(const QString& caption, bool shown) : shown_(shown)
{
    if (ProgressWindow* window = InstalledProgressWindow(); window && shown_)
        window->Show(caption);
}

UpgradeProgress::~UpgradeProgress()
{
    if (ProgressWindow* window = InstalledProgressWindow(); window && shown_)
        window->Unload();
}

void UpgradeProgress::Show(qint64 done, qint64 total)
{
    ShowText(UpgradeProgressText(done, total));
}

void UpgradeProgress::ShowText(const QString& text)
{
    if (ProgressWindow* window = InstalledProgressWindow(); window && shown_)
        window->SetText(text);
}

void UpgradeProgress::ShowShare(const QString& label, qint64 done, qint64 total, const QString& format)
{
    ShowText(label + UpgradeProgressShare(done, total, format));
}

QString UpgradeProgressShare(qint64 done, qint64 total, const QString& format)
{
    const double share = total > 0 ? double(done) / double(total) : 0.0;
    return platform::Format(share, format);
}

QString UpgradeProgressText(qint64 done, qint64 total)
{
    return QStringLiteral("Mise à jour en cours - ") + UpgradeProgressShare(done, total);
}

} // namespace kvb
