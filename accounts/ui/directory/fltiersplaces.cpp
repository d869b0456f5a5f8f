// The directory's places and lists: the postcode boxes completed through the postcode dialog, the
// bank country chosen from the EDI component's list (or from the IBAN typed), and the categories
// edited in their dialog.
#include "accounts/bank/countrylist.h"
#include "accounts/ui/directory/dcateg.h"
#include "accounts/ui/directory/fltiers.h"
#include "accounts/ui/controls/postcodepair.h"
#include "core/bank/details/bankcountry.h"

namespace kvb {

namespace {

constexpr int fltiersplacesLocality = 4;
constexpr int fltiersplacesPostcode = 5;
constexpr int fltiersplacesBankPostcode = 22;
constexpr int fltiersplacesBankLocality = 23;

} // namespace

void FLTiers::wirePlaces()
{
    const auto pair = [this](int postcode, int locality) {
        auto* made = new PostcodePair(*Text1[size_t(postcode)], *Text1[size_t(locality)], this);
        made->chosen = [this](const QString&, const QString&) { setChanged(true); };
        return made;
    };
    postcodePairs_[0] = pair(fltiersplacesPostcode, fltiersplacesLocality);
    postcodePairs_[0]->active = [this] { return isVisible() && !filling_; };
    postcodePairs_[1] = pair(fltiersplacesBankPostcode, fltiersplacesBankLocality);
    postcodePairs_[1]->active = [this] { return isVisible() && !filling_ && !form_.bankLocked; };

    ListPays->addItems(EdiCountryItems());
    ListPays->hide();
    // A click on the list leaves the focus in the country box.
    ListPays->setFocusPolicy(Qt::NoFocus);
    connect(ListPays, &QListWidget::itemClicked, this, [this] { pointCountry(ListPays->currentRow()); });
    connect(ListPays, &QListWidget::itemDoubleClicked, this, [this] {
        pointCountry(ListPays->currentRow());
        ListPays->hide();
    });
    connect(Text1[TiersIban], &QLineEdit::textEdited, this, [this](const QString& iban) {
        QStringList items;
        for (int row = 0; row < ListPays->count(); ++row)
            items << ListPays->item(row)->text();
        pointCountry(CountryIndexForCode(items, iban));
    });
}

// The check a postcode or locality box asks before the focus leaves it; false keeps the focus.
bool FLTiers::checkPlace(int box)
{
    switch (box) {
    case fltiersplacesPostcode:
        return postcodePairs_[0]->CheckPostcode();
    case fltiersplacesLocality:
        return postcodePairs_[0]->CheckLocality();
    case fltiersplacesBankPostcode:
        return postcodePairs_[1]->CheckPostcode();
    case fltiersplacesBankLocality:
        return postcodePairs_[1]->CheckLocality();
    default:
        return true;
    }
}

void FLTiers::pointCountry(int row)
{
    if (row < 0 || row >= ListPays->count())
        return;
    ListPays->setCurrentRow(row);
    QLineEdit* country = Text1[TiersCountry];
    if (country->isEnabled() && !form_.bankLocked) {
        country->setText(ListPays->item(row)->text().trimmed());
        setChanged(true);
    }
}

void FLTiers::countryFocused(bool in)
{
    ListPays->setVisible(in && Text1[TiersCountry]->isEnabled() && !form_.bankLocked);
}

void FLTiers::editCategories()
{
    EditCategories(QStringLiteral("CATTIERS"));
    const QVariant filter = cboFiltre->currentData();
    cboFiltre->setEnabled(false);
    cboCateg->setEnabled(false);
    fillCategories();
    cboFiltre->setEnabled(true);
    cboCateg->setEnabled(true);
    // The filter's category deleted: the list shows them all.
    if (cboFiltre->currentData() != filter)
        InitData1();
}

} // namespace kvb
