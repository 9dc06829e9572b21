#include "editor/checkresult.h"

#include "common/faultcolors.h"
#include "common/globals.h"

quint32 resultColour(CheckResult result)
{
    switch (result) {
    case kCheckRequired:
        return faultcolors::kRequired;
    case kCheckCharacter:
        return faultcolors::kCharacter;
    case kCheckLength:
        return faultcolors::kLength;
    case kCheckOk:
        break;
    }
    return faultcolors::kOk;
}

void countFault(CheckResult result)
{
    switch (result) {
    case kCheckRequired:
        ++g_errCount.required;
        break;
    case kCheckCharacter:
        ++g_errCount.character;
        break;
    case kCheckLength:
        ++g_errCount.length;
        break;
    case kCheckOk:
        break;
    }
}
