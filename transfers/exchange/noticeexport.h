// The notices that go back to the deed-drafting software once the CDC has answered a request: the
// file's name by answer, whether the answer is exported for the transfer's state, the reduced
// "AO MINI" notice, the payroll software's own folder, and the report of the exports made into
// a folder chosen by hand.
#pragma once

#include <QString>

namespace kvb {

// The notice prefix of an answer: "OK" "AOP", "KO" "AON", "AT" "AOT", "BA" "AOB"; "" otherwise.
QString NoticePrefix(const QString& answer);

// The notice's file name for request nomao (interop from 2007: "…_DDV.XML", any case, becomes
// "…_" + prefix + the request's last four characters; older: the notice name of the request).
QString NoticeFileName(const QString& nomao, const QString& answer);

// Whether an answer is exported for a transfer in state etat.
bool NoticeIsExported(const QString& answer, int etat);

// Writes the reduced notice of received into target, UTF-8, one line; false on failure or when
// no element of the notice could be read (nothing is then written).
bool WriteAoMini(const QString& received, const QString& target);

class NoticeExport {
public:
    // folder: the notices folder ending with "\" (or the folder chosen by hand: handChosen).
    NoticeExport(QString folder, bool handChosen);

    // ExportAO: the received notice of the transfer (state etat, request nomao) for its answer.
    // True when exported; false when nothing is due or a step failed (counted, not shown).
    bool Export(const QString& received, const QString& answer, int etat, const QString& nomao);

    // CompteRenduEchange: in the hand-chosen folder, tells what was exported and what failed;
    // the counts go back to 0 in every case.
    void Report();

    int Exported() const { return exported_; } // tests alone: the tests read how many notices went out
    int Failed() const { return failed_; }

private:
    bool write(const QString& received, const QString& target) const;

    QString folder_;
    bool handChosen_;
    int exported_ = 0;
    int failed_ = 0;
};

} // namespace kvb
