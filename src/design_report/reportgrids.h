#pragma once
// The grids of the report editor: its columns, code lists, captions and error titles.

struct ListGridKind;

const ListGridKind &reportGridKind();
