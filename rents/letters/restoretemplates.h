// RestoreModelesORI: the standard letter templates of "Gestion\Modèles ORI\" put back over the
// office's own, rent ("PFX") or farm-lease (any other code) ones, after a dated copy of these.
#pragma once

#include <QDateTime>
#include <QString>

namespace kvb {

struct RestoreTemplatesResult {
    bool restored = false;
    QString fault; // in French, for the caller to show as an error
};

// The question the parameter windows ask first, and their message on success.
QString RestoreTemplatesQuestion();
QString RestoreTemplatesDone();

// now: the moment named in the copy folder "Copie ETUDE-<code> DD-MM-YYYY - hh-mm-ss".
RestoreTemplatesResult RestoreModelesORI(const QString& code, const QDateTime& now = QDateTime::currentDateTime());

} // namespace kvb
