#pragma once
// The cut of an entry to its item's maximum length in Shift_JIS bytes while the user types.
//
// What stands after the caret stays; the characters typed or pasted before it are dropped
// until the text fits. A text whose caret stands at the start (as after the program has
// set it) therefore stays whole.

#include <QString>
#include <QStringView>

#include <optional>

namespace controls {
class TextInput;
}
class ItemLimits;

/// The text boxes of the orderer code, which the cut spares for orderers other than the
/// ordering agency's own projects.
inline constexpr int kDesignOrdererCodeBox = 24;
inline constexpr int kConstructionOrdererCodeBox = 43;

struct LengthCut {
    QString text;
    int caret; ///< UTF-16 units before the caret
};

/// The cut for a text longer than maxBytes (a character without a code counts two), or
/// nothing when the text fits. The result may equal the text (the caret at the start):
/// the caller beeps for every result.
std::optional<LengthCut> cutToSjisLength(QStringView text, int caret, int maxBytes);

/// Cuts the box's text to the model's maxLength of the box's index, with one beep; the
/// orderer-code box is spared while g_strAgencyFlag is not "0".
void fLimitTextInput(controls::TextInput &textBox, const ItemLimits &model);
