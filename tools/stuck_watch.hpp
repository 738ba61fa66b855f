#pragma once
// The random player's stuck watch. A place is at most two screens (a wait
// with the alternating prompt shows two); a run that stays in one place for
// `limit` events gets the escape set: each screen of the place, when shown,
// gets its whole set of inputs one by one. The place is stuck when both of
// its screens have had their sets, or when twice `limit` events went by in
// it (the inputs between the sets never showed the other screen).
#include <cstddef>
#include <map>
#include <set>

namespace kal {

class StuckWatch {
 public:
  explicit StuckWatch(long limit) : limit_(limit) {}

  enum class Next {
    play,    // a random input
    escape,  // input `index` of the shown screen's escape set
    stuck,   // the place is stuck
  };

  // A game started: a new place.
  void restart() {
    place_.clear();
    same_ = 0;
    stop_escaping();
  }

  // After an event, with the screen it left shown: what the next input is.
  // An escape input beyond the screen's set is answered by used_up().
  Next after(std::size_t screen, std::size_t& index) {
    const bool changed = !place_.count(screen);
    if (!changed) {
      ++same_;
    } else if (place_.size() < 2) {
      place_.insert(screen);
      ++same_;
    } else {
      place_ = {last_, screen};
      same_ = 1;
      stop_escaping();
    }
    last_ = screen;
    if (escaping_ && changed) {
      stop_escaping();
      same_ = 1;
    }
    if (!escaping_) {
      if (same_ < limit_) return Next::play;
      escaping_ = true;
      ++escapes_;
    }
    std::size_t& next = next_[screen];
    if (next == done) return used_up(screen);
    index = next++;
    return Next::escape;
  }

  // The shown screen has had its whole escape set.
  Next used_up(std::size_t screen) {
    next_[screen] = done;
    bool all_tried = true;
    for (std::size_t s : place_) all_tried = all_tried && next_.count(s) && next_[s] == done;
    return all_tried || same_ >= 2 * limit_ ? Next::stuck : Next::play;
  }

  long same() const { return same_; }        // events in this place
  long escapes() const { return escapes_; }  // escape sets begun

 private:
  static constexpr std::size_t done = ~std::size_t{0};  // the screen has had its whole set

  void stop_escaping() {
    escaping_ = false;
    next_.clear();
  }

  long limit_;
  std::set<std::size_t> place_;
  std::size_t last_ = 0;
  long same_ = 0;
  long escapes_ = 0;
  bool escaping_ = false;
  std::map<std::size_t, std::size_t> next_;  // per screen: the next input of its escape set
};

}  // namespace kal
