// A folder the office knows by one name whatever its case ("Anx"): on Windows "ANX" and "Anx" are
// one folder, here they would be two, and the paths the program writes name it in either case.
#pragma once

#include <QString>

namespace kvb {

// The sub-folder of the native folder parent named name in any case: made as name when there is
// none. Twins of it in another case, which an earlier start could leave, are emptied into it: an
// entry it lacks is moved in, a sub-folder it holds too is merged the same way, a file it holds
// too stays in the twin, and a twin left empty goes. The folder spelled exactly name is the one
// kept when there is one. Answers the folder's native path; empty when it could not be made.
QString KeepOneFolder(const QString& parent, const QString& name);

} // namespace kvb
