// Which folder the invoice list reads: the manual folder, else the parameter, and none at all
// when the parameter is empty (never the program's current folder).
#include "core/records/prefs/prefs.h"
#include "landregistry/invoices/invoicelist.h"
#include "tests/entry/postingdbfixture.h"

#include <gtest/gtest.h>

namespace {

class InvoiceFolderTest : public kvbtest::PostingDbTest {};

TEST_F(InvoiceFolderTest, AnUnsetFolderListsNothing)
{
    kvb::WritePref(kvb::Pref(339), QString());
    EXPECT_EQ(kvb::InvoiceFolder(false, QString()), QString());
    EXPECT_FALSE(kvb::InvoiceFolder(false, path("manuel") + "/").isEmpty());
    EXPECT_TRUE(kvb::InvoiceArchiveFolder().endsWith("ARCH\\"));
    EXPECT_EQ(kvb::InvoiceFolder(true, path("manuel") + "/"), kvb::InvoiceArchiveFolder());
    kvb::WritePref(kvb::Pref(339), path("fac") + "\\");
    EXPECT_EQ(kvb::InvoiceFolder(false, QString()), path("fac") + "\\");
}

} // namespace
