// The attachments icon of the fee window's first tab (ImagePJ): the client account's attached files
// opened beside it, and its width telling whether there are any.
#pragma once

#include <QString>

class QWidget;

namespace kvb {

// 400 twips when the account (or one linked to it) has attached files, else 260.
int FeeAttachmentsIconWidth(int numKVB);

// ImagePJ's click: with an account text of at least 5 characters, the attachments window of the
// account opens modally, its right edge on the icon's left; the icon's width afterwards (twips),
// 0 when nothing opened.
int ImagePJ_Click(int numKVB, const QString& accountText, QWidget* icon);

} // namespace kvb
