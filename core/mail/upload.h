// A file sent to a server over FTP protected by TLS: the server's certificate and name are
// checked, and the connection is refused when the server does not offer TLS.
#pragma once

#include "core/mail/curltransfer.h"

#include <QString>

namespace kvb {

struct UploadAccount {
    QString user, password;
};

// Sends the file at localPath to url (the remote file's full address). protocols lists the
// schemes allowed, as libcurl names them ("ftp,ftps"); a plain "ftp://" address still goes
// through TLS.
TransferOutcome UploadFile(const QString& localPath, const QString& url, const UploadAccount& account,
                           const char* protocols = "ftp,ftps", int timeoutSeconds = 60);

} // namespace kvb
