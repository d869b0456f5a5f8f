#include "core/mail/upload.h"

#include "platform/os/paths/paths.h"

#include <QFile>

#include <curl/curl.h>

namespace kvb {

namespace {

size_t uploadRead(char* buffer, size_t size, size_t count, void* file)
{
    const qint64 read = static_cast<QFile*>(file)->read(buffer, static_cast<qint64>(size * count));
    return read < 0 ? CURL_READFUNC_ABORT : static_cast<size_t>(read);
}

} // namespace

TransferOutcome UploadFile(const QString& localPath, const QString& url, const UploadAccount& account,
                           const char* protocols, int timeoutSeconds)
{
    QFile file(platform::MapPath(localPath));
    if (!file.open(QIODevice::ReadOnly)) {
        TransferOutcome outcome;
        outcome.ErrorNumber = CURLE_READ_ERROR;
        outcome.ErrorText = QStringLiteral("Impossible de lire le fichier « %1 ».").arg(localPath);
        return outcome;
    }
    CurlTransfer transfer(timeoutSeconds);
    const QByteArray address = url.trimmed().toUtf8();
    const QByteArray user = account.user.toUtf8();
    const QByteArray password = account.password.toUtf8();
    if (CURL* curl = transfer.handle()) {
        curl_easy_setopt(curl, CURLOPT_URL, address.constData());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, protocols);
        curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(curl, CURLOPT_READFUNCTION, &uploadRead);
        curl_easy_setopt(curl, CURLOPT_READDATA, &file);
        curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(file.size()));
        curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!user.isEmpty()) {
            curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
            curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
        }
    }
    return transfer.run();
}

} // namespace kvb
