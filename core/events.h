#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tq {

struct Game;
enum class VolumeKind;

/// The window's mouse and control events, routed to the handlers of the game by element name.
/// Handlers are registered per element array ("Image11") and receive the index (-1 for a
/// single element), as `Image11_Click(index)` does.
class Events {
 public:
  using Handler = std::function<void(Game&, int index)>;
  using DropHandler = std::function<void(Game&, int index, const std::string& source)>;

  /// Registers the click handler of element (array) `base`, replacing any before.
  void onClick(const std::string& base, Handler h) { click_[base] = std::move(h); }
  /// Registers the handler of the pointer moving over `base`.
  void onMouseMove(const std::string& base, Handler h) { move_[base] = std::move(h); }
  /// Text entries' and scroll bars' Change.
  void onChange(const std::string& base, Handler h) { change_[base] = std::move(h); }
  /// Registers what an element dropped on `base` does; the handler gets the dropped one's name.
  void onDragDrop(const std::string& base, DropHandler h) { drop_[base] = std::move(h); }
  /// The mouse wheel turned over an element by whole notches (positive: away from the player).
  using WheelHandler = std::function<void(Game&, int index, int notches)>;
  /// Registers the wheel handler of `base`.
  void onWheel(const std::string& base, WheelHandler h) { wheel_[base] = std::move(h); }
  /// A loudness slider moved to `percent` (0..100).
  using VolumeHandler = std::function<void(Game&, VolumeKind kind, int percent)>;
  /// Registers what a loudness change does (the sound's own rule).
  void onVolume(VolumeHandler h) { volume_ = std::move(h); }
  /// Runs the loudness handler; false when none is registered.
  bool volume(Game& g, VolumeKind kind, int percent) const {
    if (!volume_) return false;
    volume_(g, kind, percent);
    return true;
  }
  /// A screen's keys: returns true when it took the key, so that no later handler sees it.
  using KeyHandler = std::function<bool(Game&, int keyCode)>;
  /// Registers a screen's keys at `rank` (a `KeyRank`): lower ranks see a key first.
  void onKey(int rank, KeyHandler h) { key_.emplace(rank, std::move(h)); }
  /// Offers a key to the screens in rank order until one takes it; false when none did.
  bool key(Game& g, int keyCode) const;
  /// Runs before every key, click, drop and change, whatever handles them: what gives way to the
  /// player's next input (a notice).
  void onAnyInput(std::function<void(Game&)> h) { anyInput_.push_back(std::move(h)); }

  /// The player pressed a key or a mouse button, anywhere: runs the `onAnyInput` handlers.
  void input(Game& g) const;

  /// Runs after the game finished writing to its folder (a save slot, a fight or the letter
  /// training in the history): a shell that keeps the folder elsewhere copies it out then.
  void onFilesWritten(std::function<void(Game&)> h) { filesWritten_.push_back(std::move(h)); }
  /// A write to the game folder is complete: runs the `onFilesWritten` handlers.
  void filesWritten(Game& g) const;

  /// Each returns true when a handler ran. Names are full element names: "Image11(2)". Hidden
  /// elements take no event, disabled ones no click, change or drag.
  bool click(Game& g, const std::string& name) const;
  /// The pointer moved over `name`: its handler runs even when it is disabled.
  bool mouseMove(Game& g, const std::string& name) const;
  /// `name`'s text or value changed: the `onAnyInput` handlers, then its Change.
  bool change(Game& g, const std::string& name) const;
  /// `source` was dropped on `target`: the `onAnyInput` handlers, then the target's drop handler.
  bool dragDrop(Game& g, const std::string& target, const std::string& source) const;
  /// The wheel turned by `notches` over `name`: its wheel handler.
  bool wheel(Game& g, const std::string& name, int notches) const;

  /// Whether `name`'s element (array) has a click handler.
  bool hasClick(const std::string& name) const;

  /// The same as click, change and dragDrop without running the `onAnyInput` handlers first: for
  /// the input door, which runs them once itself before it looks at the element.
  bool fireClick(Game& g, const std::string& name) const { return run(click_, g, name, true); }
  /// change without the `onAnyInput` handlers.
  bool fireChange(Game& g, const std::string& name) const { return run(change_, g, name, true); }
  /// dragDrop without the `onAnyInput` handlers.
  bool fireDragDrop(Game& g, const std::string& target, const std::string& source) const;

 private:
  static bool run(const std::map<std::string, Handler>& m, Game& g, const std::string& name, bool needEnabled);
  std::map<std::string, Handler> click_, move_, change_;
  std::map<std::string, DropHandler> drop_;
  std::map<std::string, WheelHandler> wheel_;
  std::multimap<int, KeyHandler> key_;
  std::vector<std::function<void(Game&)>> anyInput_;
  std::vector<std::function<void(Game&)>> filesWritten_;
  VolumeHandler volume_;
};

}  // namespace tq
