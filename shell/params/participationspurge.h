// "Initialisation des participations..." of the general parameters: the participations older than
// a date are deleted at once (those due through the date of their fee note).
#pragma once

#include "platform/vb/variant/variant.h"

namespace kvb {

// date: a date value.
void DeleteParticipationsBefore(const platform::Variant& date);

} // namespace kvb
