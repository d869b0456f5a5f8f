// Whether the validators authenticated for a sending may send the request, or whether a lone
// semi-validator only signs it and leaves it in the SAS for a second validator.
#pragma once

#include "transfers/validation/validatorlist.h"

#include <QString>

namespace kvb {

enum class Combination {
    Sufficient, // send
    Refused,    // "Il doit y avoir un valideur et ou semi-valideur…"
    Derogation, // below the first validator's derogation threshold: send
    Stop,       // a request of kind 444: neither signed nor sent
    AskSecond,  // already signed: a second validator is to be added first
    SignedGoOn, // already signed, two validators in: send
    Sign,       // signed by the first validator, left in the SAS
};

struct CombinationFacts {
    bool closing = false; // a case closing
    double firstAmount = 0; // MT of the request's first row
    int typeKvb = 0;
    bool alreadySigned = false; // SEMIVALID not empty
};

// The validators' verdict. An empty list is never sufficient; a case closing needs no combination
// from EDI version 9.2.
Combination JudgeValidators(const ValidatorList& validators, const CombinationFacts& facts, const QString& ediVersion);

// The message of a lone semi-validator's signature.
QString SignedNotValidatedMessage();

} // namespace kvb
