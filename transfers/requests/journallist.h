// The paying journals a converted transfer request may use (ChargeJournaux): the 'CDC Libre'
// journal (parameter 63), then the office's CDC journal (parameter 200, or the office's account at
// the CDC when that journal's bank is another), the choice following the request's kind.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace kvb {

struct RequestJournalList {
    int result = 0;            // 0 done, -1 a journal parameter is missing (message)
    QString message;           // shown with the information icon, titled "Virements CDCNet-EDI"
    QStringList items;         // NCPT + " - " + LIB
    QList<qint32> itemData;    // CPT.NUM of each item
    QStringList journalCodes;  // two-character journal code of each item
    QString creditedBox;       // the last account read
    qint32 journalAccount = 0; // its NUM
    QString caption;           // the window's caption when the accountant is absent, else ""
    int selected = -1;
    bool enabled = false;
    bool labelCodeNone = false; // the label code goes to "<néant>" (salaries)
};

// convertedFile: the selected request's converted file, "" for none.
RequestJournalList ChargeJournaux(const QString& convertedFile);

} // namespace kvb
