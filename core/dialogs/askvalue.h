// The one way to ask a value, a month or a quarter, a reference, the CSN statistics options or a
// red warning: each prepares its dialog, shows it modally, reads the answer and unloads it.
#pragma once

#include "platform/vb/variant/variant.h"

#include <QString>

namespace kvb {

// The text typed in the question dialog (mode 16) under the frame caption, the dialog titled
// caption, starting from initial; Empty when it was not confirmed.
platform::Variant AskOneValue(const QString& frameCaption, const QString& caption, const QString& initial);

// A month (1 to 12) or a quarter (1 to 4) typed in the question dialog (mode 13) titled caption;
// 0 when it was not confirmed, or after saying that the number is out of range.
int AskMonthNumber(const QString& caption);
int AskQuarterNumber(const QString& caption);

// The notary reference and the clerk reference chosen (mode 37), joined by "/" when both are
// given; the one given alone; "" when none or cancelled.
QString AskNotaireClercRef();

// The options of the CSN fee statistics (mode 6). quarter: in, the quarter to propose (0 for the
// dialog's own); out, the quarter chosen. text1, text2: the numbers of deeds and of declarations
// of succession. scope: 1 the quarter, 2 the year, 0 no control list. exportFlag: in, offer
// "Envoi dématérialisé"; out, whether that button closed the dialog. True when confirmed.
bool AskStatCsnOptions(int& quarter, QString& text1, QString& text2, int& scope, bool& exportFlag);

// The red warning with its title and message; firstCaption, when given and the message wraps past
// five lines, names the first button (by design "J'ai bien lu, bien compris, et je continue !"). 6 for the first button, 7 for
// "Annuler".
int AskAlerteRouge(const QString& title, const QString& message, const QString& firstCaption = QString());

// The sort direction of entry lists: "DESC" when the chronology is reversed (parameter 57).
QString GetChronoOrder();

// The entry to select for a code among a combo box's entries: the last one that begins with
// the code and a blank, else the first (-1 for no entry).
int ComboIndexByCode(const QStringList& items, const QString& code);

} // namespace kvb
