#pragma once
// The limits of an item that holds a comma-separated list (work kinds and the like), in
// Shift_JIS bytes, shared by the item tables and the checks of every editor.

/// The whole value: the most that typing lets into it.
inline constexpr int kListItemBytes = 16384;
/// Each entry of the list, whatever the whole value's limit.
inline constexpr int kListEntryBytes = 128;
