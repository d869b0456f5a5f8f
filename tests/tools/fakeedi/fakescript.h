// What one run of the stand-in component was asked and how it is scripted to answer: the request
// as received (kept in a numbered log), the verb and how many times it ran in that folder, and the
// scripted answer FAKE-<VERB>-<n>.INI (the n-th run of the verb) or FAKE-<VERB>.INI beside the
// exchange file. The drives the workstation maps (X: for the interop share) are told to it in
// [DRIVES] of the standing script FAKEEDI.INI: letter = native folder.
#pragma once

#include <QByteArray>
#include <QString>

namespace fakeedi {

class FakeRun {
public:
    // command: "VERB+identifier"; file: the exchange file (may be empty); script: the file whose
    // [FAKEEDI] section scripts this run (the exchange file, or the helper's PARAM1).
    FakeRun(const QString& command, const QString& file, const QString& script);

    const QString& verb() const { return verb_; }
    const QByteArray& received() const { return received_; }

    // Copies the request, byte for byte as received, to FAKEEDI-<n>-<VERB>.TXT beside it, n
    // counting the runs in that folder from 1.
    void logRequest() const;

    // A key of [FAKEEDI]: from the request's script, then the scripted answer, then the standing
    // script FAKEEDI.INI; else the default.
    QString scripted(const QString& key, const QString& defaultValue = QString()) const;

    // Merges every section of the scripted answer but [FAKEEDI] and [FAKEFILES] into the exchange
    // file, then writes its side files: each value of [FAKEFILES] is "SOURCE|TARGET", SOURCE a file
    // beside the scripted answer, TARGET a name beside the exchange file, or a name after
    // "{COMPONENT}\" (the component's folder) or "{SECTION:KEY}\" (the folder the request names
    // there, as DESTINATION of VRTDEMDIR2TXT).
    void writeScriptedAnswer() const;

private:
    QString target(const QString& text) const;

    QString verb_;
    QString file_;
    QString folder_;
    QString script_;
    QString answer_;
    QByteArray received_;
    int run_ = 1;
};

} // namespace fakeedi
