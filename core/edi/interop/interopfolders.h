// The folders shared with the deed-drafting software and the payroll software, and the transfer
// requests and electronic invoices they leave there for the accounting: where the requests and
// invoices folders are, how many files wait in them and in the payroll software's folder.
#pragma once

#include <QString>

namespace kvb {

// ResolveInteropPath: a path beginning "..\" is taken under the interop share (parameter 317);
// the folder is made with its missing parents, errors ignored.
QString ResolveInteropPath(const QString& path);

// GetDdvDir: the requests folder, ending with "\" (the version 2005 folder of parameter 250,
// else the folder of parameter 318 through ResolveInteropPath).
QString GetDdvDir();

// GetAopDir: the notices folder, ending with "\" (the version 2005 folder of parameter 249,
// else the folder of parameter 319 through ResolveInteropPath).
QString GetAopDir();

// GetErrDir: the refusal reports folder, ending with "\" (parameter 320 through
// ResolveInteropPath, whatever the interop version).
QString GetErrDir();

// CountDdvXmlFiles: the "*.xml" request files waiting; the payroll requests ("SALAIRES_…") are
// not counted for a collaborator. 0 outside the CDCNet-EDI subscription, with another vendor's
// office software, or in the property-management edition.
int CountDdvXmlFiles();

// GetFacDir: the electronic invoices folder, ending with "\" (parameter 339 through
// ResolveInteropPath); "\" alone for the first interop, which has none.
QString GetFacDir();

// CountFacXmlFiles: the "*.xml" invoice files waiting; 0 outside the CDCNet-EDI subscription or
// when no invoices folder is set.
int CountFacXmlFiles();

// CountPaieXmlFiles: the "*.xml" request files waiting in the payroll software's folder
// (parameter 173); 0 outside the CDCNet-EDI subscription.
int CountPaieXmlFiles();

} // namespace kvb
