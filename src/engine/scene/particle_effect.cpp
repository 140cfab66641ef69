/*
 * Turns the text of a property list into a ParticleEffect. Dictionary first gathers the texts
 * under each key, and its read() overloads then convert them to the type of the member being
 * filled. A number or colour that cannot be read does not stop the reading but clears sound_, so
 * parse() asks sound() only after the last read, along with its own checks of the values.
 */
#include "engine/scene/particle_effect.h"

#include <charconv>
#include <map>
#include <pugixml.hpp>

namespace engine {
namespace {
constexpr float kLargestNumber = 10'000;
constexpr float kMostParticles = 1'000;  // alive at once

/// The values of a property list's dictionary, each as the texts of its one or more items.
class Dictionary {
 public:
  explicit Dictionary(pugi::xml_node dict) {
    for (const pugi::xml_node key : dict.children("key")) {
      // The value is the node right after its key; an array alone gives one text per item.
      const pugi::xml_node value = key.next_sibling();
      auto& items = values_[key.child_value()];
      if (std::string_view(value.name()) != "array") {
        items.emplace_back(value.child_value());
        continue;
      }
      for (const pugi::xml_node item : value) items.emplace_back(item.child_value());
    }
  }

  /// False once a value has failed to read.
  bool sound() const { return sound_; }

  void read(const char* key, std::vector<std::string>& texts) { texts = values_[key]; }

  void read(const char* key, std::vector<Colour>& colours) {
    for (const std::string& text : values_[key]) colours.push_back(colour(text));
  }

  // A lone 5 is front and back at once and gives {5, 5}; an array of 2 and 8 gives {2, 8}. An
  // absent key keeps the member's default.
  void read(const char* key, ParticleEffect::Range& range) {
    const auto& items = values_[key];
    if (!items.empty()) range = {number(items.front()), number(items.back())};
  }

  template <class Number>
  void read(const char* key, Number& value) {
    const auto& items = values_[key];
    if (!items.empty()) value = number(items.front());
  }

 private:
  float number(const std::string& text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The comparison is negated so that NaN, which from_chars accepts and for which `<=` is false,
    // is refused too.
    if (error != std::errc() || !(std::abs(value) <= kLargestNumber)) sound_ = false;
    return value;
  }

  Colour colour(const std::string& text) {
    unsigned rgb = 0;
    if (text.size() != 7 || std::from_chars(&text[1], text.data() + 7, rgb, 16).ec != std::errc()) {
      sound_ = false;
    }
    // For #ff8000 the shifts, each cut to its lowest eight bits, give 255, 128 and 0.
    const auto byte = [rgb](int shift) { return static_cast<std::uint8_t>(rgb >> shift); };
    return {byte(16), byte(8), byte(0)};
  }

  std::map<std::string, std::vector<std::string>> values_;
  bool sound_ = true;
};

}  // namespace

std::optional<ParticleEffect> ParticleEffect::parse(std::string_view property_list) {
  pugi::xml_document document;
  if (!document.load_buffer(property_list.data(), property_list.size())) return std::nullopt;

  Dictionary values(document.child("plist").child("dict"));
  ParticleEffect effect;
  values.read("pictures", effect.pictures);
  values.read("colours", effect.colours);
  values.read("rate", effect.rate);
  values.read("duration", effect.duration);
  values.read("life", effect.life);
  values.read("x", effect.x);
  values.read("y", effect.y);
  values.read("direction", effect.direction);
  values.read("radius", effect.radius);
  values.read("speed", effect.speed);
  values.read("drag", effect.drag);
  values.read("gravity", effect.gravity);
  values.read("sway", effect.sway);
  values.read("size", effect.size);
  values.read("growth", effect.growth);
  values.read("rotation", effect.rotation);
  values.read("spin", effect.spin);
  values.read("opacity", effect.opacity);
  values.read("fade_in", effect.fade_in);
  values.read("fade_out", effect.fade_out);

  // Drawing divides by a particle's life, so even the shortest must be above 0. The last test
  // bounds the births within the longest life: 30 a second living 10 seconds make 300 and pass,
  // 200 living 6 seconds make 1200 and fail.
  const bool usable = values.sound() && !effect.pictures.empty() && effect.rate > 0 &&
                      effect.drag >= 0 && 0 < effect.life.low &&
                      effect.life.low <= effect.life.high &&
                      effect.rate * effect.life.high <= kMostParticles;
  if (!usable) return std::nullopt;
  return effect;
}

}  // namespace engine
