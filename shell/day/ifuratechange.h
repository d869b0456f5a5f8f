// A new set of interest-levy rates shipped with the program ("ANX\IFU\IFU-CHGT-TAUX.TXT" of the
// data folder) takes effect once the accounting date is past its date of application.
#pragma once

namespace kvb {

// ApplyIfuRateChange: writes the compulsory rate and the social levy components (parameters 381
// and 385 to 389), their sum as the social levy rate (384), and the date of application into 431,
// so that a set is applied once. Nothing without a file, a valid date, or before that date.
void ApplyIfuRateChange();

} // namespace kvb
