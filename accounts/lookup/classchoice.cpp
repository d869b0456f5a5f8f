/*
 * Filters the menu captions by the chooser's command, keeping their order, and takes the first
 * four characters of a caption as its code.
 */
#include "accounts/lookup/classchoice.h"

namespace kvb {

namespace {

bool classchoiceAdmits(const QString& caption, const QString& filter)
{
    // Separators go before the filter is read, so ALL drops them too.
    if (caption.startsWith(u'-'))
        return false;
    if (filter == QLatin1String("ALL"))
        return true;
    // Classes in 46 are excluded together with 41, but /CCL41/ below admits 41 alone.
    const bool is41 = caption.startsWith(QLatin1String("41")) || caption.startsWith(QLatin1String("46"));
    if (filter == QLatin1String("/NO41/"))
        return !is41;
    if (filter == QLatin1String("/CCL41/"))
        return caption.startsWith(QLatin1String("41"));
    // The slashes force a match on the whole code: /4119/Comp/ contains /4119/ and drops that
    // class, while 4110 stays.
    return !filter.contains(u'/' + ChClasseCode(caption) + u'/');
}

} // namespace

QStringList ChClasseItems(const QStringList& menuCaptions, const QString& filter)
{
    QStringList items;
    for (const QString& caption : menuCaptions) {
        if (classchoiceAdmits(caption, filter))
            items.append(caption);
    }
    return items;
}

QString ChClasseCode(const QString& item)
{
    return item.left(4);
}

} // namespace kvb
