#include "core/edi/interop/publishedrequest.h"

namespace kvb {

namespace {

QString& publishedPath()
{
    static QString path;
    return path;
}

} // namespace

QString PublishedTransferRequestPath()
{
    return publishedPath();
}

PublishedTransferRequest::PublishedTransferRequest(const QString& path)
    : previous_(publishedPath())
{
    publishedPath() = path;
}

PublishedTransferRequest::~PublishedTransferRequest()
{
    publishedPath() = previous_;
}

} // namespace kvb
