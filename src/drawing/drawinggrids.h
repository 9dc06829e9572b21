#pragma once
// The grids of the drawing editor, the same for both drawing files: columns, code lists,
// captions and error titles.

struct ListGridKind;

const ListGridKind &drawingGridKind();
