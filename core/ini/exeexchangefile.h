// The INI exchange file of the maker's EDI component and helper executable: one file per request,
// named after it ("VERIFIBAN.TXT", "RURUDA.TXT"). The requester deletes an old file of that name,
// writes its request ([DEM], or [EXE] CMD and PARAM1 for the helper), runs the command, then reads
// the answer from the same file: [EXE] EXERESULT "OK" (anything else, or nothing, is a failure)
// with EXEERR and ERRCLASS, and [MSG] TYPEMSG "ERR" or the answer's IDMSG, LIBMSG, CPLMSG.
#pragma once

#include <QString>

namespace kvb {

class ExeExchangeFile {
public:
    explicit ExeExchangeFile(QString path);

    const QString& path() const { return path_; }

    // Removes an old file of that name; errors ignored, as the requesters do.
    void Delete() const;

    // ReadIniKey / WriteIniKey on this file.
    QString Read(const QString& section, const QString& key, const QString& defaultValue = QString()) const;
    void Write(const QString& section, const QString& key, const QString& value) const;

    // The answer, each key with the default the requesters read it with.
    QString ExeResult() const;     // ""
    bool Succeeded() const;        // EXERESULT is "OK"
    QString ExeErr() const;        // "pas de EXEERR dans [EXE]"
    QString ErrClass() const;      // ""
    QString TypeMsg() const;       // ""
    bool MessageIsOne() const;     // IDMSG (default "0") is "1": the check passed
    QString IdMsgShown() const;    // IDMSG as shown, default "???"
    QString LibMsg() const;        // "pas de LIBMSG dans [MSG]"
    QString CplMsg() const;        // ""

    // When the component or the helper could not answer (it crashed or outlasted its time): the
    // reason goes where the requesters look for one, so that no stale "OK" is taken for success.
    void WriteFailure(const QString& reason) const;

private:
    QString path_;
};

} // namespace kvb
