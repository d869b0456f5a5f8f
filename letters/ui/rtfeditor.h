// L'éditeur de la fenêtre « Traitement des courriers » : la zone d'édition, ses champs de fusion et son menu.
// The RTF letter editor the letters window hosts: an editing surface over the rich-text editor
// with its list of merge fields (RtfEditor), and its own menu bar (RtfMenuBar) whose commands
// reach the window as events, queued and pulled one at a time. The editor finds the "[NAME]"
// fields of the open letter, asks for their values through an event and replaces them; it makes
// the letterhead picture, prints nothing itself and keeps the mailing's navigation.
#pragma once

#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QTextEdit>
#include <QToolButton>
#include <QWidget>
#include <deque>
#include <optional>

namespace kvb {

class RtfMenuBar;

// Kinds: 0 a command, 1 the fields a merge needs (each followed by "/"), 2 hide the window,
// 3 a new caption, 4 nothing, 5 the recipient reset.
struct RtfMenuEvent {
    int kind = 4;
    QString text;
};

class RtfEditor : public QWidget {
    Q_OBJECT
public:
    explicit RtfEditor(QWidget* parent = nullptr);

    QTextEdit* Text;
    QComboBox* FieldList; // inserts the chosen field at the caret

    void PreInit(const QString& officeDataFolder);
    void init(RtfMenuBar* menuBar);
    void Show(QWidget* host);
    void Dispose();

    void doFusionListFieldClear();
    void doFusionListFieldAddItem(const QString& item);
    // Makes the letterhead picture "Paramètres\En-tête vierge.jpg" of the RTF letters folder from
    // an RTF letterhead file, or from the letterhead text (tab-separated lines).
    void doCheckEnteteExists(const QString& source, const QString& folder);
    bool doFileOpen(const QString& path);
    // False when the user keeps a modified letter.
    bool doFileClose();
    void doFindCrochet(bool forward);
    void doSetModified(bool modified);
    void doSetFocus();
    void doFusion(qint32 account, const QString& title, const QString& folder);
    void doFusionSetVar(const QString& name, const QString& value);
    void doFusionRechercheRemplace();
    void doFusionVarRestore();
    qint32 doGetFusionNumCPT() const { return account_; }
    qint16 doGetIndiceMailing() const { return position_; }
    void doMailingOnOff(bool on, qint16 position, qint16 count);
    void doMailingEnable(bool enabled);
    void doMenuClick(const QString& command);
    QString getTextRTF() const;
    // Page margins in screen pixels, lengths in print-job units (1/96 inch).
    double marginLeft() const;
    double marginRight() const;
    double marginBottom() const;
    static double Cm2Point(double cm);
    // The width of the text between the margins, in centimetres.
    double getMaxTextWidth() const;

    bool Modified() const;
    QString FilePath() const { return path_; }
    // The merge's title and attachments folder as last given.
    QString FusionTitle() const { return fusionTitle_; } // tests alone: the tests read the window's state through it
    QString FusionFolder() const { return fusionFolder_; } // tests alone: the tests read the window's state through it
    QLabel* FusionLabel;

private:
    void post(int kind, const QString& text);
    bool saveTo(const QString& path);
    void insertField(int index);

    QPointer<RtfMenuBar> menuBar_;
    QString officeFolder_;
    QString path_;
    qint32 account_ = 0;
    QString fusionTitle_;
    QString fusionFolder_;
    QHash<QString, QString> values_;
    QStringList fields_;
    std::optional<QByteArray> beforeFusion_;
    qint16 position_ = 0;
    qint16 count_ = 0;
    bool mailing_ = false;
};

class RtfMenuBar : public QWidget {
    Q_OBJECT
public:
    explicit RtfMenuBar(QWidget* parent = nullptr);

    void init();
    void Show(QWidget* host);
    void Dispose();
    std::optional<RtfMenuEvent> GetNextEvent();

    // The editor's events; each signals the host once.
    void Post(const RtfMenuEvent& event);
    // The button of a command ("TSFUSION", "TSNEXT"...).
    QToolButton* Button(const QString& command) const;
    void SetMailing(bool on, bool enabled, const QString& position);

signals:
    // What the host's mouse-down is to the maker's component: one event waits.
    void Signalled();

private:
    std::deque<RtfMenuEvent> queue_;
    QHash<QString, QToolButton*> buttons_;
    QLabel* mailingPosition_;
};

} // namespace kvb
