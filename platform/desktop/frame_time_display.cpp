/*
 * Builds a translucent dark panel with one line of white text in the constructor; show then only
 * replaces that text's string through the pointer kept in text_, so the constructor must have set
 * it first.
 */
#include "platform/desktop/frame_time_display.hpp"

#include "platform/ui/builders.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/graphic.hpp"

namespace engine {

FrameTimeDisplay::FrameTimeDisplay(Input& screen) {
  world_.parts().input = &screen;
  Canvas& canvas = ui::makeCanvas(world_, "frame time");
  const ui::Layout box = ui::Layout::at(ui::Anchor::TopLeft, {12, -12}, {520, 40});
  Panel& back = ui::makePanel(canvas.gameObject(), "back", box, Color{0, 0, 0, 0.6f});
  text_ = &ui::makeText(back.gameObject(), "line", ui::Layout::fill(6), "", 22, Color::white(),
                        TextAlignment::MiddleLeft);
}

void FrameTimeDisplay::show(const std::string& line) { text_->text = line; }

}  // namespace engine
