#include "core/ui/forms/keyboard/sendkeys.h"

#include "core/settings/programini.h"
#include "core/workstation/machine/winversionlabel.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/variant/error.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QWidget>

namespace kvb {

namespace {

struct SendKeysStroke {
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

// The named keys of the notation, with the text they type.
const QHash<QString, std::pair<int, QString>>& sendkeysNamed()
{
    static const QHash<QString, std::pair<int, QString>> named = [] {
        QHash<QString, std::pair<int, QString>> keys = {
            {QStringLiteral("ENTER"), {Qt::Key_Return, QStringLiteral("\r")}},
            {QStringLiteral("TAB"), {Qt::Key_Tab, QStringLiteral("\t")}},
            {QStringLiteral("ESC"), {Qt::Key_Escape, QStringLiteral("\x1b")}},
            {QStringLiteral("ESCAPE"), {Qt::Key_Escape, QStringLiteral("\x1b")}},
            {QStringLiteral("BACKSPACE"), {Qt::Key_Backspace, QStringLiteral("\b")}},
            {QStringLiteral("BS"), {Qt::Key_Backspace, QStringLiteral("\b")}},
            {QStringLiteral("BKSP"), {Qt::Key_Backspace, QStringLiteral("\b")}},
            {QStringLiteral("DEL"), {Qt::Key_Delete, QString()}},
            {QStringLiteral("DELETE"), {Qt::Key_Delete, QString()}},
            {QStringLiteral("INS"), {Qt::Key_Insert, QString()}},
            {QStringLiteral("INSERT"), {Qt::Key_Insert, QString()}},
            {QStringLiteral("HOME"), {Qt::Key_Home, QString()}},
            {QStringLiteral("END"), {Qt::Key_End, QString()}},
            {QStringLiteral("PGUP"), {Qt::Key_PageUp, QString()}},
            {QStringLiteral("PGDN"), {Qt::Key_PageDown, QString()}},
            {QStringLiteral("UP"), {Qt::Key_Up, QString()}},
            {QStringLiteral("DOWN"), {Qt::Key_Down, QString()}},
            {QStringLiteral("LEFT"), {Qt::Key_Left, QString()}},
            {QStringLiteral("RIGHT"), {Qt::Key_Right, QString()}},
            {QStringLiteral("BREAK"), {Qt::Key_Pause, QString()}},
            {QStringLiteral("CAPSLOCK"), {Qt::Key_CapsLock, QString()}},
            {QStringLiteral("NUMLOCK"), {Qt::Key_NumLock, QString()}},
            {QStringLiteral("SCROLLLOCK"), {Qt::Key_ScrollLock, QString()}},
            {QStringLiteral("PRTSC"), {Qt::Key_Print, QString()}},
            {QStringLiteral("HELP"), {Qt::Key_Help, QString()}},
        };
        for (int f = 1; f <= 16; ++f)
            keys.insert(QStringLiteral("F%1").arg(f), {Qt::Key_F1 + f - 1, QString()});
        return keys;
    }();
    return named;
}

[[noreturn]] void sendkeysBadNotation()
{
    platform::RaiseVb(5);
}

// One typed character with the modifiers held.
SendKeysStroke sendkeysCharacter(QChar c, Qt::KeyboardModifiers modifiers)
{
    const QChar upper = c.toUpper();
    const int key = upper.isLetterOrNumber() && upper.unicode() < 128 ? upper.unicode() : c.unicode();
    QString text;
    if (!(modifiers & (Qt::ControlModifier | Qt::AltModifier)))
        text = modifiers & Qt::ShiftModifier ? QString(upper) : QString(c);
    return {key, modifiers, text};
}

class SendKeysParser {
public:
    explicit SendKeysParser(const QString& keys) : keys_(keys) {}

    QList<SendKeysStroke> parse()
    {
        QList<SendKeysStroke> strokes;
        parseRun(strokes, false);
        if (pos_ < keys_.size())
            sendkeysBadNotation(); // a ")" without its "("
        return strokes;
    }

private:
    // Keys up to the end, or up to the ")" that closes a group.
    void parseRun(QList<SendKeysStroke>& strokes, bool inGroup, Qt::KeyboardModifiers held = {})
    {
        Qt::KeyboardModifiers modifiers;
        while (pos_ < keys_.size()) {
            const QChar c = keys_.at(pos_);
            if (c == u')') {
                if (!inGroup)
                    sendkeysBadNotation();
                return;
            }
            ++pos_;
            if (c == u'+' || c == u'^' || c == u'%') {
                modifiers |= c == u'+' ? Qt::ShiftModifier : c == u'^' ? Qt::ControlModifier : Qt::AltModifier;
                continue;
            }
            if (c == u'(') {
                parseRun(strokes, true, held | modifiers);
                if (pos_ >= keys_.size())
                    sendkeysBadNotation();
                ++pos_; // the ")"
            } else if (c == u'{') {
                parseBraces(strokes, held | modifiers);
            } else if (c == u'~') {
                strokes.append({Qt::Key_Return, held | modifiers, QStringLiteral("\r")});
            } else {
                strokes.append(sendkeysCharacter(c, held | modifiers));
            }
            modifiers = {};
        }
        if (inGroup)
            sendkeysBadNotation();
    }

    // After "{": a named key or one character, and a count after a blank; up to "}".
    void parseBraces(QList<SendKeysStroke>& strokes, Qt::KeyboardModifiers modifiers)
    {
        // "{}}" names the closing brace itself.
        const qsizetype close = keys_.indexOf(u'}', pos_ + 1);
        if (close < 0)
            sendkeysBadNotation();
        const QString inside = keys_.mid(pos_, close - pos_);
        pos_ = close + 1;
        QString name = inside;
        int count = 1;
        const qsizetype blank = inside.lastIndexOf(u' ');
        if (blank > 0) {
            bool ok = false;
            count = inside.mid(blank + 1).toInt(&ok);
            if (!ok || count < 0)
                sendkeysBadNotation();
            name = inside.left(blank);
        }
        SendKeysStroke stroke;
        if (name.size() == 1) {
            stroke = sendkeysCharacter(name.at(0), modifiers);
        } else {
            const auto named = sendkeysNamed().constFind(name.toUpper());
            if (named == sendkeysNamed().constEnd())
                sendkeysBadNotation();
            stroke = {named->first, modifiers, modifiers & (Qt::ControlModifier | Qt::AltModifier) ? QString() : named->second};
        }
        for (int i = 0; i < count; ++i)
            strokes.append(stroke);
    }

    const QString& keys_;
    qsizetype pos_ = 0;
};

QWidget* sendkeysTarget(const QString& caption)
{
    if (caption.isEmpty())
        return QApplication::activeWindow();
    QWidget* beginning = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        const QString title = window->windowTitle();
        if (title.compare(caption, Qt::CaseInsensitive) == 0)
            return window;
        if (beginning == nullptr && title.startsWith(caption, Qt::CaseInsensitive))
            beginning = window;
    }
    return beginning;
}

void sendkeysDeliver(QWidget& window, const QList<SendKeysStroke>& strokes, bool wait)
{
    for (const SendKeysStroke& stroke : strokes) {
        // Each event goes to the control that has the focus once the keys before it were handled.
        QWidget* receiver = window.focusWidget() != nullptr ? window.focusWidget() : &window;
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            if (wait) {
                QKeyEvent event(type, stroke.key, stroke.modifiers, stroke.text);
                QApplication::sendEvent(receiver, &event);
            } else {
                QApplication::postEvent(receiver, new QKeyEvent(type, stroke.key, stroke.modifiers, stroke.text));
            }
        }
    }
}

} // namespace

void SendKeysCompat(const QString& caption, const QString& keys, bool wait)
{
    NeedsSendKeysComponent(); // shows the version when traced
    try {
        const QList<SendKeysStroke> strokes = SendKeysParser(keys).parse();
        QWidget* window = sendkeysTarget(caption);
        if (window == nullptr)
            platform::RaiseVb(5);
        sendkeysDeliver(*window, strokes, wait);
    } catch (const platform::Error& error) {
        if (ReadProgramParam(QStringLiteral("TRACESENDKEYS"), QStringLiteral("0")) == QLatin1String("1"))
            platform::ui::MsgBox(error.description() + QStringLiteral(" (erreur ") + QString::number(error.number())
                                 + QStringLiteral(")."));
        else
            QApplication::beep();
    }
}

} // namespace kvb
