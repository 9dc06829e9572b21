#pragma once
// Test support: a management file written in another order. Readers find elements by
// name, so such a file must read as the original does.

#include <QString>

/// The file's text (as the frame writer lays it out, one element per line) with the
/// children of every element in another order (those of one name keep their order
/// among themselves), and a comment, a blank line and an unknown element (holding a leaf
/// of a name that stands beside it) at the head of each element's children.
QString reorderedXml(const QString &text);
