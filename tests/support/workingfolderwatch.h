// A test writes its files in its temporary tree, never in the folder the program was started from:
// a draft or a copy left there (a stray "KVB3.TMP" once reached the repository) fails the run,
// naming what appeared, went or changed in that folder between the first test and the last.
#pragma once

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QStringList>
#include <gtest/gtest.h>

namespace kvbtest {

class WorkingFolderWatch : public ::testing::Environment {
public:
    void SetUp() override { before_ = snapshot(); }

    void TearDown() override
    {
        const QMap<QString, QString> after = snapshot();
        QStringList changes;
        for (auto it = after.cbegin(); it != after.cend(); ++it) {
            if (!before_.contains(it.key()))
                changes << QStringLiteral("ajouté : ") + it.key();
            else if (before_.value(it.key()) != it.value())
                changes << QStringLiteral("modifié : ") + it.key();
        }
        for (auto it = before_.cbegin(); it != before_.cend(); ++it)
            if (!after.contains(it.key()))
                changes << QStringLiteral("supprimé : ") + it.key();
        if (!changes.isEmpty())
            ADD_FAILURE() << "Des tests ont écrit dans le dossier de travail " << QDir::currentPath().toStdString()
                          << " au lieu de leur arborescence temporaire :\n  "
                          << changes.join(QStringLiteral("\n  ")).toStdString();
    }

private:
    // The folder's own entries: a file by its size and time, a folder by its name alone (what the
    // build keeps below it is not the tests' business).
    static QMap<QString, QString> snapshot()
    {
        QMap<QString, QString> entries;
        const QFileInfoList list = QDir::current().entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QFileInfo& entry : list)
            entries.insert(entry.fileName(), entry.isDir() ? QString()
                                                           : QString::number(entry.size()) + u' '
                                                                 + entry.lastModified().toString(Qt::ISODateWithMs));
        return entries;
    }

    QMap<QString, QString> before_;
};

} // namespace kvbtest
