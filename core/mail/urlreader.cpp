#include "core/mail/urlreader.h"

#include "core/mail/download.h"
#include "platform/os/encodings/windows1252.h"

#include <QStringDecoder>

namespace kvb {

platform::Variant ReadUrlText(const QString& url)
{
    QByteArray bytes;
    if (!DownloadBytes(url, bytes, 30).Ok)
        return {};
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (utf8.hasError())
        text = platform::DecodeWindows1252(bytes);
    return text;
}

} // namespace kvb
