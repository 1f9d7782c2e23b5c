// Palette files and the palette record that carries one to the wizard. The files are text palettes:
// "JASC-PAL", "0100", the number of colours, then one "red green blue" line per colour.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "imaging_internal.h"
#include "slots.h"

// Gets the cube plus 40 greys.
const char* const WEB_PALETTE_NETSCAPE = "netscape.cpl";
// Gets the cube, the twenty static colours and 20 greys.
const char* const WEB_PALETTE_EXPLORER = "explorer.cpl";

namespace hostimaging
{
namespace
{

// Listed as red, green, blue, the reverse of the field order of ScanLibRgb, so WebPalette swaps
// the ends when it copies them.
constexpr int STATIC_COLORS[20][3] = {
    {0, 0, 0},       {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128},     {128, 0, 128},   {0, 128, 128},
    {192, 192, 192}, {192, 220, 192}, {166, 202, 240}, {255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},
    {0, 255, 0},     {255, 255, 0},   {0, 0, 255},     {255, 0, 255},   {0, 255, 255},   {255, 255, 255},
};

// Both web palettes start with the 216 colours of the 6 x 6 x 6 cube that browsers share; the first fills
// up with greys, the second with the system's twenty static colours and fewer greys.
std::vector<ScanLibRgb> WebPalette(bool withStaticColors)
{
    std::vector<ScanLibRgb> colors;
    // Blue runs fastest, so a cube colour sits at index 36 * r + 6 * g + b; pure red (5, 0, 0) is
    // entry 180. The step of 51 takes the levels 0 to 5 exactly onto 0 to 255.
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                colors.push_back(
                    ScanLibRgb{static_cast<BYTE>(b * 51), static_cast<BYTE>(g * 51), static_cast<BYTE>(r * 51), 0});
    if (withStaticColors)
        for (const auto& c : STATIC_COLORS)
            colors.push_back(ScanLibRgb{static_cast<BYTE>(c[2]), static_cast<BYTE>(c[1]), static_cast<BYTE>(c[0]), 0});
    // The greys fill whatever is left, so the result has 256 entries either way: 216 + 40 or 216 +
    // 20 + 20. Colours that occur in both the cube and the static list, such as black, are kept
    // twice.
    const int greys = 256 - static_cast<int>(colors.size());
    for (int i = 0; i < greys; ++i)
    {
        // Spreads the greys evenly from 8 to 248, leaving out black and white, which the cube
        // already has. With 40 greys the second one is 8 + 240 / 39 = 14. The lower bound on the
        // divisor covers a single grey.
        const BYTE v = static_cast<BYTE>(8 + i * 240 / std::max(greys - 1, 1));
        colors.push_back(ScanLibRgb{v, v, v, 0});
    }
    return colors;
}

// Builds the whole text in memory and writes it in one go.
bool WritePaletteFile(const std::string& path, const std::vector<ScanLibRgb>& colors)
{
    std::string text = "JASC-PAL\r\n0100\r\n" + std::to_string(colors.size()) + "\r\n";
    for (const ScanLibRgb& c : colors)
        text += std::to_string(c.red) + " " + std::to_string(c.green) + " " + std::to_string(c.blue) + "\r\n";
    // Binary mode keeps the line ends written above from being translated a second time.
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool good = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // fclose comes first in the expression so that the file is closed even after a short write.
    // Its result counts as well, because buffered data may fail to reach the disk only at that
    // point.
    return std::fclose(file) == 0 && good;
}

// Appends the file's colours to the vector. A false result can leave the entries read before the
// bad line in it, so callers must ignore the contents then.
bool ReadPaletteFile(const char* path, std::vector<ScanLibRgb>* colors)
{
    FILE* file = std::fopen(path, "rb");
    if (!file)
        return false;
    char magic[16] = {};
    char version[16] = {};
    int count = 0;
    // The widths of 15 leave room for the terminating zero in the 16-byte buffers. The version
    // word is read but not compared. A count outside 1 to SCANLIB_MAX_PALETTE fails here, before
    // the loop relies on it.
    bool good = std::fscanf(file, "%15s %15s %d", magic, version, &count) == 3 && std::strcmp(magic, "JASC-PAL") == 0 &&
                count > 0 && count <= SCANLIB_MAX_PALETTE;
    for (int i = 0; good && i < count; ++i)
    {
        int r = 0;
        int g = 0;
        int b = 0;
        // A short file and a channel outside 0 to 255 both end the loop through good, so no value
        // is cut down to a byte silently.
        good = std::fscanf(file, "%d %d %d", &r, &g, &b) == 3 && r >= 0 && r < 256 && g >= 0 && g < 256 && b >= 0 &&
               b < 256;
        if (good)
            colors->push_back(ScanLibRgb{static_cast<BYTE>(b), static_cast<BYTE>(g), static_cast<BYTE>(r), 0});
    }
    std::fclose(file);
    return good;
}

// Shared guard of the record functions. It covers the colour block only; the name block is
// optional and is tested where it is used.
bool CheckRecord(const ScanLibPaletteRecord* record, const char* caller)
{
    if (record && record->colors && record->colors->data && record->colors->size >= 0)
        return true;
    Fault("%s: not a palette record with its colour block", caller);
    return false;
}

} // namespace

namespace slots
{

// Replaces the record's contents with the colours of a file. Success is visible only in loadStatus
// and colorCount, as nothing is returned.
void __cdecl LoadPaletteFile(ScanLibPaletteRecord* record, const char* path, int)
{
    if (!CheckRecord(record, "LoadPaletteFile"))
        return;
    // Cleared before anything can fail, so a failed load leaves an empty record and not the
    // previous palette's state.
    record->loadStatus = 0;
    record->colorCount = 0;
    std::vector<ScanLibRgb> colors;
    if (!path || !ReadPaletteFile(path, &colors))
        return;
    // The blocks belong to the caller: colours go in only as far as the block has room.
    const int room = record->colors->size / static_cast<int>(sizeof(ScanLibColor));
    // The block size is in bytes, so it was turned into a number of colours first. A block with
    // room for 16 takes the first 16 colours of a 256-colour file, and colorCount becomes 16.
    const int count = std::min(room, static_cast<int>(colors.size()));
    ScanLibColor* target = static_cast<ScanLibColor*>(record->colors->data);
    for (int i = 0; i < count; ++i)
        target[i] = MakeRgbColor(colors[i].red, colors[i].green, colors[i].blue);
    if (record->name && record->name->data && record->name->size > 0)
    {
        char* name = static_cast<char*>(record->name->data);
        // A long path is cut to fit. strncpy writes no terminator in that case, so the last byte
        // is set separately.
        std::strncpy(name, path, record->name->size - 1);
        name[record->name->size - 1] = '\0';
    }
    record->colorCount = count;
    // A block too small for even one colour counts as not loaded.
    record->loadStatus = count > 0 ? PALETTE_RECORD_LOADED : 0;
}

// Gives 0 for a refused record as well as for one without a loaded palette, so callers cannot tell
// the two apart.
int __cdecl GetPaletteRecordSize(ScanLibPaletteRecord* record, int)
{
    if (!CheckRecord(record, "GetPaletteRecordSize"))
        return 0;
    return record->loadStatus == PALETTE_RECORD_LOADED ? record->colorCount : 0;
}

// Hands out one stored colour in the requested model. On a bad index or a null target, color is
// not written.
void __cdecl GetPaletteRecordEntry(ScanLibPaletteRecord* record, int model, int index, ScanLibColor* color, int)
{
    if (!CheckRecord(record, "GetPaletteRecordEntry") || !color)
        return;
    // The limit is colorCount and not the block's size, because only that many entries were filled
    // by LoadPaletteFile.
    if (index < 0 || index >= record->colorCount)
    {
        Fault("GetPaletteRecordEntry: colour %d of %d", index, record->colorCount);
        return;
    }
    ConvertColor(&static_cast<const ScanLibColor*>(record->colors->data)[index], model, color);
}

} // namespace slots

} // namespace hostimaging

// Creates both web palettes in the folder and reports TRUE only if both were written.
BOOL WriteWebPaletteFiles(const char* folder)
{
    if (!folder)
        return FALSE;
    std::string base = folder;
    // Either kind of slash is accepted at the end of the folder. An empty folder gets no
    // separator, which would otherwise point at the root of the drive.
    if (!base.empty() && base.back() != '\\' && base.back() != '/')
        base += '\\';
    // Both results are computed before they are combined, so a failure of the first file does not
    // keep the second from being written.
    const bool netscape = hostimaging::WritePaletteFile(base + WEB_PALETTE_NETSCAPE, hostimaging::WebPalette(false));
    const bool explorer = hostimaging::WritePaletteFile(base + WEB_PALETTE_EXPLORER, hostimaging::WebPalette(true));
    return netscape && explorer ? TRUE : FALSE;
}
