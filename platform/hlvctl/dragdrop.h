// Drag and drop between windows of one process. A target registers its window; the source manager
// captures the mouse while a button is held, and on release offers the data (a clipboard format and a
// block of global memory) to the target under the pointer, which may accept and take it.
#pragma once
#include <windows.h>

#include "hlvctl/export.h"

class HLVCTL_API WDragDropTarget
{
public:
    WDragDropTarget();
    // Revokes the target.
    virtual ~WDragDropTarget();
    WDragDropTarget(const WDragDropTarget&) = delete;
    WDragDropTarget& operator=(const WDragDropTarget&) = delete;

    // Drops over the window or its children reach this target (one window per target).
    BOOL RegisterTarget(HWND hWnd);
    void RevokeTarget();
    HWND GetTargetWindow() const { return m_hWndTarget; }

    // Whether the data (size bytes) would be taken; the base takes nothing.
    virtual BOOL AcceptDrop(UINT format, const void* data, SIZE_T size, POINT screenPoint);
    // Takes accepted data; TRUE when it was used.
    virtual BOOL OnDrop(UINT format, const void* data, SIZE_T size, POINT screenPoint);

    // The registered target of the window or of its nearest registered parent, or null.
    static WDragDropTarget* FromWindow(HWND hWnd);

private:
    HWND m_hWndTarget;
};

// How a drag ended.
enum WDragResult
{
    DRAG_NOT_STARTED = 0, // released before the pointer left the drag rectangle
    DRAG_DROPPED = 1,     // a target accepted and took the data
    DRAG_NO_TARGET = 2,   // released where no target accepted
    DRAG_CANCELLED = 3    // Escape, or the capture was lost
};

class HLVCTL_API WDragSourceManager
{
public:
    // Runs the drag from the source window while the button (MK_LBUTTON or MK_RBUTTON) is held, from the
    // screen point where it was pressed. The data stays the caller's. *dropPoint receives the release point.
    static WDragResult DoDragDrop(HWND hWndSource, UINT format, HGLOBAL data, UINT button, POINT start,
                                  POINT* dropPoint = nullptr);
    // Whether the last drag's data was taken by a target.
    static BOOL LastDropAccepted();
};
