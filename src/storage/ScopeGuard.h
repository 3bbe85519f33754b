#pragma once

#include <exception>
#include <utility>

// Clean-up that must run however a scope is left, written once beside the
// step it belongs to instead of in a catch that throws again. Nothing the
// clean-up throws leaves the destructor: an error already on its way stays
// the one that is reported.

// Runs `cleanUp` when the scope ends, normally or by an exception.
template <class CleanUp> class AtScopeEnd
{
public:
    explicit AtScopeEnd(CleanUp cleanUp) : m_cleanUp(std::move(cleanUp)) {}
    AtScopeEnd(const AtScopeEnd &) = delete;
    AtScopeEnd &operator=(const AtScopeEnd &) = delete;
    ~AtScopeEnd()
    {
        try {
            m_cleanUp();
        } catch (...) {
        }
    }

private:
    CleanUp m_cleanUp;
};

// Runs `undo` only when the scope is left by an exception: what the scope
// did is taken back while the error goes on to its caller.
template <class Undo> class UndoOnFailure
{
public:
    explicit UndoOnFailure(Undo undo) : m_undo(std::move(undo)) {}
    UndoOnFailure(const UndoOnFailure &) = delete;
    UndoOnFailure &operator=(const UndoOnFailure &) = delete;
    ~UndoOnFailure()
    {
        if (std::uncaught_exceptions() <= m_uncaught)
            return;
        try {
            m_undo();
        } catch (...) {
        }
    }

private:
    Undo m_undo;
    int m_uncaught = std::uncaught_exceptions();
};
