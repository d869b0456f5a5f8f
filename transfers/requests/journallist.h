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
    QString officeCode;        // the office journal's code, kept when its item is left out
    QString creditedBox;       // the last account read
    qint32 journalAccount = 0; // its NUM
    QString caption;           // the window's caption when the accountant is absent, else ""
    int selected = -1;
    bool enabled = false;
    bool labelCodeNone = false; // the label code goes to "<néant>" (salaries)
};

// convertedFile: the selected request's converted file, "" for none.
RequestJournalList ChargeJournaux(const QString& convertedFile);

// The list once a box of the request window (by index, 13 the debited account) lost the focus:
// a salary account ("421…") is paid from any of the office's bank accounts at the CDC; an empty
// list is filled for the request; the office journal is offered beside the 'CDC Libre' one except
// to a client account ("4110-…"), which the 'CDC Libre' journal alone pays.
RequestJournalList FollowUpJournalList(const RequestJournalList& shown, int index, const QString& accountBox,
                                       const QString& convertedFile);

// "Veuillez compléter le numéro du journal 'CDC Libre' dans les 'Paramètres généraux' !"
QString CdcLibreMissingMessage();

// The opening check of both request windows: "" when parameter 63 is set and its journal's bank
// details are complete, else the message to show. ribRefusedTail follows "Le RIB du journal " and
// the parameter as stored.
QString CdcLibreJournalRefusal(const QString& ribRefusedTail);

} // namespace kvb
