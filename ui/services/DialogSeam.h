#pragma once

#include <utility>

// Where a kind of dialog asks a test instead of a person. The dialog's code asks handler() first
// and shows itself only when none is installed; a test installs one for as long as a Scope lives
// (Scopes nest: the previous handler comes back when the inner one ends). HANDLER, a
// std::function type, tells the kinds apart.
template <typename Handler> class DialogSeam
{
public:
    static const Handler& handler() { return installed(); }

    class Scope
    {
    public:
        explicit Scope(Handler handler) : m_previous(std::exchange(installed(), std::move(handler)))
        {
        }
        ~Scope() { installed() = std::move(m_previous); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Handler m_previous;
    };

private:
    static Handler& installed()
    {
        static Handler handler;
        return handler;
    }
};
