#pragma once
// The question before an editor closes with entries that may not have been saved.

/// 0 at once in start mode 2 (nothing can have changed); otherwise the answer to the
/// question, 6 Yes or 7 No (No preselected).
int fConfirmDiscard();
