// What some windows do to the text of their fields as it is typed or left: letters turned to
// capitals as they are typed, and a date field emptied when it holds no date.
#pragma once

class QKeyEvent;
class QLineEdit;

namespace kvb {

// Every letter typed in the box becomes a capital, the cursor staying where it was.
void UpperCaseTyping(QLineEdit& box);

// For a key press in box: the character typed put in as its capital when the office types in
// capitals (parameter 52); true when it did, so that the key itself goes no further.
bool TypeCapitalIfPref(QLineEdit& box, const QKeyEvent& key);

// A box that holds a date of the accounting year gets it as DD/MM/YYYY; one holding anything
// else is emptied.
void EmptyUnlessDateInExercice(QLineEdit& box);

} // namespace kvb
