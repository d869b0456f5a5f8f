// The office letterhead at the top left of the current page of the print job: name, address,
// telephone, fax, e-mail and SIRET from the parameters of the open accounting-year database.
#pragma once

namespace kvb {

void PrintJobLetterhead();

} // namespace kvb
