// The boundary through which menu items, buttons and edits enter. No exception crosses it.
#pragma once

#include <QObject>

#include <functional>

namespace quillory {

// Runs `work` and turns an exception into its message. Returns whether the work ran to its end.
bool Guarded(const std::function<void()>& work) noexcept;

// The same, after committing whatever the user is still typing.
bool RunCommand(const std::function<void()>& command) noexcept;

// Text that the user is typing and that the document does not hold yet. While the object lives, `commit` is
// called before every command; it may destroy the object.
class PendingEdit {
    Q_DISABLE_COPY_MOVE(PendingEdit)

public:
    explicit PendingEdit(std::function<void()> commit);
    ~PendingEdit();

    static void CommitAll();

private:
    std::function<void()> m_commit;
};

namespace detail {

template <typename Receiver, typename Handler, typename... Args>
void Call(Receiver* receiver, const Handler& handler, Args&... args)
{
    if constexpr (std::is_member_function_pointer_v<Handler>) {
        if constexpr (std::is_invocable_v<Handler, Receiver*, Args&...>)
            (receiver->*handler)(args...);
        else
            (receiver->*handler)();
    } else if constexpr (std::is_invocable_v<Handler, Args&...>) {
        handler(args...);
    } else {
        handler();
    }
}

template <bool (*Boundary)(const std::function<void()>&) noexcept, typename Sender, typename Owner,
          typename... Args, typename Receiver, typename Handler>
QMetaObject::Connection Connect(const Sender* sender, void (Owner::*signal)(Args...), Receiver* receiver,
                                Handler handler)
{
    return QObject::connect(sender, signal, receiver, [receiver, handler = std::move(handler)](Args... args) {
        Boundary([&] { Call(receiver, handler, args...); });
    });
}

} // namespace detail

// Like QObject::connect, for a signal that is a user's command, such as a button's click. The handler, a
// member function or a lambda, takes all of the signal's arguments or none.
template <typename Sender, typename Signal, typename Receiver, typename Handler>
QMetaObject::Connection ConnectCommand(const Sender* sender, Signal signal, Receiver* receiver,
                                       Handler handler)
{
    return detail::Connect<RunCommand>(sender, signal, receiver, std::move(handler));
}

// The same for any other signal whose handler may throw; it leaves an open editor open.
template <typename Sender, typename Signal, typename Receiver, typename Handler>
QMetaObject::Connection ConnectGuarded(const Sender* sender, Signal signal, Receiver* receiver,
                                       Handler handler)
{
    return detail::Connect<Guarded>(sender, signal, receiver, std::move(handler));
}

} // namespace quillory
