// What ECR.AVANCE and the bands of ECR.NOECR tell of an entry line.
#pragma once

namespace kvb {

// ECR.AVANCE. Old data leaves it empty for a posted line.
namespace avance {
constexpr int Posted = 0;
constexpr int HeldEdi = 2; // an EDI transfer written but not yet validated ("SAS")
constexpr int Advance = 9; // typed in advance for a later accounting day
} // namespace avance

// ECR.NOECR. 0 is a centralisation line; ordinary entries number from 1 below the held band.
namespace noecr {
constexpr int HeldBand = 800000;       // held EDI entries number above it
constexpr int AdvanceEdiBand = 900000; // EDI entries typed in advance number above it
} // namespace noecr

} // namespace kvb
