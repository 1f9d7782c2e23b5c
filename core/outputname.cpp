// Output file name arithmetic.
#include "core/outputname.h"

// Builds output names purely as text, without looking at the disk. Both naming functions split the
// path through SplitAtFirstDot and put their text between the two halves; when there is no dot
// they return FALSE and leave out unchanged.
void AppendBackslash(CString& path)
{
    if (!path.IsEmpty() && path[path.GetLength() - 1] != '\\')
        path += '\\';
}

BOOL SplitAtFirstDot(const CString& path, CString& head, CString& extension)
{
    // Without a backslash ReverseFind gives -1, so the search starts at 0.
    int dot = path.Find('.', path.ReverseFind('\\') + 1);
    if (dot < 0)
        return FALSE;
    head = path.Left(dot);
    extension = path.Mid(dot);
    return TRUE;
}

BOOL NumberedFileName(const CString& path, int number, CString& out)
{
    CString head, extension;
    if (!SplitAtFirstDot(path, head, extension))
        return FALSE;
    CString digits;
    digits.Format("%.2d", number);
    int nameStart = path.ReverseFind('\\') + 1;
    CString name = head.Mid(nameStart);
    // For image 3, scan.tif becomes scan03.tif, while scan03.tif stays as it is.
    bool endsInDigits = name.GetLength() >= digits.GetLength() && name.Right(digits.GetLength()) == digits;
    out = endsInDigits ? head + extension : head + digits + extension;
    return TRUE;
}

BOOL RawCopyFileName(const CString& path, const CString& suffix, CString& out)
{
    CString head, extension;
    if (!SplitAtFirstDot(path, head, extension))
        return FALSE;
    out = head + suffix + extension;
    return TRUE;
}
