// The answers that go back to the deed-drafting software for its transfer requests: the error
// report of a request the accounting refuses (an XML the EDI component writes from VRTDEMERR.TXT,
// named after the request with "_ERR"), logged in VRTDEMREFUS with a copy of the request in
// "EDI-LOG\ERR\"; and the name of the notice of an executed request.
#pragma once

#include <QString>
#include <vector>

namespace kvb {

// The request name of a report that answers no request file (a notice that could not be made).
inline constexpr char RefusalWithoutRequest[] = "VRTDEMERR_EXPORT";

// Writes the error report of request file name (code "101", "103", "201"… and its text) into
// target, a folder ending with "\\", or, for "***", into the refusal reports folder; keeps a copy of
// the request found in the requests folder or in "EDI-LOG\DDV\"; logs the refusal in VRTDEMREFUS
// whatever the component answered. True when the report reached its folder.
bool SendVrtDemErr(const QString& code, const QString& text, const QString& name, const QString& target);

// The report's file name: "_DDV." and "_AOP." of the request name become "_ERR.".
QString GetVrtDemErrFileName(const QString& name);

// The type prefixes of the 2005 requests: parameter 251 holds one "PREFIX" or "PREFIX=NOTICE" a
// line; each trimmed, non-empty line gives its prefix ("_" added when missing) and notice prefix.
struct RequestTypePrefix {
    QString prefix;
    QString notice;
};
std::vector<RequestTypePrefix> RequestTypePrefixes();

// The notice's file name for a request: from interop 2007 on, "…_DDV.XML" (any case) becomes
// "…_AOP" + the request's extension; before, the first prefix of parameter 251 that begins the
// name ("PREFIX" or "PREFIX=NOTICE", "_" added when missing) is replaced by its notice prefix.
QString GetAopFileName(const QString& name);

} // namespace kvb
