#include "core/mail/curltransfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

namespace kvb {

bool CurlReady()
{
    static std::once_flag started;
    static bool ready = false;
    std::call_once(started, [] { ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; });
    return ready;
}

CurlTransfer::CurlTransfer(int timeoutSeconds)
    : errorBuffer_(new char[CURL_ERROR_SIZE]())
{
    if (!CurlReady())
        return;
    handle_ = curl_easy_init();
    if (!handle_)
        return;
    const long total = std::max(1, timeoutSeconds);
    curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle_, CURLOPT_TIMEOUT, total);
    curl_easy_setopt(handle_, CURLOPT_CONNECTTIMEOUT, std::min(total, 15L));
    curl_easy_setopt(handle_, CURLOPT_ERRORBUFFER, errorBuffer_.get());
    curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, &CurlTransfer::write);
    curl_easy_setopt(handle_, CURLOPT_WRITEDATA, this);
}

CurlTransfer::~CurlTransfer()
{
    if (handle_)
        curl_easy_cleanup(handle_);
}

void CurlTransfer::setSink(std::function<bool(const char*, size_t)> sink)
{
    sink_ = std::move(sink);
}

size_t CurlTransfer::write(char* data, size_t size, size_t count, void* self)
{
    auto* transfer = static_cast<CurlTransfer*>(self);
    const size_t bytes = size * count;
    if (transfer->sink_ && !transfer->sink_(data, bytes))
        return 0; // libcurl stops with a write error
    return bytes;
}

TransferOutcome CurlTransfer::run()
{
    TransferOutcome outcome;
    if (!handle_) {
        outcome.ErrorNumber = CURLE_FAILED_INIT;
        outcome.ErrorText = QStringLiteral("Le module de communication réseau n'a pas pu démarrer.");
        return outcome;
    }
    errorBuffer_[0] = '\0';
    const CURLcode code = curl_easy_perform(handle_);
    outcome.Ok = code == CURLE_OK;
    if (!outcome.Ok) {
        outcome.ErrorNumber = code;
        outcome.ErrorText = QString::fromUtf8(errorBuffer_[0] ? errorBuffer_.get() : curl_easy_strerror(code));
    }
    return outcome;
}

} // namespace kvb
