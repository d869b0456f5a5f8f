// The messages from the maker lying in the product folders under "Msg\" of the data folder, as
// the reader fMsg lists them. A message file is named subject, one separator character, the date
// as YYYYMMDD, "-", the time as hhHmm, and a four-character extension (".RTF", ".PDF"); other
// files are not listed. Whether a message was archived is kept per workstation in KVB.INI
// [MESSAGE_LU].
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace kvb {

// What a message file's name holds.
struct MakerMessageName {
    QString Subject;
    QDate Date;
    QString Time;      // as in the name ("14H30")
    QString Extension; // upper-cased (".RTF")
};

// The name read back to front as the maker writes it; nothing for a name out of the pattern
// (no time part, a date that does not exist, too short).
std::optional<MakerMessageName> ParseMakerMessageName(const QString& fileName);

struct MakerMessage {
    QString Path;      // the file, as a path text of the system
    QString MarkKey;   // its key in [MESSAGE_LU]: the path from the "\" after "Msg" ("\KVB\…")
    QString Subject;
    QString DateTime;  // "05/03/2024 - 14H30"
    QString Extension;
    QString ListLine;  // date-time, tab, product label with its tabs, tab, subject
};

// At most this many messages are listed.
inline constexpr int MakerMessageLimit = 999;

// The messages of every product folder, newest first (equal times: by product label, then
// subject, descending).
QList<MakerMessage> ListMakerMessages();

// The message's key holds a number other than 0.
bool IsMakerMessageArchived(const MakerMessage& message);

// Writes "1" under each message's key.
void MarkMakerMessagesArchived(const QList<MakerMessage>& messages);

} // namespace kvb
