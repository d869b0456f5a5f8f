// The converted transfer request a request window is making an account from: while it is
// published, a new account card is filled from it (name, address, reference, matter).
#pragma once

#include <QString>

namespace kvb {

// The path of the published converted request, "" when none.
QString PublishedTransferRequestPath();

// Publishes path for the object's lifetime; the previous publication comes back after it.
class PublishedTransferRequest {
public:
    explicit PublishedTransferRequest(const QString& path);
    ~PublishedTransferRequest();
    PublishedTransferRequest(const PublishedTransferRequest&) = delete;
    PublishedTransferRequest& operator=(const PublishedTransferRequest&) = delete;

private:
    QString previous_;
};

} // namespace kvb
