// An owner's remittance fixture: the remittance letter templates in the office's rent folder and
// entry lines written with what the remittance reads of them.
#pragma once

#include "platform/os/paths/paths.h"
#include "rents/records/leasetemplates.h"
#include "tests/rents/rentsdbfixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace kvbtest {

// Writes small RTF templates to disk and entry lines to the database, so that a remittance can be
// produced from known content. The templates hold bracketed fields and a few plain marks that a
// test can look for in the resulting letter. They are not written on set-up: a test that needs
// them calls writeRemittanceTemplates() before producing its letter.
class RemittanceTest : public RentsDbTest {
public:
    static void writeTemplate(const QString& relative, const QByteArray& content)
    {
        const QString file = platform::MapPath(kvb::RentLettersFolder() + relative);
        // Opening a file for writing creates the file but not its folders, and the templates'
        // subfolder may not exist yet.
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile out(file);
        // Opening write-only empties an existing file, so the templates can be written again. A
        // failed ASSERT leaves this function alone; the caller goes on.
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content);
    }

    // The letterhead and the five templates, each showing what a test looks for.
    static void writeRemittanceTemplates()
    {
        writeTemplate("Entête vierge.rtf", "{\\rtf1\\ansi {\\fonttbl}\\pard ETUDE\\par }");
        writeTemplate("Modèles loyers\\Reversement - Lettre.rtf",
                      "{\\rtf1\\ansi {\\fonttbl}\\pard <[PROP-CPT]> [REV-DT]\\par [RELEVE]\\par [DETAIL-RELEVE]\\par [REV-DECHARGE]\\par }");
        writeTemplate("Modèles loyers\\Reversement - Relevé.rtf",
                      "{\\rtf1\\ansi\\pard \\trowd S:[REV-LIB]\\cell [REV-DEP]\\cell [REV-REC]\\cell \\row \\pard\\par }");
        // The marks "D:" here and "G:" in the next detail template tell in the finished letter
        // which of the two was used.
        writeTemplate("Modèles loyers\\Reversement - Détail.rtf",
                      "{\\rtf1\\ansi\\pard <D:[DET-BAIL]>\\par \\trowd [DET-LIB]\\cell [DET-DEP]\\cell [DET-REC]\\cell [DET-GAR]\\cell \\row "
                      "\\pard [DET-SLDLIB] [DET-SLDREC]\\par }");
        writeTemplate("Modèles loyers\\Reversement - DétailG.rtf",
                      "{\\rtf1\\ansi\\pard <G:[DET-BAIL]>\\par \\trowd [DET-LIB]\\cell [DET-GAR]\\cell \\row \\pard\\par }");
        writeTemplate("Modèles loyers\\Reversement - Décharge.rtf", "{\\rtf1\\ansi {\\fonttbl}\\pard DECHARGE\\par }");
    }

protected:

    // Returns the NUM of the new line. Calls that leave noEcr out share entry number 1, so pass it
    // when lines must belong to different entries.
    qint32 entryLine(qint32 account, qint32 lot, const QString& code, double mt, const QDate& date, const QString& label = "LIGNE",
                     const QString& piece = "", const QString& journal = "41", int noEcr = 1)
    {
        db.Execute("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, MT, NUMLF, CODELF, LIBELLE, PIECE, NUMJRL, DEV) "
                   "VALUES (?, ?, 0, ?, ?, ?, ?, ?, ?, ?, 0)",
                   {noEcr, date, account, mt, lot, code, label, piece, journal});
        return lastNum("ECR");
    }
};

} // namespace kvbtest
