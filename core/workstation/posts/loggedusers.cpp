#include "core/workstation/posts/loggedusers.h"

#include "core/settings/programidentity.h"
#include "core/workstation/posts/workstationservices.h"
#include "platform/os/files/filelock.h"
#include "platform/os/paths/paths.h"
#include "platform/os/files/textfile.h"
#include "platform/vb/variant/error.h"

#include <QFile>

namespace kvb {

namespace {

const QString loggedusersFileName = QStringLiteral("LoggedUsers.log");
const QString loggedusersQuitRequest = QStringLiteral("FINKVBC");

QByteArray loggedusersField(const QString& text, int width)
{
    QByteArray bytes = platform::EncodeText(text, platform::TextEncoding::Windows1252).left(width);
    return bytes.leftJustified(width, ' ');
}

// The stamp of the quit request in force; false when there is none.
bool loggedusersRequestStamp(QString& stamp)
{
    QStringList lines;
    try {
        lines = platform::ReadTextLines(loggedusersQuitRequest);
    } catch (const platform::Error&) {
        return false;
    }
    if (lines.isEmpty())
        return false;
    stamp = lines.first();
    if (stamp.endsWith(QLatin1Char('*')))
        stamp.chop(1);
    return true;
}

QString loggedusersWho()
{
    WorkstationServices& services = InstalledWorkstationServices();
    const QString workstation = QStringLiteral("le poste '") + services.WinUserName() + QLatin1Char('\'');
    const QString user = services.CurrentUserRef();
    return user.isEmpty() ? workstation : user + QStringLiteral(" sur ") + workstation;
}

// The index of the first record that the test accepts; -1 when none does.
template <typename Test>
int loggedusersFind(const QByteArray& records, Test accepts)
{
    for (int index = 0; index < LoggedUserSlot::Count; ++index) {
        if (accepts(QByteArrayView(records).sliced(qsizetype(index) * LoggedUserSlot::Size, LoggedUserSlot::Size)))
            return index;
    }
    return -1;
}

} // namespace

QByteArray LoggedUserSlot::toBytes() const
{
    return loggedusersField(stamp, StampWidth) + loggedusersField(who, WhoWidth)
        + loggedusersField(program, ProgramWidth);
}

void UpdateLoggedUsers(bool add)
{
    QString stamp;
    if (!loggedusersRequestStamp(stamp))
        return;
    const QByteArray mine = LoggedUserSlot{stamp, loggedusersWho(), ProgramExePath()}.toBytes();
    const QByteArrayView myStamp = QByteArrayView(mine).first(LoggedUserSlot::StampWidth);
    constexpr qint64 fileSize = qint64(LoggedUserSlot::Size) * LoggedUserSlot::Count;
    try {
        platform::SharedFile log(loggedusersFileName);
        if (log.size() == 0)
            log.write(0, QByteArray(fileSize, ' '));
        // Records past the end of a cut file read as zeros, as a fixed-length string starts.
        const QByteArray records = log.read(0, fileSize).leftJustified(fileSize, '\0');
        const int listed = loggedusersFind(records, [&](QByteArrayView record) { return record == mine; });
        if (add && listed < 0) {
            const int reusable = loggedusersFind(records, [&](QByteArrayView record) {
                return record.first(LoggedUserSlot::StampWidth) != myStamp;
            });
            if (reusable >= 0)
                log.write(qint64(reusable) * LoggedUserSlot::Size, mine);
        } else if (!add && listed >= 0) {
            log.write(qint64(listed) * LoggedUserSlot::Size, QByteArray(LoggedUserSlot::Size, ' '));
        }
    } catch (const platform::Error&) {
        // The list is a courtesy to the main post: a share that refuses it costs nothing more.
    }
}

void KillLoggedUsersFile()
{
    QFile::remove(platform::MapPath(loggedusersFileName));
}

} // namespace kvb
