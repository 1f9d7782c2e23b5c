// The image type page, where the user says what kind of original is being scanned (the controller's
// m_ImageType, a row of the sheet's feature table).
#pragma once

#include "pages/imagekinds.h"
#include "pages/scnprpg.h"
#include "resource.h"

#include <classlib/classlib.h>

class CImgTypePage : public CScanPropertyPage
{
    DECLARE_DYNCREATE(CImgTypePage)
public:
    CImgTypePage();
    ~CImgTypePage() override;

    BOOL OnInitDialog() override;

    int m_bTreeFilled = 0;                        // the tree was filled; only then is the choice stored
    CImageList* m_pImageList = nullptr;           // the 16 x 16 icons, made at the first initialisation
    HTREEITEM m_TypeItems[IMAGE_KIND_COUNT] = {}; // by kind; null for kinds not listed
    CTreeCtrl m_TypeTree;
    int m_LastScanImageType = -1; // the scanned image type the tree was filled for; -1 forces a refill

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // Lists the kinds offered for the scanned image type and selects the current one; does nothing when
    // the scanned image type is the one the tree was filled for.
    bool FillTypeTree();
    HTREEITEM InsertTypeItem(int kind);

    afx_msg void OnDestroy();
    afx_msg void OnTypeSelChanged(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnPaint();
    afx_msg LRESULT OnAllScansDone(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
