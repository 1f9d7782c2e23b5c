// The product file "box.id" beside the running program: which product this is, the registry subkey that
// holds its configuration folder, and the three scrambled texts (notices, credits, agreement) of the
// about box.
#pragma once
#include <classlib/classlib.h>

// Unscrambles the text blocks of a box file: each byte minus a character of the key, in turn.
class BoxTextKey
{
public:
    BoxTextKey();
    void Unscramble(char* buffer, int length, int start) const;

private:
    CString m_strKey;
    int m_nMode;
};

class WBoxID : public CObject
{
    DECLARE_DYNAMIC(WBoxID)
public:
    WBoxID();
    ~WBoxID() override = default;

    // 1 when the box file of the running product was read, 2 when another readable box file was used
    // instead, 0 when none could be read.
    int Read();
    // Reads one box file; a file that does not follow the layout resets the record and answers FALSE.
    BOOL ParseFile(const char* path);
    // The same for the bytes of a file, which are changed in place.
    BOOL Parse(char* data, int length);
    // Reads "ConfigDir" below the key this file names; the key name is handed back for messages.
    // 1 with the value, else 0 and an empty value. Both outputs hold MAX_PATH bytes.
    int GetConfigDir(char* value, char* keyName) const;
    void Reset();

    // The line that starts at `*position`, ended in place with a zero byte; null when no line end follows.
    static char* ReadLine(char* buffer, int length, int* position);

    int m_nVersion;
    CString m_strProduct;
    CString m_strSubkey;
    CString m_strReserved;
    CString m_strNotices;
    CString m_strCredits;
    CString m_strAgreement;
    int m_bRead;

private:
    enum class FileResult
    {
        Parsed,
        Rejected,
        Unreadable
    };
    FileResult ParseFileResult(const char* path);
    bool ReadBlock(char* data, int length, int* position, const char* word, CString& text, bool* ended);
};

// The configuration folder named by the registry through the box file (the default subkey without one).
int BoxGetConfigDir(char* value, int valueSize, char* keyName, int keySize);
// The product name of the running product's box file; 0 unless that file was read.
int BoxGetProductName(char* buffer, int size);
