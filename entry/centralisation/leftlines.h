// Lines a posting committed but could not centralise (the program stopped between the two, or the
// centralisation failed) are centralised when the year is opened, so that the books do not stay
// unbalanced until someone posts again.
#pragma once

namespace kvb {

// Centralises the posted lines left uncentralised, under the posting lock. Nothing is done on a
// consultation post, when no line waits, or when another workstation holds the lock (its posting
// centralises them). True when lines were centralised; a failure leaves them for the next run.
bool CentraliseLeftLines();

} // namespace kvb
