/*
 * Runs handlers from a copied list of shared entries, so that they may install or remove others
 * meanwhile. The `installed` flag carries a removal into a round that is already under way.
 */
#include "platform/dispatcher.h"

#include <algorithm>

namespace vorpla {

// Takes a round by value and returns it longer, so that calls can be chained into one round.
Dispatcher::Round Dispatcher::gather(Event event, const Node* button, Round round) const {
    for (const auto& entry : entries_)
        if (entry->event == event && entry->button == button) round.push_back(entry);
    return round;
}

void Dispatcher::run(const Round& round) {
    for (const auto& entry : round)
        if (entry->installed) entry->action();
}

bool Dispatcher::isButton(const Node& node) const {
    return std::ranges::any_of(entries_, [&](const auto& entry) { return entry->button == &node; });
}

Handler::Handler(Dispatcher& dispatcher, Event event, Action action, Start start)
    : dispatcher_(dispatcher),
      entry_(std::make_shared<Dispatcher::Entry>(
          Dispatcher::Entry{nullptr, event, std::move(action)})) {
    if (start == now) install();
}

Handler::Handler(Dispatcher& dispatcher, const Node& button, Event event, Action action)
    : Handler(dispatcher, event, std::move(action)) {
    // The list shares this entry, so the change counts though it is installed already.
    entry_->button = &button;
}

void Handler::install() {
    if (entry_->installed) return;
    entry_->installed = true;
    dispatcher_.entries_.push_back(entry_);
}

void Handler::remove() {
    // A handler that was moved from has no entry left.
    if (!entry_) return;
    entry_->installed = false;
    std::erase(dispatcher_.entries_, entry_);
}

}  // namespace vorpla
