// Host image type codes and the small enumerations that travel with host images through the host's table.
#pragma once

// The host's image type code (_rimage::type). Rows are stored bottom-up, each padded to 4 bytes; colour
// samples are stored blue first.
enum ImageType : int
{
    IMAGE_NONE = 0,
    IMAGE_RGB24 = 1,      // 8-bit blue, green, red
    IMAGE_RGB32 = 3,      // 8-bit blue, green, red and an unused byte
    IMAGE_GREY8 = 5,      // 8-bit grey, 0 black
    IMAGE_BW1 = 6,        // 1 bit per pixel, most significant bit first, 1 white
    IMAGE_PALETTE256 = 8, // 8-bit index into a palette of 256 entries
    IMAGE_PALETTE16 = 9,  // 4-bit index into a palette of 16 entries
    IMAGE_PALETTED = 10,  // 1, 4 or 8-bit index into a palette of any size
    IMAGE_COLOR24 = 11,   // 24-bit colour, laid out like IMAGE_RGB24
    IMAGE_RGB48 = 12,     // 16-bit blue, green, red
    IMAGE_GREY16 = 14,    // 16-bit grey
};

// Palette kinds of CreatePalette.
enum PaletteKind : int
{
    PALETTE_BLACKWHITE = 1,
    PALETTE_GREY = 3,
    PALETTE_CUSTOM = 4,
    PALETTE_UNIFORM256 = 5,
    PALETTE_SIXTEEN = 6,
};

// Colour models of ScanLibColor.
enum ColorModel : unsigned short
{
    COLOR_MODEL_RGB = 5,
    COLOR_MODEL_HSB = 6,
};

// Device class of the colour-profile calls: the wizard only ever asks about scanners.
constexpr int PROFILE_DEVICE_SCANNER = 3;
// Special groups of SelectProfile: no profile at all, and the generic profile.
constexpr int PROFILE_GROUP_NONE = 99999;
constexpr int PROFILE_GROUP_GENERIC = -99998;

// Flags of CreateImage (_rimage::flags bit 0 is IMAGE_FLAG_OWN_PALETTE).
constexpr int IMAGE_CREATE_FILL = 1;  // fill with the given colour (white when none is given)
constexpr int IMAGE_CREATE_CLEAR = 2; // all bytes zero
constexpr unsigned IMAGE_FLAG_OWN_PALETTE = 1;

// PutImageRows flag: the buffer's bits are inverted while they are written (black-and-white scanners that
// send 1 for black).
constexpr int PUTROWS_INVERT = 6;

// Context modes and dither modes.
constexpr int CONTEXT_MODE_CONVERT = 1;
constexpr int CONTEXT_MODE_RESAMPLE = 2;
constexpr int DITHER_NONE = 1;
constexpr int DITHER_DIFFUSION = 2;
constexpr int DITHER_ORDERED = 3;

// StretchImageRect modes.
constexpr int STRETCH_COPY = 0;
constexpr int STRETCH_MERGE = 2; // non-zero source pixels are laid over the destination

// MaskedBlit flags.
constexpr int BLIT_CLEAR = 0x10000;
constexpr int BLIT_PAINT = 0x20003;

// Resolutions are dots per kilometre.
constexpr double DPKM_PER_DPI = 39370.07874015748;
