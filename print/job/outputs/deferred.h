// The deferred-print queue: closed jobs kept in the data folder's "Impressions\" under the moment
// they were queued ("DDMMYYYYHHMMSS", no extension), each with the copy of its companion ini when
// it had one, until they are printed from the queue window or deleted there.
#pragma once

#include "print/job/format/printjobrecord.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace kvb {

// The queue folder, "<data folder>Impressions\".
QString DeferredFolder();

// The name of a job queued at that moment; when a job of that name is already queued (two jobs
// in one second), the next free second, so that no queued job is overwritten.
QString DeferredJobName(const QDateTime& now);

// Copies the closed job at JobPath, and its companion ini when there is one, into the queue
// under that name (the folder is made when missing). Copy errors go to the caller.
void QueuePrintJob(const QString& name);

struct DeferredJob {
    QString path; // the queued job file (any path text)
    QString name; // its file name, the moment it was queued
    PrintJobHeader header;
};

// The queued jobs, in file name order; files with an extension are not jobs. A file that is not
// a readable job is listed with an empty header.
QList<DeferredJob> ListDeferredJobs();

// "DD/MM/YYYY - hh:mm:ss" of a queued job's name.
QString DeferredStampText(const QString& name);

// Copies the queued job to JobPath; with its ini, the companion ini of JobPath becomes the queued
// one, or is deleted when the queued job has none.
void TakeDeferredJob(const QString& path, bool withIni);

// Deletes the queued job and its ini; only the job's deletion errors go to the caller.
void DeleteDeferredJob(const QString& path);

} // namespace kvb
