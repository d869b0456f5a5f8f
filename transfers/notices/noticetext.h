// The notice text the bank's answer left in a transfer (AOTXT), read as INI text in memory with
// the reader of the exchange files: any text reads, a missing section or key gives "".
#pragma once

#include "platform/os/ini/inivalues.h"

#include <QString>

namespace kvb {

class StoredNoticeText {
public:
    explicit StoredNoticeText(const QString& text);

    QString Value(const QString& section, const QString& key) const;

private:
    platform::IniValues values_;
};

} // namespace kvb
