#include "print/render/printfonts.h"

#include <QFont>
#include <QStringList>

namespace kvb {

void InstallPrintFonts()
{
    static const bool installed = [] {
        // Liberation and its Chrome OS twins share the metrics of the Windows core fonts; Tahoma
        // has no metric twin, DejaVu Sans comes closest of the fonts every post has.
        QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
        QFont::insertSubstitutions(QStringLiteral("Courier New"),
                                   {QStringLiteral("Liberation Mono"), QStringLiteral("Cousine")});
        QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                                   {QStringLiteral("Liberation Serif"), QStringLiteral("Tinos")});
        QFont::insertSubstitutions(QStringLiteral("Tahoma"), {QStringLiteral("DejaVu Sans")});
        return true;
    }();
    Q_UNUSED(installed)
}

} // namespace kvb
