// The search launchers every rent window uses, each running its dialog and answering a NUM (> 0),
// 0 nothing chosen (or, for buildings, nothing found), -1 nothing found without showing anything
// (leases) or the dialog closed (buildings), -2 the dialog's "new" button; and the openers of a
// record window on one record.
#pragma once

#include <QString>

namespace kvb {

class RentRecordWindow;

// The lease search for rents (gestion 1) or farm leases (2): a text matching one lease answers
// it at once, matching none -1; an empty text or several leases show the dialog.
qint32 FindBailDlg(const QString& text, bool allowNew, int gestion);

// The building search on criterion 1–5 ("N° de fiche", "Voie", "Numéro", "Code postal",
// "Localité").
qint32 FindImmDlg(const QString& text, int criterion, bool allowNew);

// The lot search on criterion 1–5, among the lots of owner numProp when above 0; "*" searches
// with an empty text and leaves text empty. The lot search's own "new" button does nothing and is
// shown only with allowNew.
qint32 FindLotDlg(QString& text, int criterion, bool allowNew, qint32 numProp);

// Shows window on record num, prepared first when hidden, on its record view; nothing when no
// such record (a window just prepared stays hidden). True when shown.
bool OpenFicheOnNum(RentRecordWindow& window, qint32 num);

// The building window on building num.
bool OpenFicheImm(qint32 num);

} // namespace kvb
