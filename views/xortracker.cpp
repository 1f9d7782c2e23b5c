// The crop rectangle's edge rule for rectangles mapped back from view pixels.
#include "views/xortracker.h"

namespace
{
// Which edges a handle moves.
struct HandleEdges
{
    bool left, top, right, bottom;
};
constexpr HandleEdges kMovedEdges[8] = {
    {true, true, false, false},  // top-left
    {false, true, true, false},  // top-right
    {false, false, true, true},  // bottom-right
    {true, false, false, true},  // bottom-left
    {false, true, false, false}, // top
    {false, false, true, false}, // right
    {false, false, false, true}, // bottom
    {true, false, false, false}, // left
};
} // namespace

void CXorTracker::FixUnmovedEdges(POINT quad[4])
{
    if (m_Handle < XTH_TOP_LEFT || m_Handle > XTH_LEFT)
        return;
    m_LastRect.NormalizeRect();
    const HandleEdges& moved = kMovedEdges[m_Handle];
    if (!moved.left)
        quad[0].x = quad[3].x = m_LastRect.left;
    if (!moved.top)
        quad[0].y = quad[1].y = m_LastRect.top;
    if (!moved.right)
        quad[1].x = quad[2].x = m_LastRect.right;
    if (!moved.bottom)
        quad[2].y = quad[3].y = m_LastRect.bottom;
}
