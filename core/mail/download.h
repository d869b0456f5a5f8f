// Files fetched from the maker's servers over HTTP(S) or FTP(S): an update, a list, a text read
// from a URL. Only those protocols are followed, redirections included (an https or ftps transfer stays secure), and every transfer has a
// time-out. A downloaded file is only stored: running it is for the caller, after its own check.
#pragma once

#include "core/mail/curltransfer.h"

#include <QByteArray>
#include <QString>

namespace kvb {

// Stores what url answers into path (any path text of the system), replacing the file only once
// the whole content has arrived; an HTTP error status is a failure.
TransferOutcome DownloadFile(const QString& url, const QString& path, int timeoutSeconds = 300);

// The protocols a redirection may lead to: a secure transfer never goes on in clear.
QByteArray DownloadRedirectProtocols(const QString& url);

// What url answers, at most maxBytes of it (more is a failure).
TransferOutcome DownloadBytes(const QString& url, QByteArray& bytes, int timeoutSeconds = 60,
                              qsizetype maxBytes = 16 * 1024 * 1024);

} // namespace kvb
