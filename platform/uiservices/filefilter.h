// The common dialog's filter, "Texte (*.txt)|*.txt|Tous (*.*)|*.*", as the name filters of a
// Qt file dialog: "Texte (*.txt)", "Tous (*.*)".
#pragma once

#include <QStringList>

namespace platform::ui {

QStringList NameFiltersFromVbFilter(const QString& vbFilter);

} // namespace platform::ui
