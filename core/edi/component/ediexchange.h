// One request to the maker's EDI component through the run's exchange folder. The requester names
// its request file ("VRTDEMERR.TXT") and the files the component answers with beside it
// ("VRTDEMERR.XML"); Begin deletes them all, so that nothing left by an earlier exchange is taken
// for this one's answer. The requester then writes its sections into request(), runs the verb and
// reads [EXE], [MSG] and its own sections from the same file.
#pragma once

#include "core/ini/exeexchangefile.h"

#include <QString>
#include <QStringList>

namespace kvb {

class EdiExchange {
public:
    // The request file fileName, and the answer files answerFiles, in EdiExchangeFolder().
    EdiExchange(QString verb, const QString& fileName, QStringList answerFiles = {});

    const ExeExchangeFile& request() const { return request_; }

    // Path of a file beside the request (an answer file, or any other name).
    QString pathBeside(const QString& name) const;

    // Deletes the old request and answer files; errors ignored.
    void Begin() const;

    // Runs EdiCommand(verb) on the request file. True when the component answered in full and
    // [EXE] EXERESULT is "OK"; a [MSG] TYPEMSG "ERR" is the service's own answer, for the
    // requester to read. A missing answer, one cut short (every line the component writes ends
    // with a line end) or unreadable, a component that cannot be started and a failure the
    // component reports give false and a French text in failure().
    bool Run();

    const QString& failure() const { return failure_; }

private:
    QString verb_;
    QString folder_;
    ExeExchangeFile request_;
    QStringList answerFiles_;
    QString failure_;
};

} // namespace kvb
