// The mother asks for help, while her words are typed letter by letter.
#include "activities/home/living_room/room_cleaning_view.h"

namespace quillobar {
namespace {
constexpr Tint kInk{.colour = {76, 37, 63}};
constexpr Seconds kReadingTime = 1.5s;
}  // namespace

void room_cleaning_view::start_intro() {
  // Held through the whole intro; end_intro is what lifts it.
  touch_lock = true;
  run(after(0.5s, call([this] { schedule_every(&room_cleaning_view::print_label, 0.03s); }),
            play_sound("Help_me_to_clean.mp3")));
}

// The end is tested before painting, so the index never runs past the text. The 32 characters take
// 32 ticks of 0.03 s, about 1 s, and the 33rd tick ends the intro.
void room_cleaning_view::print_label() {
  if (letter_index == intro_label->length()) return end_intro();
  intro_label->paint_letter(letter_index++, kInk);
}

void room_cleaning_view::end_intro() {
  unschedule(&room_cleaning_view::print_label);
  for (Node* part : std::array<Node*, 4>{room_cleaning_main_char, trans_bg, intro_label,
                                         room_cleaning_text_panel}) {
    part->run(after(kReadingTime, vanish()));
  }
  dust_task.open(kReadingTime);
  // 0.1 s after the intro's nodes vanish and the litter task opens.
  unlock_after(1.6s);
}

}  // namespace quillobar
