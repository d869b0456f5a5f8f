/*
 * Turns one section of the component's settings file into captions with a number attached, ready
 * for a selection list.
 */
#include "payments/details/payees/edipaymentlists.h"

#include "core/edi/component/componentsets.h"
#include "platform/os/ini/inifile.h"

namespace kvb {

std::vector<EdiListItem> ReadEdiPaymentList(const QString& iniPath, EdiList list)
{
    std::vector<EdiListItem> items{{QStringLiteral("<aucun>"), 0}};
    const QString section = list == EdiList::Cre             ? QStringLiteral("CRE")
                          : list == EdiList::PaymentNature ? QStringLiteral("NATPMT")
                                                           : QStringLiteral("TYPPMT");
    // The bound turns a negative COUNT into an empty list and keeps a wrong, huge one from causing
    // endless file reads.
    const int count = qBound(0, platform::GetPrivateProfileInt(section, QStringLiteral("COUNT"), 0, iniPath), 999);
    for (int n = 1; n <= count; ++n) {
        const QString item = platform::GetPrivateProfileString(section, QStringLiteral("ITEM%1").arg(n), QString(), iniPath);
        // A missing ITEMn reads as an empty text, so gaps in the numbering are skipped here too.
        const qsizetype semicolon = item.indexOf(u';');
        if (semicolon < 0)
            continue;
        const int number = item.left(semicolon).trimmed().toInt();
        const QString rest = item.mid(semicolon + 1);
        if (list == EdiList::Cre) {
            items.push_back({item.left(semicolon) + u' ' + rest, number});
        } else {
            // "12;A1", a tab, then "Label" becomes "A1  Label" with 12 as data; without a tab the
            // text after the semicolon is shown unchanged.
            const qsizetype tab = rest.indexOf(u'\t');
            items.push_back({tab < 0 ? rest : rest.left(tab) + QStringLiteral("  ") + rest.mid(tab + 1), number});
        }
    }
    return items;
}

QString EdiComponentIniPath()
{
    // The name is appended directly, so the folder has to end with its separator.
    return GetComponentFolder() + QStringLiteral("WexEdiCdc.ini");
}

} // namespace kvb
