// The row above a bank-details block, the same in the account window and the party window: the
// options "RIB" and "IBAN", then the history links: the count text, "Précédent", "Suivant",
// "Nouveau" and the hidden position. A link may be clicked only while it is active: light blue and
// underlined, magenta under the pointer; an inactive one is grey.
#pragma once

#include "platform/ui/controls/controlarray.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QObject>
#include <QRadioButton>

#include <functional>

namespace kvb {

class RibLinkRow : public QObject {
public:
    // The options and links are made in parent and added to options and links by their index;
    // clicked gets the index (1 to 3) of a link the user clicks, active or not.
    RibLinkRow(QWidget& parent, platform::ui::ControlArray<QRadioButton>& options,
               platform::ui::ControlArray<QLabel>& links, std::function<void(int)> clicked);

    QHBoxLayout* layout() const { return layout_; }

    // The link's look and its "kvbActive" property, which the click handlers test.
    static void SetLink(QLabel& link, bool active, bool hovered = false);
    static bool IsActive(const QLabel& link);
    // The links at the position the hidden link 4 holds: the count text of count replaced sets,
    // "Précédent" and "Suivant" shown with a history, "Nouveau" active on the current details when
    // they are locked and the user holds the bank-details right; nothing shown unless shown.
    static void ShowHistoryLinks(platform::ui::ControlArray<QLabel>& links, bool shown, int count, bool locked);
    // "Nouveau": true when new details are to be made, asked first unless silent was set (the
    // silent request is used up).
    static bool ConfirmNewDetails(bool& silent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    platform::ui::ControlArray<QLabel>& links_;
    std::function<void(int)> clicked_;
    QHBoxLayout* layout_;
};

} // namespace kvb
