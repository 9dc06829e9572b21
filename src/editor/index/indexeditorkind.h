#pragma once
// What a kind of index editor supplies: its captions, its text boxes with their labels,
// tooltips, key filters and faces, its notes, the defaults of a new file, its settings keys,
// its grids and its model. The window (IndexEditor) is built from this table alone.

#include "editor/editorwindow.h"
#include "editor/index/indexgrids.h"
#include "editor/index/indexmodel.h"

#include <array>
#include <memory>
#include <span>

/// The characters that a box takes while the user types (Enter and line feed never).
enum class BoxKeys {
    Any,
    Digits, ///< Backspace and 0 to 9
    Ascii   ///< Backspace and the printable ASCII characters
};

/// What the user sees in place of a hidden box.
enum class BoxFace { None, Combo, Date };

/// One text box: it edits one item, which is also its index.
struct IndexBox {
    int item;
    const char16_t *label;
    int frame; ///< one of the four frames of the first tab
    /// nullptr: none (the media format's follows the media kind). A hidden box keeps its own,
    /// which nobody sees; its face has faceTooltip.
    const char16_t *tooltip;
    BoxKeys keys = BoxKeys::Any;
    bool imeOff = false; ///< no input method
    bool multiLine = false;
    BoxFace face = BoxFace::None;                   ///< the box stands hidden behind it
    const char16_t *faceName = nullptr;             ///< "cmbMedia", "ImDate(0)", ...
    const char16_t *faceTooltip = nullptr;          ///< the face's own tooltip; nullptr: none
    std::span<const char16_t *const> faceList = {}; ///< a combo box's entries
    int pickerListKind = -1;                        ///< the code-list picker beside the box, by list kind
    const char16_t *pickerName = nullptr;
    bool pickerFollowsAgency = false; ///< the picker shows only for the ordering agency's own projects
    bool clearsClipboard = false;     ///< a right click empties the clipboard (nothing to paste)
};

/// A note label in a frame, emptied as the window loads or once the file was read.
struct IndexNote {
    const char16_t *name;
    const char16_t *text;
    int frame;
    bool emptiedAfterRead; ///< false: emptied at once
};

/// A value that a new deliverable starts with, put into an item that is empty.
struct IndexDefault {
    int item;
    const char16_t *text; ///< for a combo box, its text; nullptr: the face's own (today's date)
};

struct IndexEditorKind {
    editor::WindowKind window;
    std::array<const char16_t *, 2> tabCaptions;
    std::array<const char16_t *, 2> tabTips;
    std::array<const char16_t *, 4> frameCaptions;
    std::span<const IndexBox> boxes;
    std::span<const IndexNote> notes;
    std::span<const IndexDefault> newDefaults;
    /// The contractor that a new deliverable starts with, kept in the settings' [Param].
    const char16_t *contractorCodeKey;
    const char16_t *contractorNameKey;
    int contractorCodeItem;
    int contractorNameItem;
    /// Boxes enabled only while the first tab shows; none: each tab's page is enabled only
    /// while it shows.
    std::span<const int> tabBoxes;
    bool yellowBoxes; ///< the single-line boxes and the combo boxes start yellow
    /// A hidden combo box (never given entries) whose text stands in for the empty box of
    /// its item; -1 none.
    int typeComboItem = -1;
    const char16_t *typeComboTip = nullptr;
    const IndexGridKind &(*grids)();
    std::unique_ptr<IndexModel> (*makeModel)();
};
