// Scanned pages of the paper forms for tests: a generated picture with the proportions of an A4
// form, written where the print looks for it.
#pragma once

#include "core/settings/knownfolders.h"
#include "platform/os/paths/paths.h"

#include <QDir>
#include <QImage>

namespace kvbtest {

inline void WriteFormPage(const QString& file)
{
    const QString folder = platform::MapPath(kvb::GetDataFolder() + QStringLiteral("Anx\\"));
    QDir().mkpath(folder);
    QImage page(210, 297, QImage::Format_RGB32);
    page.fill(Qt::white);
    page.save(folder + u'/' + file, "PNG");
}

} // namespace kvbtest
