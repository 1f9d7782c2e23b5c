// The kinds of original of the image type page (values of m_ImageType): which are offered for a scanned
// image type, what stands in for a kind that is not offered, and the resources that show each.
#pragma once

constexpr int IMAGE_KIND_COUNT = 15;

struct ImageKindInfo
{
    int iconId;          // 16 x 16 icon of the tree
    int pictureId;       // example picture on displays of 256 colours or more
    int pictureFewId;    // ... on displays of fewer colours
    bool notForGrey;     // not offered when the scan is grey (host type 5)
    bool notForBlackWhite; // not offered when the scan is black and white (host type 6)
};

extern const ImageKindInfo ImageKindTable[IMAGE_KIND_COUNT];

// The kind is listed for a scan of this host image type.
bool IsImageKindOffered(int kind, int scanImageType);
// The kind selected in place of one that is not listed, or -1 for none.
int FallbackImageKind(int kind, int scanImageType);
