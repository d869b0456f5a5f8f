#include "core/mail/download.h"

#include "platform/os/paths/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <curl/curl.h>

namespace kvb {

namespace {

constexpr const char* downloadProtocols = "http,https,ftp,ftps";

TransferOutcome downloadRun(const QString& url, CurlTransfer& transfer)
{
    const QByteArray address = url.trimmed().toUtf8();
    if (CURL* curl = transfer.handle()) {
        curl_easy_setopt(curl, CURLOPT_URL, address.constData());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, downloadProtocols);
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, DownloadRedirectProtocols(url).constData());
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    }
    return transfer.run();
}

TransferOutcome downloadLocalFailure(const QString& text)
{
    TransferOutcome outcome;
    outcome.ErrorNumber = CURLE_WRITE_ERROR;
    outcome.ErrorText = text;
    return outcome;
}

} // namespace

QByteArray DownloadRedirectProtocols(const QString& url)
{
    const QString scheme = url.trimmed().section(u':', 0, 0).toLower();
    if (scheme == QLatin1String("https"))
        return "https";
    if (scheme == QLatin1String("ftps"))
        return "ftps";
    return downloadProtocols;
}

TransferOutcome DownloadFile(const QString& url, const QString& path, int timeoutSeconds)
{
    const QString target = platform::MapPath(path);
    QDir().mkpath(QFileInfo(target).absolutePath());
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        return downloadLocalFailure(QStringLiteral("Impossible d'écrire le fichier « %1 ».").arg(path));
    CurlTransfer transfer(timeoutSeconds);
    transfer.setSink([&file](const char* data, size_t size) {
        return file.write(data, static_cast<qint64>(size)) == static_cast<qint64>(size);
    });
    const TransferOutcome outcome = downloadRun(url, transfer);
    if (!outcome.Ok) {
        file.cancelWriting();
        return outcome;
    }
    if (!file.commit())
        return downloadLocalFailure(QStringLiteral("Impossible d'écrire le fichier « %1 ».").arg(path));
    return outcome;
}

TransferOutcome DownloadBytes(const QString& url, QByteArray& bytes, int timeoutSeconds, qsizetype maxBytes)
{
    bytes.clear();
    CurlTransfer transfer(timeoutSeconds);
    transfer.setSink([&bytes, maxBytes](const char* data, size_t size) {
        if (bytes.size() + static_cast<qsizetype>(size) > maxBytes)
            return false;
        bytes.append(data, static_cast<qsizetype>(size));
        return true;
    });
    TransferOutcome outcome = downloadRun(url, transfer);
    if (!outcome.Ok)
        bytes.clear();
    return outcome;
}

} // namespace kvb
