#pragma once

#include <array>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "core/element.h"

namespace tq {

/// The window's elements, named as the game names them (`screen.Label20[3]`), plus a registry
/// from name ("Label20(3)") to element for the runner and the front end. The map's 660 tiles and
/// fog covers are not elements: they are drawn straight from the game state's map grid.
struct Screen {
  Screen();
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  Element Form1;  ///< the window itself; its caption is the title bar

  // Panels.
  Element Frame1, Frame2, Frame3, Frame4, Frame5, Frame6, Frame7, Frame8, Frame9, Frame10, Frame11, Frame12, Frame13,
      Frame14, Frame15, Frame16, Frame17, Frame18, Frame19, Frame20, Frame21, Frame22;

  // Map: hero sprite and the hidden stores of tile and hero pictures.
  Element Image3;
  std::array<Element, 2> Image17;
  std::array<Element, 23> Option1;

  // Start menu.
  Element Command1, Command2, Command3, ProgressBar1, Label45;

  // Character panel, ability choice and status sheet.
  std::array<Element, 6> Label2;
  Element Text1;
  std::array<Element, 4> Image2;
  std::array<Element, 3> Label3;
  std::array<Element, 3> Label4;
  Element Label36, Command4, Command5;
  std::array<Element, 11> Label6;  ///< status values; 0..2 and 6..10 are used
  Element Label9;                  ///< gold on the status sheet
  Element Label52, List3, Label51, Image12, Command17;
  Element List4;

  // Equipment, potions, merchant.
  std::array<Element, 4> Image4;
  std::array<Element, 16> Image10;
  std::array<Element, 2> Label21;
  std::array<Element, 4> Label47;  ///< 0..1 difficulty panel texts, 2..3 merchant texts
  std::array<Element, 3> Image11;
  std::array<Element, 3> Label49;
  Element Label50, Command16;

  // Dialogue.
  Element Label7, Label8;

  // Combat screen and the enemy picture store.
  std::array<Element, 15> Image5;
  std::array<Element, 3> Image6;
  std::array<Element, 8> Shape1;
  std::array<Element, 3> Shape2;
  std::array<Element, 5> Shape3;
  std::array<Element, 3> Shape5;
  std::array<Element, 4> Image8;
  Element Image7, Image9;
  std::array<Element, 2> Image14;
  std::array<Element, 4> Image15;
  std::array<Element, 2> Image16;
  std::array<Element, 13> Label20;
  std::array<Element, 3> Label22, Label23, Label24;
  std::array<Element, 7> Label25, Label26, Label27, Label28, Label29, Label30;
  std::array<Element, 9> Label31, Label32;
  std::array<Element, 4> Label33, Label34;

  // End of combat.
  std::array<Element, 2> Label19;  ///< 0 victory experience line, 1 death title
  std::array<Element, 1> Label35;  ///< victory gold line
  Element Command12, Command13, Command14;

  // Menus, switches, difficulty, quit, save and load.
  std::array<Element, 8> Label41;  ///< 0 quit plea, 2..4 save previews, 5..7 load previews
  Element Command6, Command7;
  Element List1, Command8, Command11, List2, Command9, Command10;
  Element Label37, Label38, Label39, Label40, Label46, Label43, Label44;
  std::array<Element, 2> Shape4;
  std::array<Element, 4> Option2;
  Element HScroll1, Label48, Command15;

  // Intro, title card, ending.
  Element WebBrowser1, Label55, Label54, Command19;
  Element Label56;
  Element Label57, Label58, Command18;

  /// Adds an element of our own (a heading, a caption) on `parent`, registered under `name`.
  /// It is drawn with its panel; a window-level one on top of everything unless `drawAfter`
  /// names the element (with its content) it is drawn right after.
  Element& addExtra(const std::string& name, Element* parent, ElementKind kind, const Element* drawAfter = nullptr);

  /// Element by full name ("Label20(3)", "Label7", "Form1"); nullptr when there is none.
  Element* find(const std::string& name);
  const Element* find(const std::string& name) const;

  /// Every element in drawing order: window-level first, each panel followed by its content.
  const std::vector<Element*>& all() const { return order_; }

  /// The element that holds the keyboard focus (a text entry or a button), or nullptr.
  Element* focus = nullptr;

 private:
  void reg(Element& e, const std::string& name, ElementKind kind, Element* parent);
  template <size_t N>
  void reg(std::array<Element, N>& a, const std::string& base, ElementKind kind, Element* parent, size_t from = 0) {
    for (size_t i = from; i < N; ++i) reg(a[i], base + "(" + std::to_string(i) + ")", kind, parent);
  }

  std::map<std::string, Element*> byName_;
  std::vector<Element*> order_;
  std::deque<Element> extras_;
};

/// Splits "Label20(3)" into ("Label20", 3); a name without an index gives -1.
std::pair<std::string, int> SplitElementName(const std::string& name);

}  // namespace tq
