// Every resource that the wizard's code names is in the built scnintl.dll, as the kind of resource the
// code loads it as. The names come from resources/resource.h; the code is read for the names it uses,
// and each one is loaded from the library by its kind. Names that only the .rc files use do not count.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
const std::string kSourceDir = QVX_SOURCE_DIR;
// The folders of the wizard; platform/ and host/ carry resources of their own.
const char* const kCodeFolders[] = {"core", "engine", "views", "pages", "uilib", "foundation"};
// Names the code loads from the running program rather than from the resource library: the product name
// that picks the program's own box file.
const char* const kProgramResources[] = {"IDS_PRODUCT_NAME"};

enum class Kind
{
    None, // a control, command or other number that is no resource
    String,
    Dialog,
    Bitmap,
    Icon,
    Cursor,
    Menu,
    Animation,
    Unknown, // a resource name of no known kind: the rules below need one more
};

const char* KindName(Kind kind)
{
    switch (kind)
    {
    case Kind::String:
        return "string";
    case Kind::Dialog:
        return "dialog";
    case Kind::Bitmap:
        return "bitmap";
    case Kind::Icon:
        return "icon";
    case Kind::Cursor:
        return "cursor";
    case Kind::Menu:
        return "menu";
    case Kind::Animation:
        return "animation";
    default:
        return "none";
    }
}

std::string ReadText(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

bool StartsWith(const std::string& text, const char* prefix)
{
    return text.rfind(prefix, 0) == 0;
}

bool EndsWith(const std::string& text, const char* suffix)
{
    const std::string end(suffix);
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Every "#define NAME number" of the resource header.
std::map<std::string, int> ReadResourceNames()
{
    std::map<std::string, int> names;
    std::istringstream header(ReadText(kSourceDir + "/resources/resource.h"));
    std::string line;
    while (std::getline(header, line))
    {
        std::istringstream words(line);
        std::string define, name, value;
        if (words >> define >> name >> value && define == "#define" && !value.empty() &&
            (std::isdigit(static_cast<unsigned char>(value[0])) || value[0] == '-'))
            names[name] = std::stoi(value, nullptr, 0);
    }
    return names;
}

bool IsNameChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

struct CodeUse
{
    std::set<std::string> names;        // every identifier of the code
    std::set<std::string> cursorNames;  // those on a line that loads a cursor
    std::set<std::string> toolbarItems; // those of the toolbar catalogue, whose tips are strings
};

void ReadCode(const std::string& folder, const std::string& label, CodeUse& use)
{
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do
    {
        const std::string name = found.cFileName;
        if (name == "." || name == "..")
            continue;
        const std::string path = folder + "\\" + name;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        {
            ReadCode(path, label, use);
            continue;
        }
        if (!EndsWith(name, ".cpp") && !EndsWith(name, ".h"))
            continue;
        std::istringstream text(ReadText(path));
        std::string line;
        while (std::getline(text, line))
        {
            const bool loadsCursor = line.find("LoadCursor") != std::string::npos;
            for (size_t i = 0; i < line.size();)
            {
                if (!IsNameChar(line[i]) || (i > 0 && IsNameChar(line[i - 1])))
                {
                    ++i;
                    continue;
                }
                size_t end = i;
                while (end < line.size() && IsNameChar(line[end]))
                    ++end;
                const std::string word = line.substr(i, end - i);
                use.names.insert(word);
                if (loadsCursor)
                    use.cursorNames.insert(word);
                if (label == "core" && StartsWith(word, "ID_TB_"))
                    use.toolbarItems.insert(word);
                i = end;
            }
        }
    } while (FindNextFileA(search, &found));
    FindClose(search);
}

// The kind of resource the code loads a name as, from the naming rules of resource.h.
Kind KindOf(const std::string& name, const CodeUse& use)
{
    if (StartsWith(name, "IDS_"))
        return Kind::String;
    if (StartsWith(name, "IDD_"))
        return Kind::Dialog;
    if (StartsWith(name, "IDB_"))
        return Kind::Bitmap;
    if (StartsWith(name, "IDI_"))
        return Kind::Icon;
    if (StartsWith(name, "IDC_"))
    {
        const bool cursor =
            StartsWith(name, "IDC_CURSOR_") || StartsWith(name, "IDC_TOOL_") || use.cursorNames.count(name) != 0;
        return cursor ? Kind::Cursor : Kind::None; // the others are controls
    }
    if (StartsWith(name, "IDR_"))
    {
        if (EndsWith(name, "_MENU"))
            return Kind::Menu;
        if (EndsWith(name, "_ANIMATION"))
            return Kind::Animation;
        return Kind::Unknown;
    }
    if (use.toolbarItems.count(name))
        return Kind::String;
    return Kind::None;
}

bool Holds(HMODULE library, Kind kind, int id)
{
    const LPCSTR resource = MAKEINTRESOURCEA(id);
    switch (kind)
    {
    case Kind::String: {
        char text[8];
        return LoadStringA(library, static_cast<UINT>(id), text, sizeof text) > 0;
    }
    case Kind::Dialog:
        return FindResourceA(library, resource, RT_DIALOG) != nullptr;
    case Kind::Bitmap: {
        HBITMAP bitmap = LoadBitmapA(library, resource);
        if (bitmap)
            DeleteObject(bitmap);
        return bitmap != nullptr;
    }
    case Kind::Icon:
        return LoadIconA(library, resource) != nullptr;
    case Kind::Cursor:
        return LoadCursorA(library, resource) != nullptr;
    case Kind::Menu: {
        HMENU menu = LoadMenuA(library, resource);
        if (menu)
            DestroyMenu(menu);
        return menu != nullptr;
    }
    case Kind::Animation:
        return FindResourceA(library, resource, "AVI") != nullptr;
    default:
        return true;
    }
}

TEST(ResourceIds, EveryResourceTheCodeNamesIsInTheLibrary)
{
    const std::map<std::string, int> names = ReadResourceNames();
    ASSERT_GT(names.size(), 300u) << "resource.h not found below " << kSourceDir;
    CodeUse use;
    for (const char* folder : kCodeFolders)
        ReadCode(kSourceDir + "\\" + folder, folder, use);
    ASSERT_GT(use.names.size(), 1000u);

    // Loaded as the wizard loads it, so that icons, cursors and bitmaps are decoded too.
    HMODULE library = LoadLibraryA("scnintl.dll");
    ASSERT_TRUE(library);
    std::map<Kind, int> checked;
    for (const auto& [name, id] : names)
    {
        if (!use.names.count(name) || std::count(std::begin(kProgramResources), std::end(kProgramResources), name))
            continue;
        const Kind kind = KindOf(name, use);
        if (kind == Kind::None)
            continue;
        if (kind == Kind::Unknown)
        {
            ADD_FAILURE() << name << ": no rule says what kind of resource it is";
            continue;
        }
        ++checked[kind];
        EXPECT_TRUE(Holds(library, kind, id)) << KindName(kind) << " " << name << " (" << id << ") is missing";
    }
    FreeLibrary(library);
    // The rules above still find every kind of resource.
    for (Kind kind : {Kind::String, Kind::Dialog, Kind::Bitmap, Kind::Icon, Kind::Cursor, Kind::Menu, Kind::Animation})
        EXPECT_GT(checked[kind], 0) << KindName(kind);
}
} // namespace
