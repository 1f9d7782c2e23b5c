// The file destination shared by the two file pages and the quick file dialog: the folder combo and file
// list that take the places of their frames, the file type and option lists, the name field, and the
// commit that turns them into the controller's output path, folder, recent folders and default name. The
// window that holds it binds the controls through Exchange and forwards its messages.
#pragma once

#include "pages/output/filenaming.h"

#include <classlib/classlib.h>

#include <memory>

class CExploreCombo;
class CExploreList;
class CFilterManager;

class CFileDestination
{
public:
    // cut is where a shown name's extension starts; pageRules selects the pages' option rule and label.
    CFileDestination(ExtensionCut cut, BOOL pageRules);
    ~CFileDestination();
    CFileDestination(const CFileDestination&) = delete;
    CFileDestination& operator=(const CFileDestination&) = delete;

    // Binds the type and option lists and the name (at most 256 characters).
    void Exchange(CDataExchange* pDX);

    // Makes the folder combo and the file list on their placeholders when they are not there yet (the
    // combo walks the controller's recent folders, or its default folder), then fills the type list for
    // typeMask (0: the output colours') and selects the filter of defaultExtension (".zpm" when empty),
    // which becomes the current extension. FALSE when the controls cannot be made or no filter is there.
    BOOL Initialise(CWnd& window, int typeMask, const CString& defaultExtension);
    // Deletes the combo and the list.
    void DestroyControls();

    // The shown name becomes the controller's default output name (without extension) followed by the
    // current extension.
    void ShowDefaultName(CWnd& window);
    // Fills the option list for the selected type and selects the entry of option index keepOption, or,
    // when that is -1 or not listed, the pages' rule (the chosen option for the scan's own file type) or
    // the first entry.
    void FillOptions(CWnd& window, int keepOption = -1);
    // The selected type's extension becomes current and replaces the shown name's; the file list is listed
    // again and the options filled (keeping keepOption when it is listed).
    void FileTypeChanged(CWnd& window, int keepOption = -1);
    // A file picked in the list: its base name followed by the current extension.
    void TakeListName(CWnd& window, const CString& path);
    // The name field was left: a typed extension of an export filter selects that filter, any other
    // keeps the previous extension.
    void NameEdited(CWnd& window);
    // The option index of the selected option entry; 0 when none.
    int GetSelectedOption() const;

    // Reads the controls and writes the controller's output path, folder, recent folders and default name,
    // and the filter manager's chosen option. FALSE, writing nothing, without a chosen folder or with a
    // name that cannot be saved (filenaming.h).
    BOOL Commit(CWnd& window);

    // The current extension in lower case; ".zpm" without a filter manager.
    static CString CurrentExtension();

    std::unique_ptr<CExploreCombo> m_pCombo;
    std::unique_ptr<CExploreList> m_pList;
    CComboBox m_Types;
    CComboBox m_Options;
    CString m_Name; // the shown name: name and extension, no folder
    ExtensionCut m_Cut;
    BOOL m_bPageRules;
    int m_TypeMask = 0;
    CString m_DefaultExtension; // the one Initialise selected

private:
    BOOL MakeControls(CWnd& window);
    BOOL FillTypes(const CString& defaultExtension);
    void ShowName(CWnd& window);

    // The recent folders that the combo walks, copied so that a commit can replace the controller's.
    CStringList m_RestorePath;
};
