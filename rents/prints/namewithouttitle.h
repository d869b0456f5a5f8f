// A party's name without its civility title, for files read by people who sort on names.
#pragma once

#include <QString>

namespace kvb {

// GetNomSansTitre: the name without its leading title ("MR ET MME DUPONT" gives "DUPONT"), a
// company form moved behind the name ("SARL LES PINS" gives "LES PINS (SARL)"), then a joint
// title at the start of the rest ("& MME ", "ET MR "...) dropped; trimmed. Titles are compared in
// capitals, in a fixed order, the first that matches wins.
QString GetNomSansTitre(const QString& name);

} // namespace kvb
