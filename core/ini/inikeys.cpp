#include "core/ini/inikeys.h"

#include "platform/os/ini/inifile.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/error.h"

namespace kvb {

namespace {

// The buffer the system hands to GetPrivateProfileString; its last character is the final zero.
constexpr int inikeysBufferSize = 255;

} // namespace

QString ReadIniKey(const QString& section, const QString& key, const QString& defaultValue, const QString& file)
{
    return platform::GetPrivateProfileString(section, key, defaultValue, file, inikeysBufferSize);
}

int ReadIniKeyNumber(const QString& section, const QString& key, const QString& defaultValue, const QString& file)
{
    try {
        return platform::CInt(platform::Variant(platform::Val(ReadIniKey(section, key, defaultValue, file))));
    } catch (const platform::Error&) {
        return 0;
    }
}

void WriteIniKey(const QString& section, const QString& key, const QString& value, const QString& file)
{
    try {
        platform::WritePrivateProfileString(section, key, value, file);
    } catch (const platform::Error&) {
        // WritePrivateProfileString's answer was never looked at: a read-only or missing folder
        // leaves the file as it was, and the caller goes on.
    }
}

} // namespace kvb
