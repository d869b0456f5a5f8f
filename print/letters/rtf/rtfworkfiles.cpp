#include "print/letters/rtf/rtfworkfiles.h"

#include "print/letters/merge/fusionvars.h"

#include <QFile>
#include <QHash>
#include <QSet>

namespace kvb {

namespace {

struct RtfWorkFiles {
    quint64 run = 0;
    QSet<QString> written; // files the run wrote on the disk
    QHash<QString, QByteArray> kept;
};

RtfWorkFiles& rtfworkFiles()
{
    static RtfWorkFiles files;
    return files;
}

bool rtfworkWrite(const QString& nativePath, const QByteArray& bytes)
{
    QFile::remove(nativePath);
    QFile out(nativePath);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write(bytes);
    out.close();
    return true;
}

} // namespace

bool WriteRtfWorkFile(const QString& nativePath, const QByteArray& bytes)
{
    const quint64 run = FusionRunId();
    if (run == 0)
        return rtfworkWrite(nativePath, bytes);
    RtfWorkFiles& files = rtfworkFiles();
    if (files.run != run) {
        WriteKeptRtfWorkFiles();
        files.run = run;
    }
    if (files.written.contains(nativePath)) {
        files.kept.insert(nativePath, bytes);
        return true;
    }
    if (!rtfworkWrite(nativePath, bytes))
        return false;
    files.written.insert(nativePath);
    return true;
}

std::optional<QByteArray> KeptRtfWorkFile(const QString& nativePath)
{
    const RtfWorkFiles& files = rtfworkFiles();
    if (const auto it = files.kept.constFind(nativePath); it != files.kept.cend())
        return it.value();
    return std::nullopt;
}

void RemoveRtfWorkFile(const QString& nativePath)
{
    RtfWorkFiles& files = rtfworkFiles();
    files.kept.remove(nativePath);
    files.written.remove(nativePath);
    QFile::remove(nativePath);
}

void WriteKeptRtfWorkFiles()
{
    RtfWorkFiles& files = rtfworkFiles();
    for (auto it = files.kept.cbegin(); it != files.kept.cend(); ++it)
        rtfworkWrite(it.key(), it.value());
    files = RtfWorkFiles{};
}

} // namespace kvb
