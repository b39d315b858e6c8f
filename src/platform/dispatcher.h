#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace vorpla {

class Node;

enum class Event {
    tick,
    press,
    release,
    leave,  ///< the pointer slides off the button that it pressed
    click,  ///< a press and its release on one button
    backKey,
    activate,
    deactivate,
};

using Action = std::function<void()>;

/// Runs an action that may destroy its own keeper. The caller must touch nothing afterwards.
inline void runLast(const Action& action) {
    Action{action}();
}

/// Knows which handlers are installed, and runs them.
///
/// The handlers of an event are fixed when it begins. Each runs at most once, and only if it is
/// installed when its turn comes. A handler may destroy itself, its button or its whole screen,
/// provided that this is the last thing it does.
class Dispatcher {
public:
    struct Entry {
        const Node* button;  ///< null for the whole screen
        Event event;
        Action action;
        bool installed = false;
    };
    using Round = std::vector<std::shared_ptr<const Entry>>;

    /// Appends the handlers that a button, or the screen, has for an event just now.
    Round gather(Event event, const Node* button = nullptr, Round round = {}) const;
    static void run(const Round& round);

    bool isButton(const Node& node) const;
    std::size_t handlerCount() const { return entries_.size(); }

private:
    friend class Handler;
    Round entries_;
};

/// An action for an event. It is installed from its making until it is removed or destroyed.
class Handler {
public:
    enum Start { now, later };

    Handler(Dispatcher& dispatcher, Event event, Action action, Start start = now);
    Handler(Dispatcher& dispatcher, const Node& button, Event event, Action action);
    Handler(Handler&&) noexcept = default;
    Handler& operator=(Handler&&) = delete;
    ~Handler() { remove(); }

    /// Has no effect when it is installed already.
    void install();
    void remove();

private:
    Dispatcher& dispatcher_;
    std::shared_ptr<Dispatcher::Entry> entry_;
};

}  // namespace vorpla
