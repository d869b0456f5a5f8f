// The batch prints of the transfers' documents from the accounting menu: the preparatory
// documents of the requests waiting for validation, and the notices of the transfers executed on
// the accounting day. Each asks whether the copies of documents already printed are wanted,
// prints the copies first then the new documents, and keeps the new ones only when the job went
// to paper.
#pragma once

namespace kvb {

// True when requests were waiting for their preparatory document (printed or not).
bool PrintVrtPreparatoires();

// True when processed transfers of the period were found.
bool PrintAvisOpereListe();

} // namespace kvb
