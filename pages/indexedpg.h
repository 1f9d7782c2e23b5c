// The indexed colour page: how palette output is made (the controller's m_PaletteType, m_DitherType and,
// for the optimised palettes, m_IndexedColors).
#pragma once

#include "pages/scnprpg.h"
#include "resource.h"

#include <classlib/classlib.h>

// Palette types (m_PaletteType).
enum PaletteType : int
{
    PALETTE_UNIFORM = 0,       // 256 colours
    PALETTE_OPTIMISED = 1,     // m_IndexedColors colours, the host's first method
    PALETTE_WEB_A = 2,         // read from the first web palette file
    PALETTE_WEB_B = 3,         // read from the second
    PALETTE_OPTIMISED_ALT = 4, // m_IndexedColors colours, the host's second method
};
constexpr int PALETTE_TYPE_COUNT = 5;
constexpr int DITHER_TYPE_COUNT = 3;
constexpr int INDEXED_COLORS_MIN = 2;
constexpr int INDEXED_COLORS_MAX = 500;

// Only the optimised palettes take a number of colours.
constexpr bool PaletteUsesColorCount(int paletteType)
{
    return paletteType == PALETTE_OPTIMISED || paletteType == PALETTE_OPTIMISED_ALT;
}

class CIndexedPage : public CScanPropertyPage
{
    DECLARE_DYNCREATE(CIndexedPage)
public:
    CIndexedPage();

    BOOL OnInitDialog() override;

    int m_PaletteChoice = -1; // radio group at IDC_INDEXED_PALETTE_UNIFORM, by palette type
    int m_DitherChoice = -1;  // radio group at IDC_INDEXED_DITHER_FIRST, by dither type
    int m_bReady = 0;         // set once initialised: data exchange then reloads the controller's values

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void EnableColorCount(BOOL enable);

    afx_msg void OnPaint();
    afx_msg void OnFixedPalette();
    afx_msg void OnOptimisedPalette();
    DECLARE_MESSAGE_MAP()
};
