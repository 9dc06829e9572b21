/*
 * Measures an entry in Shift_JIS bytes and, when it is too long, shortens it in front of the
 * caret. The first function only computes the cut; the second applies it to a text box.
 */
#include "common/lengthcut.h"

#include "common/globals.h"
#include "common/itemlimits.h"
#include "controls/messagebox.h"
#include "controls/textinput.h"
#include "platform/codepage.h"

std::optional<LengthCut> cutToSjisLength(QStringView text, int caret, int maxBytes)
{
    int total = 0;
    qsizetype i = 0;
    qsizetype fits = 0; // UTF-16 units of the whole characters that fit
    while (i < text.size()) {
        total += platform::sjisLength(platform::nextChar(text, i));
        if (total > maxBytes)
            break;
        fits = i;
    }
    if (total <= maxBytes)
        return std::nullopt;

    const QStringView tail = text.sliced(qBound(0, caret, int(text.size())));
    // Example: "ABCDE", caret 3, maxBytes 4. The tail "DE" leaves room for 2, so head becomes 2
    // and the result is "ABDE" with caret 2. With the caret at 0 the tail is the whole text, room
    // is negative and nothing is dropped.
    const int room = maxBytes - platform::sjisLength(tail);
    // The longest start of the text, of whole characters within those that fitted, that
    // leaves room for the tail.
    qsizetype head = 0;
    int used = 0;
    for (qsizetype j = 0; j < fits;) {
        used += platform::sjisLength(platform::nextChar(text, j));
        if (used > room)
            break;
        head = j;
    }
    return LengthCut{text.first(head).toString().append(tail), int(head)};
}

void fLimitTextInput(controls::TextInput &textBox, const ItemLimits &model)
{
    const bool agencyOwn = g_strAgencyFlag == u"0";
    // The same box index means different items in the two delivery kinds, so the spared one
    // follows the kind.
    const int spared =
        g_nDeliveryKind == kDesignServices ? kDesignOrdererCodeBox : kConstructionOrdererCodeBox;
    if (!agencyOwn && textBox.index() == spared)
        return;
    const QString text = textBox.text();
    const int caret = textBox.caretPosition();
    const std::optional<LengthCut> cut = cutToSjisLength(text, caret, model.maxLength(textBox.index()));
    if (!cut)
        return;
    controls::beep();
    if (cut->text != text || cut->caret != caret)
        textBox.setTextAndCaret(cut->text, cut->caret);
}
