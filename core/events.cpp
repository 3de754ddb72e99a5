#include "core/events.h"

#include "core/screen.h"

namespace tq {

bool Events::run(const std::map<std::string, Handler>& m, Game& g, const std::string& name) {
  auto [base, index] = SplitElementName(name);
  auto it = m.find(base);
  if (it == m.end() || !it->second) return false;
  it->second(g, index);
  return true;
}

void Events::input(Game& g) const {
  for (const auto& h : anyInput_) h(g);
}

bool Events::click(Game& g, const std::string& name) const {
  input(g);
  return run(click_, g, name);
}
bool Events::mouseMove(Game& g, const std::string& name) const { return run(move_, g, name); }
bool Events::change(Game& g, const std::string& name) const {
  input(g);
  return run(change_, g, name);
}

bool Events::dragDrop(Game& g, const std::string& target, const std::string& source) const {
  input(g);
  auto [base, index] = SplitElementName(target);
  auto it = drop_.find(base);
  if (it == drop_.end() || !it->second) return false;
  it->second(g, index, source);
  return true;
}

bool Events::hasClick(const std::string& name) const { return click_.count(SplitElementName(name).first) != 0; }

}  // namespace tq
