#pragma once

// The end of the desktop session (log-off, shut-down) as the window answers it: whether it may
// ask the user now, that it has nothing more to ask, and that the session must not end. Qt's
// QSessionManager stands behind it in the program; tests record the calls.
class SessionEndRequest
{
public:
    virtual ~SessionEndRequest() = default;

    // Whether a question may be shown now; the session manager may have to grant it first.
    virtual bool allowsInteraction() = 0;
    // The window has nothing more to ask; other programs may ask now.
    virtual void release() = 0;
    // The session must not end.
    virtual void cancel() = 0;
};
