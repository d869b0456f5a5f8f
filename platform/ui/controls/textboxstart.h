// A text box whose text the program sets while the box has not the keys shows that text from its
// start, as the system's text boxes do: a name longer than its box reads "BERTRAND Isa", not
// "ERTRAND Isabelle". The program's application applies it to every text box it shows.
#pragma once

class QLineEdit;

namespace platform::ui {

// Once for a box; later calls do nothing.
void ShowTextFromStart(QLineEdit& box);

} // namespace platform::ui
