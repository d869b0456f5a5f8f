// The folders shared with the deed-drafting software and the payroll software, and the transfer
// requests they leave there for the accounting: where the requests folder is, how many request
// files wait in it and in the payroll software's folder.
#pragma once

#include <QString>

namespace kvb {

// ResolveInteropPath: a path beginning "..\" is taken under the interop share (parameter 317);
// the folder is made with its missing parents, errors ignored.
QString ResolveInteropPath(const QString& path);

// GetDdvDir: the requests folder, ending with "\" (the version 2005 folder of parameter 250,
// else the folder of parameter 318 through ResolveInteropPath).
QString GetDdvDir();

// GetErrDir: the refusal reports folder, ending with "\" (parameter 320 through
// ResolveInteropPath, whatever the interop version).
QString GetErrDir();

// CountDdvXmlFiles: the "*.xml" request files waiting; the payroll requests ("SALAIRES_…") are
// not counted for a collaborator. 0 outside the CDCNet-EDI subscription, with another vendor's
// office software, or in the property-management edition.
int CountDdvXmlFiles();

// CountPaieXmlFiles: the "*.xml" request files waiting in the payroll software's folder
// (parameter 173); 0 outside the CDCNet-EDI subscription.
int CountPaieXmlFiles();

} // namespace kvb
