// The one place the program drives libcurl: a transfer handle set up with the program's time-outs
// and without signals, and the outcome of a transfer as the system reports errors (a number and
// a French-readable description). Mail and downloads build on it.
#pragma once

#include <QString>

#include <functional>
#include <memory>

typedef void CURL;

namespace kvb {

struct TransferOutcome {
    bool Ok = false;
    int ErrorNumber = 0; // libcurl's code; 0 when Ok
    QString ErrorText;
};

class CurlTransfer {
public:
    // timeoutSeconds bounds the whole transfer; connecting gets at most 15 seconds of it.
    explicit CurlTransfer(int timeoutSeconds);
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    // Null when libcurl could not start; run() then fails.
    CURL* handle() const { return handle_; }

    // Received bytes go to sink, which answers false to stop the transfer.
    void setSink(std::function<bool(const char* data, size_t size)> sink);

    // Runs the transfer set up on handle().
    TransferOutcome run();

private:
    static size_t write(char* data, size_t size, size_t count, void* self);

    CURL* handle_ = nullptr;
    std::function<bool(const char*, size_t)> sink_;
    std::unique_ptr<char[]> errorBuffer_;
};

// libcurl started for the process (once); false when it could not start.
bool CurlReady();

} // namespace kvb
