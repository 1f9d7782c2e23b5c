// The engine's error reporter: operations report integer scanner error codes to one CScannerError, which
// shows the matching message from the resource library.
#pragma once

#include <windows.h>

// Scanner error codes.
enum ScannerError : int
{
    SCANERR_GENERAL = 0,
    SCANERR_NO_PROTOCOL = 1,
    SCANERR_NO_SETTING = 2,
    SCANERR_NOT_INSTALLED = 3,
    SCANERR_OPEN_SOURCE = 4,
    SCANERR_NEGOTIATE = 6,
    SCANERR_TRANSFER = 7,
    SCANERR_TRANSFER_8 = 8,
    SCANERR_TRANSFER_9 = 9,
    SCANERR_TRANSFER_10 = 10,
    SCANERR_SETUP_TRANSFER = 11,
    SCANERR_STRIP_BUFFER = 12,
    SCANERR_MEMORY_TRANSFER = 13,
    SCANERR_BIT_DEPTH = 14,
    SCANERR_TRANSFER_15 = 15,
    SCANERR_PIXEL_TYPE = 16,
};

class CProtocolErrorObject
{
public:
    virtual ~CProtocolErrorObject() = default;
    virtual BOOL ReportError(int code, int reserved) = 0;
};

class CScannerError : public CProtocolErrorObject
{
public:
    // Shows the code's message with an OK button; answers 1.
    BOOL ReportError(int code, int reserved) override;
    // The string resource that carries a code's message.
    static UINT MessageId(int code);
};
