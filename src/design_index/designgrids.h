#pragma once
// The grids of the design-services index editor: its item numbers, error titles and fit.

struct IndexGridKind;

const IndexGridKind &designGridKind();
