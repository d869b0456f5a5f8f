#include "transfers/notices/noticetext.h"

#include "platform/os/ini/inidocument.h"

namespace kvb {

StoredNoticeText::StoredNoticeText(const QString& text) : values_(platform::IniDocument::parse(text).allValues()) {}

QString StoredNoticeText::Value(const QString& section, const QString& key) const
{
    const auto found = values_.constFind(section.toUpper());
    return found == values_.cend() ? QString() : found->value(key.toUpper());
}

} // namespace kvb
