#include "core/screen.h"

#include <algorithm>
#include <stdexcept>

namespace tq {

std::pair<std::string, int> SplitElementName(const std::string& name) {
  auto open = name.find('(');
  if (open == std::string::npos || name.back() != ')') return {name, -1};
  const std::string digits = name.substr(open + 1, name.size() - open - 2);
  if (digits.empty() || digits.size() > 4) return {name, -1};
  for (char c : digits)
    if (c < '0' || c > '9') return {name, -1};
  return {name.substr(0, open), std::stoi(digits)};
}

void Screen::reg(Element& e, const std::string& name, ElementKind kind, Element* parent) {
  e.name = name;
  e.kind = kind;
  e.parent = parent;
  if (kind == ElementKind::Frame && parent != nullptr) e.visible = false;
  byName_[name] = &e;
  order_.push_back(&e);
}

Element& Screen::addExtra(const std::string& name, Element* parent, ElementKind kind, const Element* drawAfter) {
  if (byName_.count(name)) throw std::logic_error("element registered twice: " + name);
  extras_.emplace_back();
  Element& e = extras_.back();
  reg(e, name, kind, parent);
  // An element added to a panel is drawn with that panel (after its content, under every later
  // panel); `drawAfter` places a window-level element right after that element and its content.
  const Element* anchor = drawAfter ? drawAfter : parent;
  if (anchor == nullptr) return e;
  order_.pop_back();
  auto it = std::find(order_.begin(), order_.end(), anchor);
  if (it == order_.end()) {
    order_.push_back(&e);
    return e;
  }
  auto inside = [anchor](const Element* x) {
    for (const Element* p = x->parent; p != nullptr; p = p->parent)
      if (p == anchor) return true;
    return false;
  };
  ++it;
  while (it != order_.end() && inside(*it)) ++it;
  order_.insert(it, &e);
  return e;
}

Element* Screen::find(const std::string& name) {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

const Element* Screen::find(const std::string& name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

Screen::Screen() {
  using K = ElementKind;
  reg(Form1, "Form1", K::Frame, nullptr);
  Form1.caption = "Tapquest RPG";
  Form1.width = 11900;
  Form1.height = 8650;

  // Hidden stores of pictures: never shown, they only hold picture keys.
  reg(Frame1, "Frame1", K::Frame, nullptr);
  reg(Option1, "Option1", K::Image, &Frame1);
  reg(Frame6, "Frame6", K::Frame, nullptr);
  Frame6.caption = "Potforky";
  reg(Image5, "Image5", K::Image, &Frame6);
  reg(Frame17, "Frame17", K::Frame, nullptr);
  reg(Image10, "Image10", K::Image, &Frame17);
  reg(Image15, "Image15", K::Image, &Frame17);
  reg(Image16, "Image16", K::Image, &Frame17);
  reg(Image17, "Image17", K::Image, &Frame17);
  for (Element* store : {&Frame1, &Frame6, &Frame17}) store->visible = false;

  // The hero's sprite lies on the map, under every panel.
  reg(Image3, "Image3", K::Image, nullptr);

  // Status area below the map: sheet, equipment, potions, abilities, menu handle and switches.
  reg(Label6[0], "Label6(0)", K::Label, nullptr);
  reg(Label6[1], "Label6(1)", K::Label, nullptr);
  reg(Label6[2], "Label6(2)", K::Label, nullptr);
  for (int i = 6; i <= 10; ++i) reg(Label6[i], "Label6(" + std::to_string(i) + ")", K::Label, nullptr);
  reg(Label9, "Label9", K::Label, nullptr);
  reg(Frame4, "Frame4", K::Frame, nullptr);
  Frame4.caption = "----------Ekwipunek-------------";
  reg(Image4, "Image4", K::Image, &Frame4);
  reg(Frame12, "Frame12", K::Frame, nullptr);
  reg(Label21, "Label21", K::Label, &Frame12);
  reg(Frame13, "Frame13", K::Frame, nullptr);
  Frame13.caption = "--Specjalne umiejętności--";
  reg(List4, "List4", K::ListBox, &Frame13);
  reg(Label37, "Label37", K::Label, nullptr);
  // The switch indicators lie under their captions, so a hatched (off) indicator never covers them.
  reg(Shape4, "Shape4", K::Shape, nullptr);
  reg(Label43, "Label43", K::Label, nullptr);
  reg(Label44, "Label44", K::Label, nullptr);

  // Panels, bottom to top.
  reg(Frame14, "Frame14", K::Frame, nullptr);
  reg(Frame2, "Frame2", K::Frame, nullptr);
  reg(Command1, "Command1", K::Button, &Frame2);
  reg(Command2, "Command2", K::Button, &Frame2);
  reg(Command3, "Command3", K::Button, &Frame2);
  reg(ProgressBar1, "ProgressBar1", K::ProgressBar, &Frame2);
  reg(Label45, "Label45", K::Label, &Frame2);

  reg(Frame20, "Frame20", K::Frame, nullptr);
  reg(WebBrowser1, "WebBrowser1", K::Browser, &Frame20);
  reg(Label55, "Label55", K::Label, &Frame20);
  reg(Label54, "Label54", K::Label, &Frame20);
  reg(Command19, "Command19", K::Button, &Frame20);

  reg(Frame3, "Frame3", K::Frame, nullptr);
  reg(Label2, "Label2", K::Label, &Frame3);
  reg(Text1, "Text1", K::TextBox, &Frame3);
  reg(Image2, "Image2", K::Image, &Frame3);
  reg(Label4, "Label4", K::Label, &Frame3);
  reg(Label3, "Label3", K::Label, &Frame3);
  reg(Label36, "Label36", K::Label, &Frame3);
  reg(Command4, "Command4", K::Button, &Frame3);
  reg(Command5, "Command5", K::Button, &Frame3);
  reg(Frame19, "Frame19", K::Frame, &Frame3);
  reg(Label52, "Label52", K::Label, &Frame19);
  reg(List3, "List3", K::ListBox, &Frame19);
  reg(Label51, "Label51", K::Label, &Frame19);
  reg(Image12, "Image12", K::Image, &Frame19);
  reg(Command17, "Command17", K::Button, &Frame19);

  reg(Frame5, "Frame5", K::Frame, nullptr);
  reg(Label7, "Label7", K::Label, &Frame5);
  reg(Label8, "Label8", K::Label, &Frame5);

  reg(Frame18, "Frame18", K::Frame, nullptr);
  reg(Label47[2], "Label47(2)", K::Label, &Frame18);
  reg(Label47[3], "Label47(3)", K::Label, &Frame18);
  reg(Image11, "Image11", K::Image, &Frame18);
  reg(Label49, "Label49", K::Label, &Frame18);
  reg(Label50, "Label50", K::Label, &Frame18);
  reg(Command16, "Command16", K::Button, &Frame18);

  reg(Frame7, "Frame7", K::Frame, nullptr);
  reg(Image6, "Image6", K::Image, &Frame7);
  reg(Shape5, "Shape5", K::Shape, &Frame7);
  reg(Image8, "Image8", K::Image, &Frame7);
  reg(Shape1, "Shape1", K::Shape, &Frame7);
  reg(Shape2, "Shape2", K::Shape, &Frame7);
  reg(Shape3, "Shape3", K::Shape, &Frame7);
  reg(Image7, "Image7", K::Image, &Frame7);
  reg(Image14, "Image14", K::Image, &Frame7);
  reg(Label20, "Label20", K::Label, &Frame7);
  reg(Label22, "Label22", K::Label, &Frame7);
  reg(Label23, "Label23", K::Label, &Frame7);
  reg(Label24, "Label24", K::Label, &Frame7);
  reg(Label25, "Label25", K::Label, &Frame7);
  reg(Label26, "Label26", K::Label, &Frame7);
  reg(Label27, "Label27", K::Label, &Frame7);
  reg(Label28, "Label28", K::Label, &Frame7);
  reg(Label29, "Label29", K::Label, &Frame7);
  reg(Label30, "Label30", K::Label, &Frame7);
  reg(Label31, "Label31", K::Label, &Frame7);
  reg(Label32, "Label32", K::Label, &Frame7);
  reg(Label33, "Label33", K::Label, &Frame7);
  reg(Label34, "Label34", K::Label, &Frame7);
  reg(Image9, "Image9", K::Image, &Frame7);

  reg(Frame8, "Frame8", K::Frame, nullptr);
  reg(Label19[0], "Label19(0)", K::Label, &Frame8);
  reg(Label35, "Label35", K::Label, &Frame8);

  reg(Frame15, "Frame15", K::Frame, nullptr);
  reg(Label19[1], "Label19(1)", K::Label, &Frame15);
  reg(Command13, "Command13", K::Button, &Frame15);
  reg(Command12, "Command12", K::Button, &Frame15);
  reg(Command14, "Command14", K::Button, &Frame15);

  reg(Frame16, "Frame16", K::Frame, nullptr);
  reg(Label47[0], "Label47(0)", K::Label, &Frame16);
  reg(Label47[1], "Label47(1)", K::Label, &Frame16);
  reg(Option2, "Option2", K::Option, &Frame16);
  reg(HScroll1, "HScroll1", K::ScrollBar, &Frame16);
  reg(Label48, "Label48", K::Label, &Frame16);
  reg(Command15, "Command15", K::Button, &Frame16);

  reg(Frame10, "Frame10", K::Frame, nullptr);
  reg(List1, "List1", K::ListBox, &Frame10);
  reg(Label41[2], "Label41(2)", K::Label, &Frame10);
  reg(Label41[3], "Label41(3)", K::Label, &Frame10);
  reg(Label41[4], "Label41(4)", K::Label, &Frame10);
  reg(Command8, "Command8", K::Button, &Frame10);
  reg(Command11, "Command11", K::Button, &Frame10);

  reg(Frame11, "Frame11", K::Frame, nullptr);
  reg(List2, "List2", K::ListBox, &Frame11);
  reg(Label41[7], "Label41(7)", K::Label, &Frame11);
  reg(Label41[6], "Label41(6)", K::Label, &Frame11);
  reg(Label41[5], "Label41(5)", K::Label, &Frame11);
  reg(Command9, "Command9", K::Button, &Frame11);
  reg(Command10, "Command10", K::Button, &Frame11);

  reg(Frame9, "Frame9", K::Frame, nullptr);
  reg(Label41[0], "Label41(0)", K::Label, &Frame9);
  reg(Command7, "Command7", K::Button, &Frame9);
  reg(Command6, "Command6", K::Button, &Frame9);

  reg(Frame21, "Frame21", K::Frame, nullptr);
  reg(Label56, "Label56", K::Label, &Frame21);

  reg(Frame22, "Frame22", K::Frame, nullptr);
  reg(Label57, "Label57", K::Label, &Frame22);
  reg(Label58, "Label58", K::Label, &Frame22);
  reg(Command18, "Command18", K::Button, &Frame22);

  // The pop-up menu entries lie above every panel.
  reg(Label40, "Label40", K::Label, nullptr);
  reg(Label46, "Label46", K::Label, nullptr);
  reg(Label39, "Label39", K::Label, nullptr);
  reg(Label38, "Label38", K::Label, nullptr);

  // Every panel starts hidden; start-up and the handlers show them.
  for (Element* f : {&Frame2, &Frame3, &Frame4, &Frame5, &Frame7, &Frame8, &Frame9, &Frame10, &Frame11, &Frame12,
                     &Frame13, &Frame14, &Frame15, &Frame16, &Frame18, &Frame19, &Frame20, &Frame21, &Frame22})
    f->visible = false;
}

}  // namespace tq
