#pragma once
// The outcome of testing one value against its item, as the editors' checks give it: the
// colour that the field or cell then takes, and the fault counter that it adds to.

#include <QtGlobal>

enum CheckResult {
    kCheckOk = 0,
    kCheckRequired = 1,  ///< a required item is empty
    kCheckCharacter = 2, ///< a character outside the item's kind, or an incomplete date
    kCheckLength = 3,    ///< too long, or not in the item's format
};

/// The colour of a result, as the models keep colours (see faultcolors).
quint32 resultColour(CheckResult result);

/// Adds one to the counter of g_errCount that the result names; kCheckOk adds nothing.
void countFault(CheckResult result);
