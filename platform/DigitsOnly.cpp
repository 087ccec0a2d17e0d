/*
 * Installs an event filter on a line edit that drops typed characters other than ASCII digits. Key
 * presses are refused one at a time, and text composed by an input method is stripped down to its
 * digits before it reaches the box.
 */
#include "platform/DigitsOnly.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// Only ASCII digits count, so full-width digits from an input method are removed as well.
bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

class TypedDigitsFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const QString text = key->text();
            const bool command = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
            // Swallowing the event (true) refuses one printable non-digit character. Keys with
            // Ctrl, Alt or Meta, and editing keys whose text is empty or not printable, pass
            // through; Shift alone does not exempt a key.
            if (!command && text.size() == 1 && text[0].isPrint() && !IsDigit(text[0])) return true;
        } else if (event->type() == QEvent::InputMethod) {
            // Characters composed by an input method are typed too.
            auto* input = static_cast<QInputMethodEvent*>(event);
            QString digits;
            for (QChar c : input->commitString())
                if (IsDigit(c)) digits += c;
            // For example a commit of "12a3" becomes "123"; an all-digit commit is left untouched.
            if (digits != input->commitString()) input->setCommitString(digits);
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void AcceptTypedDigitsOnly(QLineEdit* box)
{
    // The filter is a child of the box, so it is destroyed with it.
    box->installEventFilter(new TypedDigitsFilter(box));
}
