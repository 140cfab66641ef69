/*
 * Builds numbered asset names and the small combined actions that screens share.
 */
#include "app/stagecraft.h"

namespace quillobar {

std::string numbered(std::string_view pattern, int number) {
  std::string name(pattern);
  // A pattern without "%d" comes back unchanged, so plain names work too.
  if (const auto slot = name.find("%d"); slot != std::string::npos) {
    name.replace(slot, 2, std::to_string(number));
  }
  return name;
}

std::vector<std::string> numbered(std::string_view pattern, int first, int last) {
  // From 3 to 1 the step is -1 and the loop stops at 0, giving 3, 2, 1; equal ends give one name.
  const int step = first <= last ? 1 : -1;
  std::vector<std::string> names;
  for (int number = first; number != last + step; number += step) {
    names.push_back(numbered(pattern, number));
  }
  return names;
}

Action pulse(float first, float second) {
  return forever(sequence(scale_to(first, 0.5s), scale_to(second, 0.5s)));
}

Action zoom_to(Vec2 position, float scale, Seconds duration) {
  return together(move_to(position, duration), scale_to(scale, duration));
}

}  // namespace quillobar
