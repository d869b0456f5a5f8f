#include "platform/os/files/textfilereader.h"

#include "platform/os/files/fileerror.h"
#include "platform/os/paths/paths.h"

namespace platform {

namespace {

constexpr qint64 textReaderChunk = 64 * 1024;

} // namespace

TextFileReader::TextFileReader(const QString& path, TextEncoding encoding)
    : file_(MapPath(path)), encoding_(encoding)
{
    if (!file_.open(QIODevice::ReadOnly))
        RaiseFileError(file_.fileName(), FileAccess::Read);
}

// Brings in the next chunk behind the bytes not yet used; false when the file had no more.
bool TextFileReader::fill()
{
    if (atEnd_)
        return false;
    buffer_.remove(0, position_);
    position_ = 0;
    const qsizetype kept = buffer_.size();
    buffer_.resize(kept + textReaderChunk);
    const qint64 got = file_.read(buffer_.data() + kept, textReaderChunk);
    if (got < 0)
        RaiseFileError(file_.fileName(), FileAccess::Read);
    buffer_.resize(kept + got);
    if (got == 0) {
        atEnd_ = true;
        if (buffer_.endsWith('\x1A'))
            buffer_.chop(1);
        return false;
    }
    return true;
}

bool TextFileReader::readLine(QString& line)
{
    qsizetype scanned = position_;
    for (;;) {
        const char* data = buffer_.constData();
        qsizetype end = scanned;
        while (end < buffer_.size() && data[end] != '\n' && data[end] != '\r')
            ++end;
        // A CR closing the chunk may be the first half of a CR LF: look at the next chunk first.
        const bool needMore = end == buffer_.size() || (data[end] == '\r' && end + 1 == buffer_.size());
        if (needMore && !atEnd_) {
            const qsizetype alreadyScanned = end - position_;
            fill();
            // fill() moved the unused bytes to the front and may have dropped a final Ctrl-Z.
            scanned = std::min(position_ + alreadyScanned, buffer_.size());
            continue;
        }
        if (end == buffer_.size() && position_ == buffer_.size())
            return false;
        line = DecodeText(QByteArrayView(data + position_, end - position_), encoding_);
        position_ = end;
        if (position_ < buffer_.size())
            position_ += (data[end] == '\r' && end + 1 < buffer_.size() && data[end + 1] == '\n') ? 2 : 1;
        ++lineNumber_;
        return true;
    }
}

} // namespace platform
