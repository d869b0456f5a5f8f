/*
 * Gives names and defaults to the keys of one exchange file, over ReadIniKey and WriteIniKey. The
 * object holds only the path: each call goes back to the file, so an answer written by another
 * program is seen at the next read.
 */
#include "core/ini/exeexchangefile.h"

#include "core/ini/inikeys.h"
#include "platform/os/paths/paths.h"

#include <QFile>

namespace kvb {

namespace {

const QString exeexchangeExe = QStringLiteral("EXE");
const QString exeexchangeMsg = QStringLiteral("MSG");

} // namespace

// The path is kept as given; only Delete maps it, since the INI routines take any path text.
ExeExchangeFile::ExeExchangeFile(QString path) : path_(std::move(path)) {}

void ExeExchangeFile::Delete() const
{
    QFile::remove(platform::MapPath(path_));
}

QString ExeExchangeFile::Read(const QString& section, const QString& key, const QString& defaultValue) const
{
    return ReadIniKey(section, key, defaultValue, path_);
}

void ExeExchangeFile::Write(const QString& section, const QString& key, const QString& value) const
{
    WriteIniKey(section, key, value, path_);
}

QString ExeExchangeFile::ExeResult() const
{
    return Read(exeexchangeExe, QStringLiteral("EXERESULT"));
}

bool ExeExchangeFile::Succeeded() const
{
    // The comparison is exact, case included; a missing file or key reads as "" and so counts as a
    // failure.
    return ExeResult() == QLatin1String("OK");
}

QString ExeExchangeFile::ExeErr() const
{
    return Read(exeexchangeExe, QStringLiteral("EXEERR"), QStringLiteral("pas de EXEERR dans [EXE]"));
}

QString ExeExchangeFile::ErrClass() const
{
    return Read(exeexchangeExe, QStringLiteral("ERRCLASS"));
}

QString ExeExchangeFile::TypeMsg() const
{
    return Read(exeexchangeMsg, QStringLiteral("TYPEMSG"));
}

bool ExeExchangeFile::MessageIsOne() const
{
    return Read(exeexchangeMsg, QStringLiteral("IDMSG"), QStringLiteral("0")) == QLatin1String("1");
}

QString ExeExchangeFile::IdMsgShown() const
{
    return Read(exeexchangeMsg, QStringLiteral("IDMSG"), QStringLiteral("???"));
}

QString ExeExchangeFile::LibMsg() const
{
    return Read(exeexchangeMsg, QStringLiteral("LIBMSG"), QStringLiteral("pas de LIBMSG dans [MSG]"));
}

QString ExeExchangeFile::CplMsg() const
{
    return Read(exeexchangeMsg, QStringLiteral("CPLMSG"));
}

void ExeExchangeFile::WriteFailure(const QString& reason) const
{
    // The result is replaced first, so that a leftover "OK" goes before the details are filled in.
    // Clearing ERRCLASS keeps an older class from being read beside the new reason.
    Write(exeexchangeExe, QStringLiteral("EXERESULT"), QStringLiteral("ERR"));
    Write(exeexchangeExe, QStringLiteral("EXEERR"), reason);
    Write(exeexchangeExe, QStringLiteral("ERRCLASS"), QString());
}

} // namespace kvb
