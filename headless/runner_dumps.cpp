/*
 * Builds the runner's JSON dump lines with nlohmann's ordered_json, so keys come out in the order
 * they are written. DumpState walks the state field table and writes scalars and arrays according
 * to each field's count, then adds the map, the fog, the clock and the timer flags. DumpElement
 * serialises one element and adds the fields of its kind. It takes a map-cell element made from
 * the grid before it looks among the screen's elements.
 */
#include "headless/runner_dumps.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "core/state_fields.h"
#include "headless/runner.h"
#include "world/map_elements.h"

namespace tq {

using json = nlohmann::ordered_json;

namespace {

json rgb(const Rgb& c) { return json::array({c.r, c.g, c.b}); }

// Reads entry i of the field's storage by casting the untyped pointer to the type the field
// declares, so i must stay below the count (0 for a scalar); a type that matches no case yields
// JSON null.
json fieldValue(const FieldRef& f, int i) {
  switch (f.type) {
    case FieldRef::Type::I16:
      return static_cast<const int16_t*>(f.ptr)[i];
    case FieldRef::Type::I32:
      return static_cast<const int32_t*>(f.ptr)[i];
    case FieldRef::Type::F32:
      return static_cast<const float*>(f.ptr)[i];
    case FieldRef::Type::Bool:
      return static_cast<const bool*>(f.ptr)[i];
    case FieldRef::Type::Str:
      return static_cast<const std::string*>(f.ptr)[i];
  }
  return nullptr;
}

}  // namespace

std::string DumpState(Game& game) {
  json j = json::object();
  for (const FieldRef& f : StateFields(game.state)) {
    // A negative count marks a single value rather than an array; a count of 0 gives an empty
    // array.
    if (f.count < 0) {
      j[f.name] = fieldValue(f, 0);
    } else {
      json a = json::array();
      for (int i = 0; i < f.count; ++i) a.push_back(fieldValue(f, i));
      j[f.name] = std::move(a);
    }
  }
  j["map"] = game.state.map.code;
  j["fog"] = game.state.map.fog;
  j["time"] = game.timers.now();
  json timers = json::object();
  // Each roster timer index below kRosterTimerCount is keyed by its name and maps to its enabled
  // flag.
  for (int i = 0; i < kRosterTimerCount; ++i) {
    auto id = static_cast<TimerId>(i);
    timers[Timers::name(id)] = game.timers.enabled(id);
  }
  j["timers"] = std::move(timers);
  return j.dump();
}

std::string DumpElement(Game& game, const std::string& name) {
  // The map's tiles and covers are drawn from the grid, not kept as elements: made on demand.
  const std::optional<Element> onMap = MapElement(game.state.map, name);
  // MapElement is asked first, so a map-cell name never reaches NeedElement; the reference into
  // *onMap stays valid because onMap lives until the function returns.
  const Element& e = onMap ? *onMap : NeedElement(game, name);
  json j = {{"name", e.name},       {"visible", e.visible}, {"enabled", e.enabled}, {"left", e.left},
            {"top", e.top},         {"width", e.width},     {"height", e.height},   {"caption", e.caption},
            {"picture", e.picture}, {"tag", e.tag},         {"toolTip", e.toolTip}, {"sunken", e.sunken},
            {"back", rgb(e.back)},  {"fore", rgb(e.fore)}};
  // Only kinds with a value of their own get an extra key; Option writes its checked flag under
  // "value", the same key the bars use.
  switch (e.kind) {
    case ElementKind::ListBox:
      j["items"] = e.items;
      j["selected"] = e.selected;
      break;
    case ElementKind::TextBox:
      j["text"] = e.text;
      break;
    case ElementKind::ScrollBar:
    case ElementKind::ProgressBar:
      j["value"] = e.value;
      break;
    case ElementKind::Option:
      j["value"] = e.checked;
      break;
    default:
      break;
  }
  return j.dump();
}

}  // namespace tq
