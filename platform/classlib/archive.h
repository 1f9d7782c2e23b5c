// CArchive: a buffered binary stream over a CFile, storing or loading. Numbers are little-endian with
// fixed widths (int as 4 bytes), texts carry a length prefix and objects a class tag, so archives have
// the same bytes in the 32- and the 64-bit build. An object written twice is written once and read
// back as one object.
#pragma once

#include <classlib/cobject.h>
#include <classlib/cstring.h>
#include <classlib/exceptions.h>
#include <classlib/file.h>
#include <classlib/geometry.h>

class CDocument;

class CLASSLIB_API CArchive
{
public:
    enum Mode
    {
        store = 0,
        load = 1,
        bNoFlushOnDelete = 2,
        bNoByteSwap = 4
    };

    CArchive(CFile* pFile, UINT nMode, int nBufSize = 4096, void* lpBuf = nullptr);
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    BOOL IsLoading() const { return (m_nMode & load) != 0; }
    BOOL IsStoring() const { return (m_nMode & load) == 0; }
    BOOL IsByteSwapping() const { return FALSE; }
    BOOL IsBufferEmpty() const;
    CFile* GetFile() const { return m_pFile; }

    // The schema of the object being loaded (set by ReadObject for its Serialize), else (UINT)-1.
    UINT GetObjectSchema();
    void SetObjectSchema(UINT nSchema) { m_nObjectSchema = nSchema; }

    // The document being stored or loaded, for objects that need it.
    CDocument* m_pDocument;
    CString m_strFileName;

    UINT Read(void* lpBuf, UINT nMax);
    void Write(const void* lpBuf, UINT nMax);
    void Flush();
    void Close();
    // Closes without throwing, after a failure.
    void Abort();

    // Raw text lines: WriteString writes the characters only; ReadString stops after "\n".
    void WriteString(LPCTSTR lpsz);
    LPTSTR ReadString(LPTSTR lpsz, UINT nMax);
    BOOL ReadString(CString& rString);

    // Object graphs: a class tag with name and schema the first time, an index afterwards.
    CObject* ReadObject(const CRuntimeClass* pClass);
    void WriteObject(const CObject* pOb);
    CRuntimeClass* ReadClass(const CRuntimeClass* pClassRefRequested = nullptr, UINT* pSchema = nullptr,
                             DWORD* pObTag = nullptr);
    void WriteClass(const CRuntimeClass* pClassRef);
    void SerializeClass(const CRuntimeClass* pClassRef);
    // Registers an object that is not itself serialized so later references to it become indexes.
    void MapObject(const CObject* pOb);

    // Element counts: a WORD, or 0xFFFF and a DWORD.
    void WriteCount(DWORD dwCount);
    DWORD ReadCount();

    void SetStoreParams(UINT nHashSize = 2053, UINT nBlockSize = 128);
    void SetLoadParams(UINT nGrowBy = 1024);

    CArchive& operator<<(BYTE by) { return WriteRaw(&by, sizeof by); }
    CArchive& operator<<(WORD w) { return WriteRaw(&w, sizeof w); }
    CArchive& operator<<(LONG l) { return WriteRaw(&l, sizeof l); }
    CArchive& operator<<(DWORD dw) { return WriteRaw(&dw, sizeof dw); }
    CArchive& operator<<(float f) { return WriteRaw(&f, sizeof f); }
    CArchive& operator<<(double d) { return WriteRaw(&d, sizeof d); }
    CArchive& operator<<(int i) { return *this << (LONG)i; }
    CArchive& operator<<(short w) { return *this << (WORD)w; }
    CArchive& operator<<(char ch) { return *this << (BYTE)ch; }
    CArchive& operator<<(unsigned u) { return *this << (LONG)u; }

    CArchive& operator>>(BYTE& by) { return ReadRaw(&by, sizeof by); }
    CArchive& operator>>(WORD& w) { return ReadRaw(&w, sizeof w); }
    CArchive& operator>>(LONG& l) { return ReadRaw(&l, sizeof l); }
    CArchive& operator>>(DWORD& dw) { return ReadRaw(&dw, sizeof dw); }
    CArchive& operator>>(float& f) { return ReadRaw(&f, sizeof f); }
    CArchive& operator>>(double& d) { return ReadRaw(&d, sizeof d); }
    CArchive& operator>>(int& i) { return ReadAs<LONG>(i); }
    CArchive& operator>>(short& w) { return ReadAs<WORD>(w); }
    CArchive& operator>>(char& ch) { return ReadAs<BYTE>(ch); }
    CArchive& operator>>(unsigned& u) { return ReadAs<LONG>(u); }

    friend CLASSLIB_API CArchive& AFXAPI operator<<(CArchive& ar, const CObject* pOb);
    friend CLASSLIB_API CArchive& AFXAPI operator>>(CArchive& ar, CObject*& pOb);
    friend CLASSLIB_API CArchive& AFXAPI operator>>(CArchive& ar, const CObject*& pOb);
    friend CLASSLIB_API CArchive& AFXAPI operator<<(CArchive& ar, const CString& string);
    friend CLASSLIB_API CArchive& AFXAPI operator>>(CArchive& ar, CString& string);

private:
    CArchive& WriteRaw(const void* p, UINT n);
    CArchive& ReadRaw(void* p, UINT n);
    template <class STORED, class T>
    CArchive& ReadAs(T& value)
    {
        STORED stored;
        ReadRaw(&stored, sizeof stored);
        value = (T)stored;
        return *this;
    }
    void FillBuffer(UINT nBytesNeeded);
    void CheckMode(BOOL bLoading) const;

    struct Maps;

    UINT m_nMode;
    CFile* m_pFile;
    BYTE* m_lpBufStart;
    BYTE* m_lpBufCur;
    BYTE* m_lpBufMax;
    UINT m_nBufSize;
    BOOL m_bUserBuf;
    UINT m_nObjectSchema;
    Maps* m_pMaps;
};

// Points, sizes and rectangles as 4-byte LONGs.
CLASSLIB_API CArchive& AFXAPI operator<<(CArchive& ar, SIZE size);
CLASSLIB_API CArchive& AFXAPI operator<<(CArchive& ar, POINT point);
CLASSLIB_API CArchive& AFXAPI operator<<(CArchive& ar, const RECT& rect);
CLASSLIB_API CArchive& AFXAPI operator>>(CArchive& ar, SIZE& size);
CLASSLIB_API CArchive& AFXAPI operator>>(CArchive& ar, POINT& point);
CLASSLIB_API CArchive& AFXAPI operator>>(CArchive& ar, RECT& rect);
// A time as its 8-byte seconds count.
CLASSLIB_API CArchive& AFXAPI operator<<(CArchive& ar, CTime time);
CLASSLIB_API CArchive& AFXAPI operator>>(CArchive& ar, CTime& rtime);
