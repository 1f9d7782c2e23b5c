// Inside the library only: marks the time while an item's own handler runs, during which a bar must not
// destroy its items (the handler's object and window are still in use) and rebuilds later instead.
#pragma once

class HlvItemDispatch
{
public:
    HlvItemDispatch() { ++s_nDepth; }
    ~HlvItemDispatch() { --s_nDepth; }
    HlvItemDispatch(const HlvItemDispatch&) = delete;
    HlvItemDispatch& operator=(const HlvItemDispatch&) = delete;
    static bool IsActive() { return s_nDepth > 0; }

private:
    static inline int s_nDepth = 0;
};
