/*
 * Gives each InputOutcome a short reason text and decides whether an element can take input at
 * all.
 */
#include "core/input_outcome.h"

#include "core/screen.h"

namespace tq {

const char* Describe(InputOutcome outcome) {
  switch (outcome) {
    case InputOutcome::Done:
      return "done";
    case InputOutcome::Resumed:
      return "the game was paused: it only resumed";
    case InputOutcome::NoSuchElement:
      return "no such element";
    case InputOutcome::Hidden:
      return "not on screen";
    case InputOutcome::Disabled:
      return "disabled";
    case InputOutcome::OutOfRange:
      return "out of range";
    case InputOutcome::NotTaken:
      return "nothing takes it";
    case InputOutcome::HeldByPanel:
      return "a panel holds the hero";
  }
  // Reached only for a value outside the listed enumerators, such as an integer cast to
  // InputOutcome.
  return "?";
}

InputOutcome Reach(const Screen& screen, const std::string& name, bool needEnabled) {
  const Element* e = screen.find(name);
  if (e == nullptr) return InputOutcome::Done;
  // Hidden is tested first, so an element that is both hidden and disabled reports Hidden.
  if (!e->shown()) return InputOutcome::Hidden;
  if (needEnabled && !e->enabled) return InputOutcome::Disabled;
  return InputOutcome::Done;
}

}  // namespace tq
