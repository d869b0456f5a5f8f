#include "tests/tools/fakeedi/fakescript.h"

#include "platform/os/ini/inifile.h"
#include "platform/os/paths/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace fakeedi {

namespace {

const QString fakeSection = QStringLiteral("FAKEEDI");
const QString filesSection = QStringLiteral("FAKEFILES");

QByteArray fakeReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

FakeRun::FakeRun(const QString& command, const QString& file, const QString& script)
    : verb_(command.section(u'+', 0, 0).toUpper()), file_(file), script_(script)
{
    folder_ = file.isEmpty() ? QCoreApplication::applicationDirPath() : QFileInfo(file).absolutePath();
    received_ = fakeReadAll(file);
    const QString standing = QDir(folder_).filePath(QStringLiteral("FAKEEDI.INI"));
    for (const QString& drive : platform::GetPrivateProfileKeys(QStringLiteral("DRIVES"), standing))
        platform::SetDriveFolder(drive, platform::GetPrivateProfileString(QStringLiteral("DRIVES"), drive, QString(), standing));
    const QRegularExpression logName(QStringLiteral("^FAKEEDI-(\\d+)-(.+)\\.TXT$"));
    int verbRuns = 0;
    for (const QString& name : QDir(folder_).entryList(QDir::Files)) {
        const QRegularExpressionMatch match = logName.match(name);
        if (!match.hasMatch())
            continue;
        run_ = std::max(run_, match.captured(1).toInt() + 1);
        verbRuns += match.captured(2) == verb_ ? 1 : 0;
    }
    const QDir dir(folder_);
    const QString numbered = dir.filePath(QStringLiteral("FAKE-%1-%2.INI").arg(verb_).arg(verbRuns + 1));
    answer_ = QFileInfo::exists(numbered) ? numbered : dir.filePath(QStringLiteral("FAKE-%1.INI").arg(verb_));
}

void FakeRun::logRequest() const
{
    if (file_.isEmpty())
        return;
    QFile log(QDir(folder_).filePath(QStringLiteral("FAKEEDI-%1-%2.TXT").arg(run_).arg(verb_)));
    if (log.open(QIODevice::WriteOnly))
        log.write(received_);
}

QString FakeRun::scripted(const QString& key, const QString& defaultValue) const
{
    // A key written empty is an answer of its own: only a missing key falls through.
    const QString missing = QStringLiteral("\x01");
    const QString standing = QDir(folder_).filePath(QStringLiteral("FAKEEDI.INI"));
    for (const QString& file : {script_, answer_}) {
        const QString value = platform::GetPrivateProfileString(fakeSection, key, missing, file);
        if (value != missing)
            return value;
    }
    return platform::GetPrivateProfileString(fakeSection, key, defaultValue, standing);
}

void FakeRun::writeScriptedAnswer() const
{
    if (!QFileInfo::exists(answer_))
        return;
    for (const QString& section : platform::GetPrivateProfileSectionNames(answer_)) {
        if (section.compare(fakeSection, Qt::CaseInsensitive) == 0
            || section.compare(filesSection, Qt::CaseInsensitive) == 0 || file_.isEmpty())
            continue;
        for (const QString& key : platform::GetPrivateProfileKeys(section, answer_))
            platform::WritePrivateProfileString(
                section, key, platform::GetPrivateProfileString(section, key, QString(), answer_), file_);
    }
    for (const QString& key : platform::GetPrivateProfileKeys(filesSection, answer_)) {
        const QString value = platform::GetPrivateProfileString(filesSection, key, QString(), answer_);
        const QString source = QFileInfo(answer_).dir().filePath(value.section(u'|', 0, 0));
        const QString destination = target(value.section(u'|', 1));
        QDir().mkpath(QFileInfo(destination).absolutePath());
        QFile::remove(destination);
        QFile::copy(source, destination);
    }
}

QString FakeRun::target(const QString& text) const
{
    static const QRegularExpression placeholder(QStringLiteral("^\\{([^}]*)\\}\\\\(.*)$"));
    const QRegularExpressionMatch match = placeholder.match(text);
    if (!match.hasMatch())
        return QDir(folder_).filePath(text);
    const QString name = match.captured(2);
    if (match.captured(1) == QLatin1String("COMPONENT"))
        return QDir(QCoreApplication::applicationDirPath()).filePath(name);
    const QString section = match.captured(1).section(u':', 0, 0);
    const QString key = match.captured(1).section(u':', 1);
    const QString folder = platform::GetPrivateProfileString(section, key, QString(), file_);
    return QDir(platform::MapPath(folder)).filePath(name);
}

} // namespace fakeedi
