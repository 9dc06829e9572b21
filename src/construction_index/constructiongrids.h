#pragma once
// The grids of the construction-works index editor: its item numbers, error titles and fit.

struct IndexGridKind;

const IndexGridKind &constructionGridKind();
