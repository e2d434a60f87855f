#pragma once
// An event with no arguments that handlers subscribe to and unsubscribe from by the id
// subscribe gives. Raising it runs a copy of the list, so handlers may change it.

#include <functional>
#include <utility>
#include <vector>

class AdEvent {
 public:
  using Handler = std::function<void()>;

  int subscribe(Handler handler) {
    handlers_.emplace_back(++lastId_, std::move(handler));
    return lastId_;
  }
  void unsubscribe(int id) { std::erase_if(handlers_, [id](const auto& h) { return h.first == id; }); }
  void clear() { handlers_.clear(); }
  bool hasListeners() const { return !handlers_.empty(); }
  std::size_t listeners() const { return handlers_.size(); }
  void raise() const {
    const auto handlers = handlers_;
    for (const auto& h : handlers) h.second();
  }

 private:
  std::vector<std::pair<int, Handler>> handlers_;
  int lastId_ = 0;
};
