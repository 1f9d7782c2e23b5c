// The table of kinds of original and its two rules.
#include "pages/imagekinds.h"

#include "resource.h"

namespace
{
constexpr int kScanGrey = 5;
constexpr int kScanBlackWhite = 6;
} // namespace

// The number is pasted into the three resource names, while lookups go by position in the table,
// so the row for kind n must stand at index n.
#define QVX_KIND(n, grey, bw) {IDB_IMGTYPE_ICON_##n, IDB_IMGTYPE_PICTURE_##n, IDB_IMGTYPE_PICTURE_FEW_##n, grey, bw}
const ImageKindInfo ImageKindTable[IMAGE_KIND_COUNT] = {
    QVX_KIND(0, false, false),  QVX_KIND(1, true, true),    QVX_KIND(2, false, false), QVX_KIND(3, false, false),
    QVX_KIND(4, false, false),  QVX_KIND(5, false, false),  QVX_KIND(6, false, true),  QVX_KIND(7, true, true),
    QVX_KIND(8, false, false),  QVX_KIND(9, false, false),  QVX_KIND(10, false, false), QVX_KIND(11, false, false),
    QVX_KIND(12, true, true),   QVX_KIND(13, false, false), QVX_KIND(14, true, true),
};
#undef QVX_KIND

bool IsImageKindOffered(int kind, int scanImageType)
{
    if (kind < 0 || kind >= IMAGE_KIND_COUNT)
        return false;
    const ImageKindInfo& info = ImageKindTable[kind];
    if (scanImageType == kScanGrey)
        return !info.notForGrey;
    if (scanImageType == kScanBlackWhite)
        return !info.notForBlackWhite;
    return true;
}

int FallbackImageKind(int kind, int scanImageType)
{
    switch (kind)
    {
    case 1:
        return 0;
    case 6:
        return 9;
    case 7:
        return scanImageType == kScanBlackWhite ? 9 : 6;
    case 12:
        return 11;
    case 14:
        return 13;
    // The remaining kinds are offered for every scan type.
    default:
        return -1;
    }
}
