#include "core/mail/mailcomposer.h"

namespace kvb {

namespace {

MailComposer& mailcomposerInstalled()
{
    static MailComposer composer;
    return composer;
}

} // namespace

void InstallMailComposer(MailComposer composer)
{
    mailcomposerInstalled() = std::move(composer);
}

const MailComposer& InstalledMailComposer()
{
    return mailcomposerInstalled();
}

} // namespace kvb
