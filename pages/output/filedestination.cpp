// The file destination of the file pages and the quick file dialog.
#include "pages/output/filedestination.h"

#include "core/qvxscan.h"
#include "foundation/loadstr.h"
#include "pages/filtman.h"
#include "pages/output/explcbx.h"
#include "pages/output/explorelist.h"
#include "resource.h"

namespace
{
constexpr char NATIVE_EXTENSION[] = ".zpm";
constexpr int MAX_NAME_LENGTH = 256;

CFilterManager* Filters()
{
    CScanController* controller = CScanController::Get();
    return controller ? controller->m_pFilterManager : nullptr;
}

CString Lower(CString text)
{
    text.MakeLower();
    return text;
}

// The file list's filter: what the name rules of filenaming.h let through for the current extension.
BOOL ListFilter(const CString& path, CExploreList*)
{
    CFilterManager* filters = Filters();
    if (!filters)
        return TRUE;
    return IsListedFile(path, filters->GetCurrentExtension(),
                        [filters](const CString& name) { return filters->IsKnownExtension(name, 1); });
}
} // namespace

CFileDestination::CFileDestination(ExtensionCut cut, BOOL pageRules) : m_Cut(cut), m_bPageRules(pageRules) {}

CFileDestination::~CFileDestination()
{
    DestroyControls();
}

void CFileDestination::Exchange(CDataExchange* pDX)
{
    DDX_Control(pDX, IDC_FILE_TYPE, m_Types);
    DDX_Control(pDX, IDC_FILE_OPTION, m_Options);
    DDX_Text(pDX, IDC_FILE_NAME, m_Name);
    DDV_MaxChars(pDX, m_Name, MAX_NAME_LENGTH);
}

CString CFileDestination::CurrentExtension()
{
    CFilterManager* filters = Filters();
    return filters ? Lower(filters->GetCurrentExtension()) : CString(NATIVE_EXTENSION);
}

BOOL CFileDestination::Initialise(CWnd& window, int typeMask, const CString& defaultExtension)
{
    m_TypeMask = typeMask;
    if (!Filters() || !MakeControls(window))
        return FALSE;
    return FillTypes(defaultExtension);
}

BOOL CFileDestination::MakeControls(CWnd& window)
{
    if (m_pCombo && m_pCombo->GetSafeHwnd() && m_pList && m_pList->GetSafeHwnd())
        return TRUE;
    DestroyControls();
    CScanController* controller = CScanController::Get();
    m_RestorePath.RemoveAll();
    if (controller && controller->m_pLoadPaths)
        m_RestorePath.AddTail(controller->m_pLoadPaths);
    // Without recent folders the combo opens the controller's default folder.
    m_pCombo =
        std::make_unique<CExploreCombo>(m_RestorePath.IsEmpty() ? nullptr : &m_RestorePath, EXPLORE_COMBO_UPBUTTON);
    m_pList = std::make_unique<CExploreList>(m_pCombo.get(), EXPLORE_LIST_OUTPUT_STYLE, nullptr, ListFilter);
    // The list first: it attaches itself to the combo, which fills it when its own window is made.
    if (!m_pList->CreateInDialog(&window) || m_pCombo->CreateInDialog(&window) != TRUE)
    {
        DestroyControls();
        return FALSE;
    }
    return TRUE;
}

void CFileDestination::DestroyControls()
{
    if (m_pList && m_pList->GetSafeHwnd())
        m_pList->DestroyWindow();
    m_pList.reset();
    if (m_pCombo && m_pCombo->GetSafeHwnd())
        m_pCombo->DestroyWindow();
    m_pCombo.reset();
}

BOOL CFileDestination::FillTypes(const CString& defaultExtension)
{
    m_Types.ResetContent();
    CFilterManager* filters = Filters();
    if (!filters || !filters->IsRegistered() || !filters->LoadExportFilters(m_TypeMask))
        return FALSE;
    const std::vector<FilterRecord>& records = filters->GetExportFilters();
    if (records.empty())
        return FALSE;
    for (const FilterRecord& record : records)
        m_Types.AddString(record.description);
    m_DefaultExtension = Lower(defaultExtension.IsEmpty() ? CString(NATIVE_EXTENSION) : defaultExtension);
    int index = FindExportFilter(records, m_DefaultExtension);
    // An extension that no filter of these colours writes gives way to the first filter's, so that the
    // shown type and the name's extension agree.
    if (index < 0)
    {
        index = 0;
        m_DefaultExtension = Lower(records[0].defaultExtension);
    }
    m_Types.SetCurSel(index);
    filters->SetExtension(m_DefaultExtension);
    return TRUE;
}

void CFileDestination::ShowDefaultName(CWnd& window)
{
    CScanController* controller = CScanController::Get();
    const CString name = controller && controller->m_pDefaultFileName ? *controller->m_pDefaultFileName : CString();
    m_Name = WithExtension(name, CurrentExtension(), m_Cut);
    ShowName(window);
}

void CFileDestination::ShowName(CWnd& window)
{
    if (window.GetDlgItem(IDC_FILE_NAME))
        window.SetDlgItemText(IDC_FILE_NAME, m_Name);
}

void CFileDestination::FillOptions(CWnd& window, int keepOption)
{
    if (!m_Options.GetSafeHwnd())
        return;
    m_Options.ResetContent();
    CFilterManager* filters = Filters();
    const int type = m_Types.GetCurSel();
    const FilterOptionList* options = filters && type >= 0 ? filters->GetExportFormats(type, m_TypeMask) : nullptr;
    if (options && !options->empty())
    {
        for (const FilterOption& option : *options)
        {
            const int entry = m_Options.AddString(option.name);
            m_Options.SetItemData(entry, static_cast<DWORD_PTR>(option.index));
        }
    }
    else
    {
        m_Options.SetItemData(m_Options.AddString(LoadStringTemp(IDS_FILE_NO_OPTION)), 0);
    }
    // The chosen option is kept for the scan's own file type only: the same index means another thing to
    // another filter.
    int wanted = keepOption;
    if (wanted < 0 && m_bPageRules && filters && type >= 0 &&
        type == FindExportFilter(filters->GetExportFilters(), m_DefaultExtension))
        wanted = filters->GetChosenOption();
    int selection = 0;
    for (int i = 0; wanted >= 0 && i < m_Options.GetCount(); ++i)
        if (static_cast<int>(m_Options.GetItemData(i)) == wanted)
        {
            selection = i;
            break;
        }
    m_Options.SetCurSel(selection);
    const BOOL choice = m_Options.GetCount() > 1;
    m_Options.EnableWindow(choice);
    if (m_bPageRules)
        if (CWnd* label = window.GetDlgItem(IDC_FILE_OPTION_LABEL))
            label->EnableWindow(choice);
}

void CFileDestination::FileTypeChanged(CWnd& window, int keepOption)
{
    window.UpdateData(TRUE);
    CFilterManager* filters = Filters();
    const int type = m_Types.GetSafeHwnd() ? m_Types.GetCurSel() : -1;
    if (!filters || type < 0 || type >= static_cast<int>(filters->GetExportFilters().size()))
    {
        window.UpdateData(FALSE);
        return;
    }
    const CString extension = Lower(filters->GetExportFilters()[type].defaultExtension);
    filters->SetExtension(extension);
    m_Name = WithExtension(m_Name, extension, m_Cut);
    if (m_pCombo && m_pCombo->GetSafeHwnd())
        m_pCombo->RefreshList();
    FillOptions(window, keepOption);
    window.UpdateData(FALSE);
}

void CFileDestination::TakeListName(CWnd& window, const CString& path)
{
    if (path.IsEmpty())
        return;
    m_Name = FileBaseName(path, m_Cut) + CurrentExtension();
    ShowName(window);
}

void CFileDestination::NameEdited(CWnd& window)
{
    CString typed;
    window.GetDlgItemText(IDC_FILE_NAME, typed);
    CFilterManager* filters = Filters();
    if (typed == m_Name || !filters)
        return;
    const TypedName read = ReadTypedName(typed, m_Name, filters->GetExportFilters());
    if (read.filter >= 0)
    {
        m_Types.SetCurSel(read.filter);
        FileTypeChanged(window);
    }
    m_Name = read.name;
    ShowName(window);
}

int CFileDestination::GetSelectedOption() const
{
    const int entry = m_Options.GetSafeHwnd() ? m_Options.GetCurSel() : -1;
    return entry >= 0 ? static_cast<int>(m_Options.GetItemData(entry)) : 0;
}

BOOL CFileDestination::Commit(CWnd& window)
{
    window.UpdateData(TRUE);
    CScanController* controller = CScanController::Get();
    CString folder;
    if (!controller || !m_pCombo || !m_pCombo->GetSafeHwnd() || !m_pCombo->GetSelectedPath(folder))
        return FALSE;
    CString path, base;
    if (!ComposeOutputPath(folder, m_Name, path, base))
        return FALSE;
    controller->m_OutputPath = path;
    controller->SetLoadPaths(m_pCombo->GetCurrentPath());
    controller->m_SavePath = folder;
    if (!controller->m_pDefaultFileName)
        controller->m_pDefaultFileName = new CString;
    *controller->m_pDefaultFileName = base;
    if (CFilterManager* filters = Filters())
        filters->SetChosenOption(GetSelectedOption());
    return TRUE;
}
