#pragma once
// The grids of the construction document editor: columns, captions and error titles, and
// the 資料大分類 list of each document kind.

struct ListGridKind;

/// The grids of a document kind (0 to 8); any other value gives those of kind 0.
const ListGridKind &documentGridKind(int kind);
