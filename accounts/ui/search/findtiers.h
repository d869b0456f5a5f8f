// Typed texts turned into a record number through the search dialogs, shown only when the answer
// is not plain: a third party of the directory (a DAS2 payee, or any with an offer to create it),
// an account of one class, an account of the notaries' class.
#pragma once

#include <QString>

namespace kvb {

// The TIERS.NUM of the third party text names, 0 when none was chosen. An empty text becomes "*"
// and searches the whole directory; "*D2", "*DC" and "*DH" list the DAS2 payees and always show
// the dialog. Found alone (DAS2 codes aside), the third party is answered without the dialog.
qint32 FindTiersDas2(QString& text);

// The directory's search shown on the text whatever it finds (an empty text lists the whole
// directory and is left "*"), with or without its "Nouveau..." and "Consulter..." buttons: the
// chosen NUM, 0 or less when none.
qint32 FindTiers(QString& text, bool showButtons);

// The same search for any third party: none found asks whether to create it, one is answered at
// once, several show the dialog. 0 when none was chosen.
qint32 FindTiersAskCreate(const QString& text);

// The CPT.NUM of an account of class classe found with text, the dialog shown for several or for
// an empty text; -1 when the text matches nothing, 0 when the dialog was left, -2 for "Nouveau..."
// (offered only with allowNew).
qint32 FindCptClasseDlg(const QString& text, const QString& classe, bool allowNew);

// The account of the notaries' class (parameter 143) found with text: -1 when none, its NUM when
// one, the dialog's answer for several; "Nouveau..." is kept only when allowNew is -1.
qint32 FindCptNotaire(const QString& text, int allowNew);

// The fellow offices' search (the notaries' class) shown whatever it finds, "Nouveau..." offered:
// the chosen account's NUM, -2 for "Nouveau...", 0 or less when given up.
qint32 AskCptNotaire();

} // namespace kvb
