#pragma once

// A hosted window that edits data (the draws and the bets windows). The main
// window's close question saves or discards through it, exactly as the
// window's own save and cancel commands do.
class EditingWindow
{
public:
    virtual ~EditingWindow() = default;
    virtual void saveEdits() = 0;
    virtual void discardEdits() = 0;
};
