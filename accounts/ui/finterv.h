// The record of a party ("intervenant"): its name, address and bank details, and the list of its
// beneficiaries. Opened by the parties tab of the account windows with init() and shown modally;
// saving a new party linked to an account writes its CPTINTERV row too.
#pragma once

#include "platform/ui/controlarray.h"
#include "platform/ui/window.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <map>

namespace kvb {

class FInterv : public platform::ui::Window {
    Q_OBJECT
public:
    explicit FInterv(QWidget* parent = nullptr);

    // The boxes by tag (ADR1 ... BQ_BIC), the account type (0 "indéfini", 1 "CAV", 2 "DCN").
    platform::ui::ControlArray<QLineEdit> Text1;
    QComboBox* Combo1;
    QListWidget* ListBenef;
    QPushButton* Command1; // "Enregistrer"
    QPushButton* Command2; // "Annuler"

    qint32 numCPTforCPTINTERV = 0; // the account a new party is linked to when saved
    qint32 numINTERV = 0;          // the saved party, 0 or less when nothing was saved

    // The party num (-1 a new one) for an account of class classe; linkNum is its CPTINTERV row.
    void init(qint32 num, const QString& classe, qint32 linkNum);
    // The party's beneficiaries, by name (sort 0) or in the order they were given (1).
    void InitBenef(int sort, qint32 num);
    // The box whose tag is tag.
    QLineEdit* Box(const QString& tag) const;
    // Writes the party (and the link of a new one); false when the name is empty.
    bool Save();

protected:
    void OnLoad() override;

private:
    std::map<QString, int> indexes_;
    qint32 num_ = -1;
    QString classe_;
    qint32 linkNum_ = 0;
};

} // namespace kvb
