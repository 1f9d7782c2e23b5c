// WRollupManager: the roll-up groups of one frame window in two docking columns. It stacks the docked
// groups along the frame's edges, names new groups, adds pages to groups, and keeps the arrangement in
// an archive. It owns its groups.
#pragma once
#include <classlib/classlib.h>

class WGroup;
class WRollup;

// An application's binding of a command to a page of a numbered group.
class WGroupToRollupCommandMap : public CObject
{
public:
    UINT m_nCommandId = 0;
    int m_nGroupNumber = 0;
    int m_nPageId = 0;
};

// Open state applied to the groups after loading.
enum RollupOpenMode
{
    ROLLUP_OPEN_CLOSED = 0,
    ROLLUP_OPEN_PINNED = 1,
    ROLLUP_OPEN_AS_STORED = 2
};

// The two docking columns.
constexpr int GROUP_COLUMN_LEFT = 1;
constexpr int GROUP_COLUMN_RIGHT = 2;

class WRollupManager : public CObject
{
    DECLARE_DYNAMIC(WRollupManager)
public:
    WRollupManager();
    ~WRollupManager() override;

    void Serialize(CArchive& ar) override;
    // Stores two values the application gives meaning to.
    virtual BOOL SetOptions(int valueA, int valueB);

    // The frame is the parent and command target of every group.
    void SetFrame(CWnd* frame) { m_pFrame = frame; }
    CWnd* GetFrame() const { return m_pFrame; }

    // Adds to the group's column at the position (-1 or beyond the end: at the end).
    void AddGroup(WGroup* group, int position = -1);
    // Removes from its column; the former position, or -1.
    int RemoveGroup(WGroup* group);
    WGroup* FindGroupByTitle(LPCSTR title) const;
    // "<default name> n" with the first n from 1 to 200 that no group uses; empty when all are taken.
    CString MakeUniqueGroupName() const;
    WGroup* LastGroup(int column) const;
    WGroup* LastOpenDockedGroup(int column) const;
    void StackColumn(WGroup* group);
    void DockAll(BOOL rollUp);
    void CloseAll(BOOL rollUp, BOOL keepOpenState);
    // Moves (never sizes) the group window onto the screen; shows it without activating when asked.
    void FitToScreen(WGroup* group, BOOL show);
    // The docking area in frame client coordinates.
    void SetDockArea(int left, int top, int right, int bottom);
    // Adds the page to the group (creating the group window at its stored place or at the screen point
    // given) and shows it unless the group is rolled up or the page already current (force shows anyway).
    WRollup* AddPage(WGroup* group, WRollup* page, BOOL force, int tabPosition, BOOL show,
                     const POINT* position = nullptr);
    // After loading: creates the windows of the groups that are open and shows their pages.
    void RestoreGroups();

    // Whether the address is one of this manager's groups, or a page of one of them (compared, never read).
    BOOL HoldsGroup(const void* address) const;
    BOOL HoldsPage(const void* address) const;
    WGroup* GroupOfPage(const WRollup* page) const;

    CTypedPtrArray<CObArray, WGroup*>& Column(int column)
    {
        return column == GROUP_COLUMN_LEFT ? m_LeftColumn : m_RightColumn;
    }
    const CTypedPtrArray<CObArray, WGroup*>& Column(int column) const
    {
        return column == GROUP_COLUMN_LEFT ? m_LeftColumn : m_RightColumn;
    }

    CTypedPtrArray<CObArray, WGroup*> m_LeftColumn;
    CTypedPtrArray<CObArray, WGroup*> m_RightColumn;
    CTypedPtrArray<CPtrArray, WGroupToRollupCommandMap*> m_CommandMaps;
    RECT m_rectDockArea;
    RECT m_rectDockOverride;
    int m_nOptionA;
    int m_nOptionB;
    int m_nOpenMode;
    CWnd* m_pFrame;
    int m_nUnused1;
    int m_nUnused2;

private:
    void StackColumnNumber(int column);
    RECT DockArea();
};
