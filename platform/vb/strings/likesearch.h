// The text typed in a search box as a Like pattern: every character matches itself (LikeLiteral),
// except a leading "*", which the search boxes give as "anything before" ("*" alone lists
// everything).
#pragma once

#include <QString>

namespace platform {

QString LikeSearchText(const QString& typed);
// A typed search as a LIKE pattern: "*" and "?" stay wildcards, "#" and "[" find themselves.
QString LikeTypedPattern(const QString& typed);

} // namespace platform
