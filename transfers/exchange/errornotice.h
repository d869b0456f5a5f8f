// The error notice the deed-drafting software gets for a request the accounting ends without a
// sending: deleted by a user, dropped after 96 hours, or refused by the CDC for a functional error.
#pragma once

#include <QString>

namespace kvb {

struct ErrorNoticeCode {
    QString code; // "" when the state has no notice
    QString text;
};

// State -2 "202", -1 "201" (with the deleting user's reference), 99 "301" (the answer's text).
ErrorNoticeCode ErrorNoticeFor(int state, const QString& userRef, const QString& answerText);

class ErrorNotices {
public:
    // handChosen: the notices folder is out of reach; the first notice asks for a folder.
    explicit ErrorNotices(bool handChosen) : handChosen_(handChosen) {}

    // GenereXML_ERR: the notice of request nomao (nothing before interop 2007 or without a
    // request name). True when a notice reached its folder.
    bool Write(int state, const QString& nomao, const QString& answerText);

private:
    bool handChosen_;
    QString folder_;
};

} // namespace kvb
