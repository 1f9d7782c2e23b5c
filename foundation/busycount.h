// Holds a busy count up for the life of a scope, so that every exit path drops it again.
#pragma once

class BusyCountHold
{
public:
    explicit BusyCountHold(int& count) : m_count(count) { ++m_count; }
    ~BusyCountHold() { --m_count; }
    BusyCountHold(const BusyCountHold&) = delete;
    BusyCountHold& operator=(const BusyCountHold&) = delete;

private:
    int& m_count;
};
