// Messages of the scanner error codes.
#include "engine/scanerr.h"

#include "foundation/rdlutils.h"
#include "resources/resource.h"

#include <classlib/classlib.h>

namespace
{

struct ErrorMessage
{
    int code;
    UINT stringId;
};

constexpr ErrorMessage kMessages[] = {
    {SCANERR_GENERAL, IDS_SCANERR_GENERAL},         {SCANERR_NO_PROTOCOL, IDS_SCANERR_NO_PROTOCOL},
    {SCANERR_NO_SETTING, IDS_SCANERR_NO_SETTING},   {SCANERR_NOT_INSTALLED, IDS_SCANERR_NOT_INSTALLED},
    {SCANERR_OPEN_SOURCE, IDS_SCANERR_OPEN_SOURCE}, {5, IDS_SCANERR_NO_PROTOCOL},
    {SCANERR_NEGOTIATE, IDS_SCANERR_NEGOTIATE},     {SCANERR_TRANSFER, IDS_SCANERR_TRANSFER},
    {SCANERR_TRANSFER_8, IDS_SCANERR_TRANSFER_8},   {SCANERR_TRANSFER_9, IDS_SCANERR_TRANSFER_9},
    {SCANERR_TRANSFER_10, IDS_SCANERR_TRANSFER_9},  {SCANERR_SETUP_TRANSFER, IDS_SCANERR_SETUP},
    {SCANERR_STRIP_BUFFER, IDS_SCANERR_SETUP},      {SCANERR_MEMORY_TRANSFER, IDS_SCANERR_SETUP},
    {SCANERR_BIT_DEPTH, IDS_SCANERR_BIT_DEPTH},     {SCANERR_TRANSFER_15, IDS_SCANERR_TRANSFER_15},
    {SCANERR_PIXEL_TYPE, IDS_SCANERR_PIXEL_TYPE},
};

} // namespace

UINT CScannerError::MessageId(int code)
{
    for (const ErrorMessage& message : kMessages)
        if (message.code == code)
            return message.stringId;
    return IDS_SCANERR_GENERAL;
}

BOOL CScannerError::ReportError(int code, int)
{
    char text[512] = "";
    LoadStringA(GetResourceInstance(), MessageId(code), text, sizeof(text));
    AfxMessageBox(text, MB_OK);
    return TRUE;
}
