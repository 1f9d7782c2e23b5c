// One scanned image of a wizard run: every host image the pipeline keeps for it, its crop rectangle, its
// red-eye areas and its temporary files, and the conversions between its pixels, inches and the preview
// area of the scanner bed. The record owns every image it holds (ImagePtr), so no two of its slots can
// hold the same image: a slot that should show another slot's image gets a copy (CopyImage).
#pragma once

#include "qvxscan/hostimage.h"

#include <classlib/classlib.h>

class CScanPropertyPage;

// The size of a scan: width and height in pixels, horizontal resolution in dots per kilometre.
struct ScanInfo
{
    double width = 0;
    double height = 0;
    double resolution = 0;
};

// One red-eye area: its points (each a heap CPoint, area pixels with rows from the top), the selection
// image of the scan's full size that holds its pixels, the colour its pupil takes, and a mark used while
// areas are merged or cut.
struct RedEyeArea
{
    CPtrList* pPoints = nullptr;
    ImagePtr image;
    ScanLibColor color = MakeRgbColor(0, 0, 0);
    BOOL bRemove = FALSE;
};
// Frees the area, its points and its image.
void FreeRedEyeArea(RedEyeArea* area);

constexpr int EFFECT_IMAGE_COUNT = 6;

class CExpertObject
{
public:
    CExpertObject() = default;
    virtual ~CExpertObject();
    CExpertObject(const CExpertObject&) = delete;
    CExpertObject& operator=(const CExpertObject&) = delete;

    // The size of the current mode's copy (m_ScanInfo with the scanner's own dialog, else the wizard's).
    virtual double* GetScanWidth() = 0;
    virtual void SetScanWidth(double width) = 0;
    virtual double* GetScanHeight() = 0;
    virtual void SetScanHeight(double height) = 0;
    virtual double* GetScanResolution() = 0;
    virtual void SetScanResolution(double resolution) = 0;
    virtual void ClearAll();
    virtual void ClearImages();
    virtual void DeleteTempFile();
    // The effect page's preview, built once; the record keeps it.
    virtual _rimage* GetPreviewImage(CScanPropertyPage* page) = 0;
    // A copy the chosen effects can take, converted when they cannot take the scan's class.
    virtual ImagePtr ConvertForEffects(_rimage* image);

    void ClearEffectImages();
    // Whether the image is held in one of the pipeline's slots.
    BOOL OwnsImage(const _rimage* image) const;

    int GetRedEyeAreaCount() const;
    RedEyeArea* GetRedEyeArea(int index) const;
    void AddRedEyeArea(RedEyeArea* area); // the record takes the area
    int RemoveRedEyeArea(int index);
    void ClearRedEyeAreas();

    ImagePtr m_pScanImage;   // as stored by the controller, reduced to the preview budget after a scan
    ImagePtr m_pSourceImage; // full resolution; the effect previews are cut from it
    ImagePtr m_pWorking;
    ImagePtr m_pWorkingNext;
    ImagePtr m_pBeforePass0;
    ImagePtr m_pBeforePass1;
    ImagePtr m_pSpareImage; // the thumbnail
    ImagePtr m_pEffectImages[EFFECT_IMAGE_COUNT];
    ImagePtr m_pPreviewSource;
    ImagePtr m_pPreview;
    ImagePtr m_pDerivedC;
    ImagePtr m_pDerivedA;
    ImagePtr m_pDerivedB;
    // The pipeline's state words, cleared together.
    struct StateWords
    {
        int bColorPassDone = 0; // 0 while the preview's colour-profile pass runs
        int reserved[7] = {};
    } m_State;
    int m_ScanType = 0; // host image type of the scan
    ScanInfo m_ScanInfo;
    PalettePtr m_pPalette;
    CPtrArray* m_pRedEyeAreas = nullptr; // RedEyeArea records, owned
    CString m_TempFile;                  // the file the image was last delivered to

protected:
    void FreeAllImages();
};

class CScanExpert : public CExpertObject
{
public:
    CScanExpert() = default;
    ~CScanExpert() override;

    double* GetScanWidth() override;
    void SetScanWidth(double width) override;
    double* GetScanHeight() override;
    void SetScanHeight(double height) override;
    double* GetScanResolution() override;
    void SetScanResolution(double resolution) override;
    void ClearAll() override;
    void ClearImages() override;
    _rimage* GetPreviewImage(CScanPropertyPage* page) override;
    virtual int MoveRedEyeAreas(const _rimage* oldImage, const _rimage* newImage);
    virtual void ScalePoint(CPoint& point, int oldWidth, int oldHeight, int newWidth, int newHeight);
    virtual _rimage* GetImage();
    virtual void SetImage(ImagePtr image);
    virtual CRect GetCropRect();
    virtual void SetCropRect(int left, int top, int right, int bottom);
    // The bed area m_pImage covers, inches; the preview area when the image did not record one.
    void GetCoveredArea(double& width, double& height);
    // Pixels of m_pImage to inches of the bed area it covers, and back; 0 (nothing changed) without image.
    virtual int PreviewToBedPoint(CPoint& point);
    virtual int PreviewToBed(int x, int y, double& bedX, double& bedY);
    virtual int PreviewRectToBed(int left, int top, int right, int bottom, double& bedLeft, double& bedTop,
                                 double& bedRight, double& bedBottom);
    virtual int PixelsToInches(double& x, double& y);
    virtual int BedToPreviewPoint(CPoint& point);
    virtual int InchRectToPixels(double left, double top, double right, double bottom, CRect& rect);
    virtual int InchesToPixels(double& x, double& y);
    // Lets the host find the document on the bed; tells the user when it cannot.
    virtual int AutoCrop();
    // The crop rectangle cut out of m_pImage, limited to the image; null when nothing is left.
    virtual ImagePtr GetCroppedImage();

    CString m_ScanTempFile; // deleted with the record
    ScanInfo m_ScanInfoWizard;
    ImagePtr m_pImage; // as shown by the views and cropped for output
    CRect m_CropRect{0, 0, 0, 0};
    // The preview area when m_pImage was set, which the image keeps covering when the preview area later
    // shrinks to a paper size; 0 without image.
    struct CoveredArea
    {
        double width = 0;
        double height = 0;
    } m_CoveredArea;

private:
    ScanInfo& CurrentInfo();
    void DeleteScanTempFile();
};
