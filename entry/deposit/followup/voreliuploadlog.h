// The follow-up's milestones reported to the maker ("ACTIVATION", "MIGRATION FAITE"): a short
// text file written in the work folder, then sent by FTP over TLS, only when KVB.INI [VORELI]
// names the server (SERVEUR_LOG) and the account (COMPTE_LOG, MOTDEPASSE_LOG). No server is
// built in: without them the file is only written.
#pragma once

#include <QDateTime>
#include <QString>

namespace kvb {

struct VoreliLogFile {
    QString name, text;
};

// "<CRPCEN on 5 digits> - YYYYMMDD - hhHmm - <milestone>.TXT" and its three lines (CRPCEN, office
// name, accounting date), each ending with CR LF.
VoreliLogFile VoreliLogContent(const QString& milestone, const QDateTime& now);

// The file's address on the server named "host" or "ftp://host" / "ftps://host", in the folder
// "/RAVIRAVID/LOG-KVB"; empty when no server is named.
QString VoreliLogUrl(const QString& server, const QString& fileName);

// Nothing in technician mode or on a workstation outside the office (KVB.INI [PARAM] POSTE_ETUDE
// 0). Every failure of the upload is ignored and says nothing: the file stays in the work folder.
void UploadVoreliLog(const QString& milestone);

} // namespace kvb
