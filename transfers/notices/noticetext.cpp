/*
 * Parses the stored notice text as INI once, at construction; every lookup then reads the values
 * kept.
 */
#include "transfers/notices/noticetext.h"

#include "platform/os/ini/inidocument.h"

namespace kvb {

StoredNoticeText::StoredNoticeText(const QString& text) : values_(platform::IniDocument::parse(text).values()) {}

QString StoredNoticeText::Value(const QString& section, const QString& key) const
{
    return values_.value(section, key);
}

} // namespace kvb
