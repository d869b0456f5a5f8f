// The notice file the EDI history exports back to the deed-drafting software for a transfer that
// came from a request: its name from the request's, by the request's format and the transfer's
// state; an error answer (codes 201, 202, 301) for a transfer in error or deleted; the folder; and
// the request described from its name for the confirmation.
#pragma once

#include <QString>

namespace kvb {

// The request name reduced to its file name: no folder part, no "..", so that what is written
// from it stays in its folder.
QString RequestBaseName(const QString& nomao);

struct HistoryExportFile {
    QString fileName;        // "" when nothing is exported
    bool errorAnswer = false; // the content is the error answer below, else the notice XML
    QString code;
    QString complement;
    bool errorFolder = false; // the error folder, else the notice folder
};

// nomao: the request's name (not empty); state: the transfer's ETAT; deletedFilter: the search is
// on "Supprimé"; answerText: the transfer's AOTXT.
HistoryExportFile HistoryExportOf(const QString& nomao, int state, bool deletedFilter, const QString& answerText);

struct RequestDescription {
    QString type;
    QString date;
    QString id;
};
RequestDescription DescribeRequest(const QString& name);

// The confirmation's text for the export button's caption and the destination folder.
QString HistoryExportQuestion(const QString& caption, const RequestDescription& request, const QString& folder);

} // namespace kvb
