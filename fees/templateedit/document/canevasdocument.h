// The document of the template and project editor: a template (".can") or a project (".pro")
// with its lines, read from and saved to its text file under the one layout of
// fees/template/feetemplatefile.
#pragma once

#include "fees/templateedit/grid/canevasgrid.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace kvb {

// A project's header keys, in the order they are written (DATE before DECRET).
const QStringList& ProjectHeaderKeys();

// The vintage of a template folder: 1 and 2 for the two tariff subfolders, 0 for any other.
int MillesimeOfCanevasFolder(const QString& folder);
// "Projets\" of the data folder.
QString ProjetsFolder();

struct CanevasDocument {
    CanevasKind kind = CanevasKind::Template; // the window's own kind (lType)
    QString folder;    // the template folder (sPathCanevas)
    QString fileName;  // name and extension, empty while untitled
    // A project read without its header end: its name is never written back (its lines would go).
    QString refusedName;
    // A project's header, key and value as the window holds them (NOTES and ART4 with CR LF).
    QList<std::pair<QString, QString>> header;
    // The document's EXIT= setting: "GOTO" and the account root of its exit (VAT) line. Every saved
    // document carries "GOTO445"; one read without the line takes that too.
    QString exitRule = QStringLiteral("GOTO445");
    bool modified = false;
    CanevasGrid grid;

    QString HeaderValue(const QString& key) const;
    void SetHeaderValue(const QString& key, const QString& value);
    // The project's vintage from its DECRET and DATE; a template's from its folder.
    int Millesime() const;
    // "CAN" or "PRO", the window's hidden kind label.
    QString TypeText() const { return kind == CanevasKind::Template ? QStringLiteral("CAN") : QStringLiteral("PRO"); }
};

} // namespace kvb
